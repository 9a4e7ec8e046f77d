#include "engine/backend/sound_file_check.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/file_access.h"

namespace engine {

namespace {

std::uint32_t littleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | static_cast<std::uint32_t>(bytes[at + 1]) << 8 | static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
  return bytes.size() >= at + 4 && std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// The chunks before "fmt " are short in any file the game would play: this many bytes hold it.
constexpr std::size_t kWavHeaderBytes = 4096;

}  // namespace

std::optional<std::uint32_t> wavSampleRate(std::span<const std::uint8_t> bytes) {
  if (!tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) return std::nullopt;
  // Chunks: a tag, a little-endian length, the body, padded to an even length.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t length = littleEndian32(bytes, at + 4);
    if (tagAt(bytes, at, "fmt ")) {
      // The body: format (2 bytes), channels (2), then the sample rate.
      if (length < 8 || at + 16 > bytes.size()) return std::nullopt;
      return littleEndian32(bytes, at + 12);
    }
    const std::size_t next = at + 8 + static_cast<std::size_t>(length) + (length & 1);
    if (next <= at) return std::nullopt;
    at = next;
  }
  return std::nullopt;
}

std::string soundFileProblem(const std::string& path) {
  if (std::string why = regularFileProblem(path, kLargestSoundFile); !why.empty()) return why;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> head(kWavHeaderBytes);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  if (const auto rate = wavSampleRate(head); rate && (*rate < kLowestSampleRate || *rate > kHighestSampleRate))
    return "the sample rate " + std::to_string(*rate) + " Hz is outside " + std::to_string(kLowestSampleRate / 1000) +
           " to " + std::to_string(kHighestSampleRate / 1000) + " kHz";
  return {};
}

}  // namespace engine
