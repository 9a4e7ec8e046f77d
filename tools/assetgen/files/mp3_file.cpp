#include "tools/assetgen/files/mp3_file.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace assetgen {
namespace {

// Beyond each end of a loop, how much of its other end the encoder sees: more than the encoder's own look-ahead
// and a granule's overlap (576 samples each), and small enough that delay and padding stay within the header's
// 12-bit fields.
constexpr int kLoopContext = 1152;

struct Settings {
  bool constant;
  int kbps;
};

std::vector<std::uint8_t> encode(const std::vector<std::int16_t>& pcm, Settings settings) {
  lame_global_flags* lame = lame_init();
  if (!lame) throw std::runtime_error("LAME would not start");
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_out_samplerate(lame, kSampleRate);
  lame_set_mode(lame, MONO);
  if (settings.constant) {
    lame_set_brate(lame, settings.kbps);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 5);
  } else {
    // An average rate: LAME's header frame is then written at 128 kbit/s, where it always fits (at a constant rate
    // under 56 kbit/s the frame is too small for it, and LAME leaves it out).
    lame_set_VBR(lame, vbr_abr);
    lame_set_VBR_mean_bitrate_kbps(lame, settings.kbps);
    lame_set_quality(lame, 2);
  }
  lame_set_write_id3tag_automatic(lame, 0);
  lame_set_bWriteVbrTag(lame, 1);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    throw std::runtime_error("LAME refused its settings");
  }
  std::vector<std::uint8_t> out;
  std::vector<unsigned char> chunk(static_cast<std::size_t>(1.25 * 8192 + 7200));
  const std::size_t step = 8192;
  for (std::size_t at = 0; at < pcm.size(); at += step) {
    const int count = static_cast<int>(std::min(step, pcm.size() - at));
    std::vector<short> block(pcm.begin() + static_cast<long>(at), pcm.begin() + static_cast<long>(at) + count);
    const int written =
        lame_encode_buffer(lame, block.data(), nullptr, count, chunk.data(), static_cast<int>(chunk.size()));
    if (written < 0) {
      lame_close(lame);
      throw std::runtime_error("LAME failed to encode");
    }
    out.insert(out.end(), chunk.begin(), chunk.begin() + written);
  }
  const int tail = lame_encode_flush(lame, chunk.data(), static_cast<int>(chunk.size()));
  if (tail > 0) out.insert(out.end(), chunk.begin(), chunk.begin() + tail);
  // LAME left room for its header frame at the start; now that the length is known, fill it in.
  std::vector<unsigned char> header(2880);
  const std::size_t headerSize = lame_get_lametag_frame(lame, header.data(), header.size());
  if (headerSize > 0 && headerSize <= out.size()) std::copy_n(header.begin(), headerSize, out.begin());
  lame_close(lame);
  return out;
}

// Where the LAME part of the header frame starts ("LAME", after the Xing or Info part with all its fields), or
// 0 if there is none. The delay and padding are 21 bytes into it, and the frame's checksum 34 bytes in.
std::size_t lameTagAt(const std::vector<std::uint8_t>& file) {
  const std::size_t searched = std::min<std::size_t>(file.size(), 400);
  for (std::size_t at = 4; at + 4 <= searched; ++at) {
    if (std::memcmp(&file[at], "Xing", 4) != 0 && std::memcmp(&file[at], "Info", 4) != 0) continue;
    const std::size_t lame = at + 120;  // "Xing", flags, frames, bytes, a 100-byte table, quality
    if (lame + 36 <= file.size() && std::memcmp(&file[lame], "LAME", 4) == 0) return lame;
    return 0;
  }
  return 0;
}

// The header frame's own checksum: CRC-16 (polynomial 0x8005, bits reflected, starting at 0) of every byte of
// the frame before it. Decoders check it before they trust the delay and padding.
std::uint16_t tagChecksum(const std::uint8_t* bytes, std::size_t count) {
  std::uint16_t crc = 0;
  for (std::size_t i = 0; i < count; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  }
  return crc;
}

// The encoder's delay and padding, in samples, as the header frame gives them (12 bits each).
struct Mp3Trim {
  int delay;
  int padding;
};

Mp3Trim mp3Trim(const std::vector<std::uint8_t>& file, std::size_t lame) {
  const int delay = (file[lame + 21] << 4) | (file[lame + 22] >> 4);
  const int padding = ((file[lame + 22] & 0xF) << 8) | file[lame + 23];
  return {delay, padding};
}

}  // namespace

std::vector<std::uint8_t> encodeMp3(const Samples& samples) { return encode(toPcm16(samples), {true, 128}); }

std::vector<std::uint8_t> encodeMp3Loop(const Samples& loop, int kbps) {
  const std::vector<std::int16_t> pcm = toPcm16(loop);
  if (pcm.size() < kLoopContext) throw std::invalid_argument("the loop is shorter than the context around it");
  std::vector<std::int16_t> wrapped(pcm.end() - kLoopContext, pcm.end());
  wrapped.insert(wrapped.end(), pcm.begin(), pcm.end());
  wrapped.insert(wrapped.end(), pcm.begin(), pcm.begin() + kLoopContext);
  std::vector<std::uint8_t> file = encode(wrapped, {false, kbps});
  const std::size_t lame = lameTagAt(file);
  if (lame == 0) throw std::runtime_error("LAME wrote no header frame");
  if (tagChecksum(file.data(), lame + 34) != ((file[lame + 34] << 8) | file[lame + 35]))
    throw std::runtime_error("LAME's header frame is not laid out as expected");
  const Mp3Trim trim = mp3Trim(file, lame);
  const int delay = trim.delay + kLoopContext;
  const int padding = trim.padding + kLoopContext;
  if (delay > 0xFFF || padding > 0xFFF) throw std::runtime_error("the loop's delay or padding overflows its field");
  file[lame + 21] = static_cast<std::uint8_t>(delay >> 4);
  file[lame + 22] = static_cast<std::uint8_t>(((delay & 0xF) << 4) | (padding >> 8));
  file[lame + 23] = static_cast<std::uint8_t>(padding & 0xFF);
  const std::uint16_t crc = tagChecksum(file.data(), lame + 34);
  file[lame + 34] = static_cast<std::uint8_t>(crc >> 8);
  file[lame + 35] = static_cast<std::uint8_t>(crc & 0xFF);
  return file;
}

}  // namespace assetgen
