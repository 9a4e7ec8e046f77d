/*
 * Builds a WAV file in memory: a 44-byte header whose sizes are worked out from the sample count
 * beforehand, then the samples, with numbers written low byte first whatever the machine's own
 * order.
 */
#include "tools/assetgen/files/wav_file.h"

#include <string_view>

namespace assetgen {
namespace {

// 44100 is 0xAC44 and goes out as 44 AC 00 00.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<std::uint8_t> encodeWav(const Samples& samples) {
  const std::vector<std::int16_t> pcm = toPcm16(samples);
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // Counts what follows this field: 1000 samples make 2000 data bytes, 2036 here and a file of
  // 2044.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kSampleRate);
  put32(out, kSampleRate * 2);  // bytes per second
  put16(out, 2);                // bytes per frame
  put16(out, 16);               // bits per sample
  putTag(out, "data");
  put32(out, dataBytes);
  for (std::int16_t s : pcm) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace assetgen
