/*
 * Makes one hostile thing per call. makeHostile switches on the kind and either creates a
 * filesystem entry directly or has a builder put the complete bytes in a string, which writeFile
 * stores in one go. The PNG and property list builders append their numbers through putBigEndian,
 * the WAV and Ogg ones through putLittleEndian, and lengths and checksums are taken from the
 * finished parts. The builders in the header can also be called alone, without a file. Failures
 * are thrown.
 */
#include "reliability/hostile_files.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <zlib.h>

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
  }
  // Reached only by a value that names no enumerator. With no default case, compilers can warn
  // when a new kind is left out of the switch.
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

std::string wavFile(std::uint32_t rate, std::uint32_t samples, std::uint16_t bits) {
  const std::uint32_t bytesPerSample = bits / 8, dataBytes = samples * bytesPerSample;
  std::string out = "RIFF";
  // 36 is "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8). 2,400,000
  // one-byte samples give 2,400,036 here and a file of 2,400,044 bytes.
  putLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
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

std::string oggFile(const std::vector<std::string>& packets, std::size_t segmentsPerPage) {
  // Each packet is laced as segments of 255 bytes and a last one shorter (0 when its length is a multiple).
  std::vector<std::size_t> lacing;
  std::string body;
  for (const std::string& packet : packets) {
    // A packet of 600 bytes gives 255, 255, 90 and one of 510 gives 255, 255, 0. The loop has no
    // condition of its own, so an empty packet still gets its single 0.
    for (std::size_t left = packet.size();; left -= 255) {
      lacing.push_back(std::min<std::size_t>(left, 255));
      if (left < 255) break;
    }
    body += packet;
  }
  std::string out;
  std::size_t bodyAt = 0;
  // segmentsPerPage must be 1 to 255: with 0 the loop would never advance, and the count has only
  // one byte in the page header.
  for (std::size_t first = 0, page = 0; first < lacing.size(); first += segmentsPerPage, ++page) {
    const std::size_t count = std::min(segmentsPerPage, lacing.size() - first);
    // A 255 just before this page means its packet has not ended yet, so the page must be flagged
    // as continuing it. The flags are 1 for continued, 2 for the first page and 4 for the last.
    const bool continued = first > 0 && lacing[first - 1] == 255, last = first + count == lacing.size();
    out += "OggS";
    out += '\0';
    out += static_cast<char>((continued ? 1 : 0) | (page == 0 ? 2 : 0) | (last ? 4 : 0));
    putLittleEndian(out, 0, 4);  // granule position, 8 bytes: nothing reads it
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 0x484F, 4);  // serial
    putLittleEndian(out, static_cast<std::uint32_t>(page), 4);
    putLittleEndian(out, 0, 4);  // checksum
    out += static_cast<char>(count);
    // The page's share of the body is the sum of its lacing values, at most 255 * 255 = 65,025
    // bytes.
    std::size_t bytes = 0;
    for (std::size_t i = first; i < first + count; ++i) {
      out += static_cast<char>(lacing[i]);
      bytes += lacing[i];
    }
    out += body.substr(bodyAt, bytes);
    bodyAt += bytes;
  }
  return out;
}

// Folders, links and binary files report failure through different exceptions, but all of them
// derive from std::runtime_error.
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
      // The file is only the 33 bytes of signature and header; a decoder that believed them would
      // set aside 20000 * 20000 * 4 = 1.6 GB.
      writeFile(path, pngHeader(20000, 20000));
      return;
    case Hostile::CostlyParticles:
      writeFile(path, costlyParticles());
      return;
    case Hostile::WavAtOneHertz:
      // 1000 samples at 1 Hz last over 16 minutes in a file of 2,044 bytes.
      writeFile(path, wavFile(1, 1000));
      return;
    case Hostile::LongWav:
      writeFile(path, wavFile(8000, 5 * 60 * 8000, 8));
      return;
    case Hostile::LongOpus: {
      // Configuration 31 (CELT, 20 ms frames), code 3: the second byte says 6 frames.
      std::vector<std::string> packets = {std::string("OpusHead\x01\x01\0\0\x80\xBB\0\0\0\0\0", 19), "OpusTags"};
      // 2500 packets of 6 * 20 ms last 300 seconds. The explicit length of 19 above keeps the
      // header's zero bytes.
      packets.insert(packets.end(), 2500, std::string("\xFB\x06", 2));
      writeFile(path, oggFile(packets));
      return;
    }
    case Hostile::Socket: {
      // The socket file stays once bound; nobody listens on it.
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // Equal length is refused too, as the copy needs one more byte for its terminating zero.
      if (path.native().size() >= sizeof address.sun_path)
        throw std::runtime_error("too long for a socket: " + path.string());
      std::strcpy(address.sun_path, path.c_str());
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      // Closed before the throw below, so a failed bind does not leak the descriptor.
      if (fd >= 0) ::close(fd);
      if (!bound) throw std::runtime_error("cannot bind a socket at " + path.string());
      return;
    }
  }
}
