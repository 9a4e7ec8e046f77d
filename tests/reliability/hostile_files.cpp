#include "reliability/hostile_files.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "support/binary_plist_writer.h"

namespace fs = std::filesystem;

namespace {

// Most significant byte first: 258 in 4 bytes comes out as 00 00 01 02. Higher bytes that do not
// fit are dropped silently.
void putBigEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// Least significant byte first. `bytes` must not exceed 4, since shifting a 32-bit value by 32 or
// more is undefined; longer fields are written in parts.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The CRC-32 that PNG chunks end with.
std::uint32_t crc32Of(const std::string& bytes) {
  std::uint32_t crc = 0xffffffffu;
  // Unsigned, because a signed char such as 0x89 would be sign-extended and flip the upper 24 bits
  // of the crc too.
  for (unsigned char byte : bytes) {
    crc ^= byte;
    // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied only for a set bit, without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The CRC-32 an Ogg page carries (not reflected, from 0), over the page with its checksum field zero.
std::uint32_t oggChecksumOf(const std::string& page) {
  std::uint32_t crc = 0;
  for (unsigned char byte : page) {
    crc ^= static_cast<std::uint32_t>(byte) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state, so this check reports that as well.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string deepXmlPlist(int depth) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
  // 15 is the 7 characters of the opening tag plus the 8 of the closing one: 3,000,000 bytes for a
  // depth of 200,000.
  xml.reserve(xml.size() + static_cast<std::size_t>(depth) * 15 + 32);
  for (int i = 0; i < depth; ++i) xml += "<array>";
  for (int i = 0; i < depth; ++i) xml += "</array>";
  return xml + "\n</plist>\n";
}

std::string costlyParticles() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>format</key><string>hidden-objects-particles-1</string>"
         "<key>texture</key><string>particle_glow.png</string>"
         "<key>maxParticles</key><integer>5000</integer>"
         "<key>emissionRate</key><real>5000</real>"
         "<key>lifespan</key><real>3600</real>"
         "<key>startSize</key><real>4096</real>"
         "</dict></plist>\n";
}

}  // namespace

const char* hostileName(Hostile kind) {
  switch (kind) {
    case Hostile::Folder:
      return "folder";
    case Hostile::Pipe:
      return "pipe";
    case Hostile::EndlessDevice:
      return "dev_zero";
    case Hostile::RandomDevice:
      return "dev_urandom";
    case Hostile::DeepXml:
      return "deep_xml";
    case Hostile::DeepBinary:
      return "deep_binary";
    case Hostile::DoublingBinary:
      return "doubling_binary";
    case Hostile::HugePicture:
      return "huge_picture";
    case Hostile::CostlyParticles:
      return "costly_particles";
    case Hostile::WavAtOneHertz:
      return "wav_at_1_hz";
    case Hostile::LongWav:
      return "long_wav";
    case Hostile::LongOpus:
      return "long_opus";
    case Hostile::Socket:
      return "socket";
    case Hostile::StrayByteOpus:
      return "stray_byte_opus";
    case Hostile::LongWavLateFormat:
      return "long_wav_late_format";
    case Hostile::SlowWavLateFormat:
      return "slow_wav_late_format";
    case Hostile::HourOfFlac:
      return "hour_of_flac";
    case Hostile::LongModule:
      return "long_module";
    case Hostile::SilentVoc:
      return "silent_voc";
    case Hostile::HourOfVorbis:
      return "hour_of_vorbis";
  }
  return "?";
}

// Each level costs 5 bytes for its array and 4 in the offset table. For depth 2 the objects start
// at 8, 13 and 18 and the table at 19; depth 100,000 gives 900,045 bytes.
std::string deepBinaryPlist(std::uint32_t depth) {
  // Objects 0 .. depth-1 are arrays holding the next object; object `depth` is an empty array. References and
  // offsets take 4 bytes each.
  std::string out = "bplist00";
  std::vector<std::uint64_t> offsets;
  for (std::uint32_t i = 0; i < depth; ++i) {
    offsets.push_back(out.size());
    // The high half A marks an array and the low half is its element count, here one reference;
    // 0xA0 below has none.
    out += static_cast<char>(0xA1);
    putBigEndian(out, i + 1, 4);
  }
  offsets.push_back(out.size());
  out += static_cast<char>(0xA0);
  const std::uint64_t table = out.size();
  for (std::uint64_t offset : offsets) putBigEndian(out, offset, 4);
  // The last 32 bytes are the trailer, which readers locate from the end of the file, so nothing
  // may follow it.
  out += std::string(6, '\0');
  out += static_cast<char>(4);  // offset size
  out += static_cast<char>(4);  // reference size
  putBigEndian(out, offsets.size(), 8);
  putBigEndian(out, 0, 8);  // the top object
  putBigEndian(out, table, 8);
  return out;
}

std::string pngHeader(std::uint32_t width, std::uint32_t height) {
  // The chunk's checksum covers its type and data but not its length, so the type goes in first
  // and the length is written separately.
  std::string chunk = "IHDR";
  putBigEndian(chunk, width, 4);
  putBigEndian(chunk, height, 4);
  // The braces keep the zero bytes; built from a plain literal, the string would stop at the first
  // of them.
  chunk += std::string{8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, no filter method, no interlace
  std::string out = "\x89PNG\r\n\x1a\n";
  putBigEndian(out, 13, 4);
  out += chunk;
  putBigEndian(out, crc32Of(chunk), 4);
  return out;
}

std::string blankPng(std::uint32_t width, std::uint32_t height) {
  // Zeroed allocator fields make zlib use its own default allocation functions.
  z_stream deflater{};
  if (deflateInit(&deflater, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit");
  std::string data = "IDAT";
  const std::string row(1 + std::size_t{width} * 4, '\0');  // filter 0, then RGBA zeros
  char out[65536];
  // One round more than there are rows: the last passes no input and only finishes the stream.
  for (std::uint32_t y = 0; y <= height; ++y) {
    const bool last = y == height;
    deflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
    deflater.avail_in = last ? 0 : static_cast<uInt>(row.size());
    // A completely filled buffer may mean that more output is waiting, so the same step repeats
    // until some room is left over.
    do {
      deflater.next_out = reinterpret_cast<Bytef*>(out);
      deflater.avail_out = sizeof out;
      deflate(&deflater, last ? Z_FINISH : Z_NO_FLUSH);
      data.append(out, sizeof out - deflater.avail_out);
    } while (deflater.avail_out == 0);
  }
  deflateEnd(&deflater);
  std::string png = pngHeader(width, height);
  // The length counts the data alone, so the 4 bytes of "IDAT" are taken off.
  putBigEndian(png, data.size() - 4, 4);
  png += data;
  putBigEndian(png, crc32Of(data), 4);
  putBigEndian(png, 0, 4);
  png += "IEND";
  putBigEndian(png, crc32Of("IEND"), 4);
  return png;
}

std::string wavFile(std::uint32_t rate, std::uint32_t samples, std::uint16_t bits, std::uint32_t chunkBeforeFormat) {
  const std::uint32_t bytesPerSample = bits / 8, dataBytes = samples * bytesPerSample;
  const std::uint32_t before = chunkBeforeFormat ? 8 + chunkBeforeFormat + (chunkBeforeFormat & 1) : 0;
  std::string out = "RIFF";
  putLittleEndian(out, 36 + before + dataBytes, 4);
  out += "WAVE";
  if (chunkBeforeFormat) {
    out += "junk";
    putLittleEndian(out, chunkBeforeFormat, 4);
    out += std::string(chunkBeforeFormat + (chunkBeforeFormat & 1), '\0');
  }
  out += "fmt ";
  putLittleEndian(out, 16, 4);
  putLittleEndian(out, 1, 2);  // PCM
  putLittleEndian(out, 1, 2);  // mono
  putLittleEndian(out, rate, 4);
  putLittleEndian(out, rate * bytesPerSample, 4);
  putLittleEndian(out, bytesPerSample, 2);
  putLittleEndian(out, bits, 2);
  out += "data";
  putLittleEndian(out, dataBytes, 4);
  // Silence: 0 for signed 16-bit samples, the middle of the range for unsigned 8-bit ones.
  return out + std::string(dataBytes, bits == 8 ? '\x80' : '\0');
}

std::string oggFile(const std::vector<std::string>& packets, std::size_t segmentsPerPage, std::uint32_t samplesEach) {
  // Each packet is laced as segments of 255 bytes and a last one shorter (0 when its length is a multiple).
  // The two header packets each end their page, as Opus and Vorbis streams have them.
  std::vector<std::size_t> lacing;
  std::vector<bool> endsPage;
  std::string body;
  for (std::size_t p = 0; p < packets.size(); ++p) {
    for (std::size_t left = packets[p].size();; left -= 255) {
      lacing.push_back(std::min<std::size_t>(left, 255));
      endsPage.push_back(left < 255 && p < 2);
      if (left < 255) break;
    }
    body += packets[p];
  }
  std::string out;
  std::size_t bodyAt = 0, packetsEnded = 0;
  for (std::size_t first = 0, page = 0, count = 0; first < lacing.size(); first += count, ++page) {
    count = 0;
    while (count < segmentsPerPage && first + count < lacing.size() && (count == 0 || !endsPage[first + count - 1]))
      ++count;
    const bool continued = first > 0 && lacing[first - 1] == 255, last = first + count == lacing.size();
    const std::size_t pageAt = out.size();
    out += "OggS";
    out += '\0';
    out += static_cast<char>((continued ? 1 : 0) | (page == 0 ? 2 : 0) | (last ? 4 : 0));
    // The granule position: the samples of the sound packets ended so far, or -1 on a page where none ends.
    std::size_t ending = 0;
    for (std::size_t i = first; i < first + count; ++i) ending += lacing[i] < 255 ? 1 : 0;
    packetsEnded += ending;
    const std::uint64_t soundPackets = packetsEnded > 2 ? packetsEnded - 2 : 0;
    const std::uint64_t granule = ending ? soundPackets * samplesEach : ~std::uint64_t{0};
    putLittleEndian(out, static_cast<std::uint32_t>(granule), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(granule >> 32), 4);
    putLittleEndian(out, 0x484F, 4);  // serial
    putLittleEndian(out, static_cast<std::uint32_t>(page), 4);
    putLittleEndian(out, 0, 4);  // the checksum, set once the page is whole
    out += static_cast<char>(count);
    std::size_t bytes = 0;
    for (std::size_t i = first; i < first + count; ++i) {
      out += static_cast<char>(lacing[i]);
      bytes += lacing[i];
    }
    out += body.substr(bodyAt, bytes);
    bodyAt += bytes;
    const std::uint32_t checksum = oggChecksumOf(out.substr(pageAt));
    for (int i = 0; i < 4; ++i) out[pageAt + 22 + i] = static_cast<char>((checksum >> (8 * i)) & 0xff);
  }
  return out;
}

std::string silentFlac(std::uint32_t rate, std::uint32_t seconds) {
  constexpr std::uint32_t kBlock = 65535;
  const std::uint64_t samples = std::uint64_t{rate} * seconds;
  std::string out = "fLaC";
  out += '\x80';  // the last metadata block, STREAMINFO
  putBigEndian(out, 34, 3);
  putBigEndian(out, kBlock, 2);  // smallest and largest block
  putBigEndian(out, kBlock, 2);
  putBigEndian(out, 0, 3);  // smallest and largest frame: unknown
  putBigEndian(out, 0, 3);
  // Sample rate (20 bits), channels - 1 (3), bits a sample - 1 (5), samples in all (36).
  putBigEndian(out, std::uint64_t{rate} << 44 | std::uint64_t{0} << 41 | std::uint64_t{15} << 36 | samples, 8);
  out += std::string(16, '\0');  // no MD5 of the sound
  for (std::uint64_t frame = 0, left = samples; left > 0; ++frame) {
    const std::uint32_t block = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, kBlock));
    left -= block;
    std::string header = "\xFF\xF8";  // sync, fixed blocks
    header += '\x70';                 // the block size follows the header in 16 bits; the rate from STREAMINFO
    header += '\x08';                 // mono, 16 bits a sample
    // The frame number, UTF-8 coded.
    if (frame < 0x80) {
      header += static_cast<char>(frame);
    } else {
      header += static_cast<char>(0xC0 | (frame >> 6));
      header += static_cast<char>(0x80 | (frame & 0x3F));
    }
    putBigEndian(header, block - 1, 2);
    std::uint8_t crc8 = 0;  // polynomial 0x07, from 0
    for (unsigned char byte : header) {
      crc8 ^= byte;
      for (int bit = 0; bit < 8; ++bit)
        crc8 = static_cast<std::uint8_t>((crc8 & 0x80) ? (crc8 << 1) ^ 0x07 : crc8 << 1);
    }
    header += static_cast<char>(crc8);
    header += std::string("\0\0\0", 3);  // one subframe: CONSTANT, its 16-bit value 0
    std::uint16_t crc16 = 0;             // polynomial 0x8005, from 0, over the whole frame
    for (unsigned char byte : header) {
      crc16 ^= static_cast<std::uint16_t>(byte << 8);
      for (int bit = 0; bit < 8; ++bit)
        crc16 = static_cast<std::uint16_t>((crc16 & 0x8000) ? (crc16 << 1) ^ 0x8005 : crc16 << 1);
    }
    putBigEndian(header, crc16, 2);
    out += header;
  }
  return out;
}

namespace {

// A four-channel ProTracker module ("M.K.") of one sample of 32 bytes and one pattern each of whose 64 rows is held
// for 15 more (EEF), played 128 times over: 16 x 64 rows of 0.12 s (6 ticks at 125 beats a minute) a pattern, 4.4
// hours in all.
std::string longModule() {
  std::string out(20, '\0');  // title
  for (int sample = 0; sample < 31; ++sample) {
    out += std::string(22, '\0');                    // name
    putBigEndian(out, sample == 0 ? 16 : 0, 2);      // length in words
    out += '\0';                                     // finetune
    out += static_cast<char>(sample == 0 ? 64 : 0);  // volume
    putBigEndian(out, 0, 2);                         // repeat from
    putBigEndian(out, sample == 0 ? 1 : 0, 2);       // repeat length in words
  }
  out += static_cast<char>(128);  // orders in the song
  out += static_cast<char>(127);
  out += std::string(128, '\0');  // every order plays pattern 0
  out += "M.K.";
  std::string pattern(64 * 4 * 4, '\0');
  for (int row = 0; row < 64; ++row) {
    pattern[row * 16 + 2] = 0x0E;  // channel 0: the row is held
    pattern[row * 16 + 3] = static_cast<char>(0xEF);
  }
  return out + pattern + std::string(32, '\0');
}

// An Ogg Opus stream a decoder plays: its identification and comment headers, then 2,500 packets of
// configuration 31 (CELT, 20 ms frames), code 3, whose second byte says 6 frames: 120 ms each, 5 minutes.
constexpr std::uint32_t kLongOpusSamples = 5760;  // a packet's 120 ms at 48 kHz
std::vector<std::string> longOpusPackets() {
  std::vector<std::string> packets = {std::string("OpusHead\x01\x01\0\0\x80\xBB\0\0\0\0\0", 19),
                                      std::string("OpusTags\0\0\0\0\0\0\0\0", 16)};
  packets.insert(packets.end(), 2500, std::string("\xFB\x06", 2));
  return packets;
}

// An hour of Ogg Vorbis silence at 8 kHz: the encoder's own headers, then one packet it made of steady silence
// (a long block, 1 or 2 bytes), given again and again with the granule positions a decoder expects.
std::string hourOfVorbis() {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, 8000, 0.0f) != 0) throw std::runtime_error("vorbis_encode_init_vbr");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x484F);
  std::string out;
  const auto takePages = [&](bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
      out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }
  };
  ogg_packet headers[3];
  vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  takePages(true);  // the sound begins on a page of its own
  // Two seconds of silence, for a packet from the middle of it and the samples it adds.
  float** samples = vorbis_analysis_buffer(&dsp, 16000);
  std::fill(samples[0], samples[0] + 16000, 0.0f);
  vorbis_analysis_wrote(&dsp, 16000);
  std::vector<std::pair<std::string, ogg_int64_t>> made;  // each packet and its granule position
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&dsp, &packet))
      made.emplace_back(
          std::string(reinterpret_cast<const char*>(packet.packet), static_cast<std::size_t>(packet.bytes)),
          packet.granulepos);
  }
  if (made.size() < 6) throw std::runtime_error("the Vorbis encoder made too few packets");
  const std::string steady = made[4].first;
  const ogg_int64_t each = made[4].second - made[3].second;
  const ogg_int64_t count = 3600 * 8000 / each;
  for (ogg_int64_t i = 1; i <= count; ++i) {
    ogg_packet packet{};
    packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(steady.data()));
    packet.bytes = static_cast<long>(steady.size());
    packet.granulepos = i * each;
    packet.packetno = 2 + i;
    packet.e_o_s = i == count ? 1 : 0;
    ogg_stream_packetin(&stream, &packet);
    takePages(false);
  }
  takePages(true);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// A Creative Voice file: its header, a block of two 8-bit samples, then 2,000 silence blocks of 65,536 samples
// at 3,922 Hz (time constant 1: 1,000,000 / 255 Hz), then the terminator.
std::string silentVoc() {
  std::string out = "Creative Voice File\x1A";
  putLittleEndian(out, 26, 2);      // where the first block is
  putLittleEndian(out, 0x010A, 2);  // version 1.10
  putLittleEndian(out, 0x1129, 2);  // its check: ~version + 0x1234
  out += '\x01';                    // sound: length, time constant, packing (8-bit), samples
  putLittleEndian(out, 4, 3);
  out += std::string("\x01\0\x80\x80", 4);
  for (int block = 0; block < 2000; ++block) {
    out += '\x03';  // silence: length, samples - 1, time constant
    putLittleEndian(out, 3, 3);
    putLittleEndian(out, 65535, 2);
    out += '\x01';
  }
  return out + '\0';
}

}  // namespace

void makeHostile(Hostile kind, const fs::path& path) {
  switch (kind) {
    case Hostile::Folder:
      fs::create_directory(path);
      return;
    case Hostile::Pipe:
      if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path.string());
      return;
    case Hostile::EndlessDevice:
      fs::create_symlink("/dev/zero", path);
      return;
    case Hostile::RandomDevice:
      fs::create_symlink("/dev/urandom", path);
      return;
    case Hostile::DeepXml:
      writeFile(path, deepXmlPlist(200'000));
      return;
    case Hostile::DeepBinary:
      writeFile(path, deepBinaryPlist(100'000));
      return;
    case Hostile::DoublingBinary:
      writeFile(path, testing_support::doublingArraysPlist(30));
      return;
    case Hostile::HugePicture:
      writeFile(path, pngHeader(20000, 20000));
      return;
    case Hostile::CostlyParticles:
      writeFile(path, costlyParticles());
      return;
    case Hostile::WavAtOneHertz:
      writeFile(path, wavFile(1, 1000));
      return;
    case Hostile::LongWav:
      writeFile(path, wavFile(8000, 5 * 60 * 8000, 8));
      return;
    case Hostile::LongOpus:
      writeFile(path, oggFile(longOpusPackets(), 255, kLongOpusSamples));
      return;
    case Hostile::StrayByteOpus: {
      const std::vector<std::string> packets = longOpusPackets();
      std::string file = oggFile(packets, 255, kLongOpusSamples);
      file.insert(oggFile({packets[0], packets[1]}).size(), 1, '\0');  // after the two header pages
      writeFile(path, file);
      return;
    }
    case Hostile::LongWavLateFormat:
      writeFile(path, wavFile(8000, 5 * 60 * 8000, 8, 5000));
      return;
    case Hostile::SlowWavLateFormat:
      writeFile(path, wavFile(1000, 100000, 16, 5000));
      return;
    case Hostile::HourOfFlac:
      writeFile(path, silentFlac(8000, 3600));
      return;
    case Hostile::LongModule:
      writeFile(path, longModule());
      return;
    case Hostile::SilentVoc:
      writeFile(path, silentVoc());
      return;
    case Hostile::HourOfVorbis:
      writeFile(path, hourOfVorbis());
      return;
    case Hostile::Socket: {
      // The socket file stays once bound; nobody listens on it.
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      if (path.native().size() >= sizeof address.sun_path)
        throw std::runtime_error("too long for a socket: " + path.string());
      std::strcpy(address.sun_path, path.c_str());
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      if (fd >= 0) ::close(fd);
      if (!bound) throw std::runtime_error("cannot bind a socket at " + path.string());
      return;
    }
  }
}
