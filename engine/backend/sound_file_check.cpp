#include "engine/backend/sound_file_check.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/backend/ogg_opus_length.h"
#include "engine/file_access.h"

namespace engine {

namespace {

std::uint32_t littleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | static_cast<std::uint32_t>(bytes[at + 1]) << 8 | static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t littleEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
  return bytes.size() >= at + 4 && std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// The chunks before "fmt " are short in any file the game would play: this many bytes hold it.
constexpr std::size_t kWavHeaderBytes = 4096;

std::vector<std::uint8_t> headOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> head(kWavHeaderBytes);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return head;
}

// The first frame header of an MP3 stream: after an ID3v2 tag, if there is one.
std::optional<std::size_t> firstMp3Frame(std::span<const std::uint8_t> head) {
  std::size_t frame = 0;
  if (head.size() >= 10 && head[0] == 'I' && head[1] == 'D' && head[2] == '3') {
    frame = 10 + ((head[6] & 0x7fu) << 21 | (head[7] & 0x7fu) << 14 | (head[8] & 0x7fu) << 7 | (head[9] & 0x7fu));
    if (head[5] & 0x10) frame += 10;
    return frame;  // the frame may lie beyond the head; the stream is an MP3 all the same
  }
  if (head.size() >= 2 && head[0] == 0xff && (head[1] & 0xe0) == 0xe0) return frame;
  return std::nullopt;
}

}  // namespace

std::optional<WavFormat> wavFormat(std::span<const std::uint8_t> bytes) {
  if (!tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) return std::nullopt;
  // Chunks: a tag, a little-endian length, the body, padded to an even length.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t length = littleEndian32(bytes, at + 4);
    if (tagAt(bytes, at, "fmt ")) {
      // The body: format (2 bytes), channels (2), sample rate (4), bytes a second (4), block (2), bits (2).
      if (length < 8 || at + 16 > bytes.size()) return std::nullopt;
      WavFormat format{.channels = littleEndian16(bytes, at + 10), .sampleRate = littleEndian32(bytes, at + 12)};
      if (length >= 16 && at + 24 <= bytes.size()) format.bitsPerSample = littleEndian16(bytes, at + 22);
      return format;
    }
    const std::size_t next = at + 8 + static_cast<std::size_t>(length) + (length & 1);
    if (next <= at) return std::nullopt;
    at = next;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> wavSampleRate(std::span<const std::uint8_t> bytes) {
  const auto format = wavFormat(bytes);
  return format ? std::optional<std::uint32_t>(format->sampleRate) : std::nullopt;
}

std::optional<double> longestPlayingSeconds(std::span<const std::uint8_t> head, std::uintmax_t fileBytes) {
  const double bits = static_cast<double>(fileBytes) * 8;
  if (const auto wav = wavFormat(head)) {
    // Every byte of the file taken for sound, at the fewest bits a sample anything decodes (4, ADPCM).
    const double perSecond = std::max<double>(wav->bitsPerSample, 4) * std::max<double>(wav->channels, 1) *
                             std::max<double>(wav->sampleRate, 1);
    return bits / perSecond;
  }
  if (const auto frame = firstMp3Frame(head)) {
    // A frame of B bits a second holds as many seconds a byte as 8 / B, whatever its sample rate. MPEG-1 layers
    // and MPEG-2 layer I go down to 32 kbit/s; MPEG-2 and 2.5 layers II and III to 8 (a first frame past the
    // head, or unreadable, is taken at the lowest).
    double lowestBitRate = 8000;
    if (*frame + 2 <= head.size() && head[*frame] == 0xff && (head[*frame + 1] & 0xe0) == 0xe0) {
      const int version = (head[*frame + 1] >> 3) & 3, layer = (head[*frame + 1] >> 1) & 3;
      if (version == 3 || layer == 3) lowestBitRate = 32000;
    }
    return bits / lowestBitRate;
  }
  return std::nullopt;
}

std::string soundFileProblem(const std::string& path) {
  if (std::string why = regularFileProblem(path, kLargestSoundFile); !why.empty()) return why;
  if (const auto rate = wavSampleRate(headOf(path)); rate && (*rate < kLowestSampleRate || *rate > kHighestSampleRate))
    return "the sample rate " + std::to_string(*rate) + " Hz is outside " + std::to_string(kLowestSampleRate / 1000) +
           " to " + std::to_string(kHighestSampleRate / 1000) + " kHz";
  return {};
}

std::string effectFileProblem(const std::string& path) {
  if (std::string why = soundFileProblem(path); !why.empty()) return why;
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  if (failed) return {};  // the decoder says what is wrong
  // An Ogg stream's bytes bound nothing (a packet of two bytes plays 120 ms): its packets say how long it plays.
  const std::vector<std::uint8_t> head = headOf(path);
  const auto seconds = tagAt(head, 0, "OggS") ? oggOpusFileSeconds(path) : longestPlayingSeconds(head, size);
  if (seconds && *seconds > kLongestEffectSeconds)
    return "the effect could play for " + std::to_string(std::lround(*seconds)) + " s, more than the " +
           std::to_string(std::lround(kLongestEffectSeconds)) +
           " s an effect may (effects are decoded whole before they play; music streams)";
  return {};
}

}  // namespace engine
