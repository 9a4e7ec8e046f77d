#include "engine/backend/sound_file_check.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "engine/backend/ogg_opus_length.h"
#include "engine/backend/sound_kind.h"
#include "engine/file_access.h"

namespace engine {

namespace {

std::uint32_t littleEndian32(const std::uint8_t* bytes) {
  return bytes[0] | static_cast<std::uint32_t>(bytes[1]) << 8 | static_cast<std::uint32_t>(bytes[2]) << 16 |
         static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t littleEndian16(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8); }

// SDL's loader stops at this many chunks (a file of tiny chunks would keep it busy).
constexpr int kMostWavChunks = 10000;

// Walks a WAV file's chunks with `read(at, count, into)`, which fills `into` with the bytes at `at` and says
// whether there were that many.
template <class Read>
std::optional<WavFormat> walkWavChunks(const Read& read) {
  std::uint8_t head[12];
  if (!read(0, 4, head)) return std::nullopt;
  std::uint64_t at = 4;  // a file without its RIFF header: the chunks follow "WAVE"
  if (std::equal(head, head + 4, "RIFF")) {
    if (!read(0, 12, head) || !std::equal(head + 8, head + 12, "WAVE")) return std::nullopt;
    at = 12;
  } else if (!std::equal(head, head + 4, "WAVE")) {
    return std::nullopt;
  }
  // Chunks: a tag, a little-endian length, the body, padded to an even length.
  for (int chunk = 0; chunk < kMostWavChunks; ++chunk) {
    std::uint8_t header[8];
    if (!read(at, 8, header)) return std::nullopt;
    const std::uint32_t length = littleEndian32(header + 4);
    if (std::equal(header, header + 4, "data")) return std::nullopt;  // the loader wants the format first
    if (std::equal(header, header + 4, "fmt ")) {
      // The body: format (2 bytes), channels (2), sample rate (4), bytes a second (4), block (2), bits (2).
      std::uint8_t body[16];
      if (length < 16 || !read(at + 8, 16, body)) return std::nullopt;
      return WavFormat{.encoding = littleEndian16(body),
                       .channels = littleEndian16(body + 2),
                       .sampleRate = littleEndian32(body + 4),
                       .bitsPerSample = littleEndian16(body + 14)};
    }
    at += 8 + std::uint64_t{length} + (length & 1);
  }
  return std::nullopt;
}

std::optional<WavFormat> wavFileFormat(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return walkWavChunks([&in](std::uint64_t at, std::size_t count, std::uint8_t* into) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
    return in.gcount() == static_cast<std::streamsize>(count);
  });
}

std::string rateProblem(const std::optional<WavFormat>& format) {
  if (!format || (format->sampleRate >= kLowestSampleRate && format->sampleRate <= kHighestSampleRate)) return {};
  return "the sample rate " + std::to_string(format->sampleRate) + " Hz is outside " +
         std::to_string(kLowestSampleRate / 1000) + " to " + std::to_string(kHighestSampleRate / 1000) + " kHz";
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

double wavSeconds(const WavFormat& wav, std::uintmax_t fileBytes) {
  // Every byte of the file taken for sound, at the fewest bits a sample the encoding decodes from: what the
  // header says for plain samples, 4 (ADPCM) for any other encoding.
  const bool plain = wav.encoding == 1 || wav.encoding == 3 || wav.encoding == 6 || wav.encoding == 7;
  const double bits = plain ? std::max<double>(wav.bitsPerSample, 4) : 4;
  return static_cast<double>(fileBytes) * 8 /
         (bits * std::max<double>(wav.channels, 1) * std::max<double>(wav.sampleRate, 1));
}

std::string tooLong(double seconds) {
  return "the effect could play for " + std::to_string(std::lround(seconds)) + " s, more than the " +
         std::to_string(std::lround(kLongestEffectSeconds)) +
         " s an effect may (effects are decoded whole before they play; music streams)";
}

}  // namespace

std::optional<WavFormat> wavFormat(std::span<const std::uint8_t> bytes) {
  return walkWavChunks([bytes](std::uint64_t at, std::size_t count, std::uint8_t* into) {
    if (at > bytes.size() || bytes.size() - at < count) return false;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), count, into);
    return true;
  });
}

std::optional<std::uint32_t> wavSampleRate(std::span<const std::uint8_t> bytes) {
  const auto format = wavFormat(bytes);
  return format ? std::optional<std::uint32_t>(format->sampleRate) : std::nullopt;
}

std::optional<double> longestPlayingSeconds(std::span<const std::uint8_t> head, std::uintmax_t fileBytes) {
  if (const auto wav = wavFormat(head)) return wavSeconds(*wav, fileBytes);
  if (const auto frame = firstMp3Frame(head)) {
    // A frame of B bits a second holds as many seconds a byte as 8 / B, whatever its sample rate. MPEG-1 layers
    // and MPEG-2 layer I go down to 32 kbit/s; MPEG-2 and 2.5 layers II and III to 8 (a first frame past the
    // head, or unreadable, is taken at the lowest).
    double lowestBitRate = 8000;
    if (*frame + 2 <= head.size() && head[*frame] == 0xff && (head[*frame + 1] & 0xe0) == 0xe0) {
      const int version = (head[*frame + 1] >> 3) & 3, layer = (head[*frame + 1] >> 1) & 3;
      if (version == 3 || layer == 3) lowestBitRate = 32000;
    }
    return static_cast<double>(fileBytes) * 8 / lowestBitRate;
  }
  return std::nullopt;
}

std::string soundFileProblem(const std::string& path) {
  if (std::string why = regularFileProblem(path, kLargestSoundFile); !why.empty()) return why;
  return rateProblem(wavFileFormat(path));
}

std::string effectProblem(std::span<const std::uint8_t> bytes) {
  const SoundKind kind = soundKind(bytes);
  std::optional<double> seconds;
  switch (kind) {
    case SoundKind::Wav: {
      const auto format = wavFormat(bytes);
      if (!format) return "the WAV file has no format chunk before its sound";
      if (std::string why = rateProblem(format); !why.empty()) return why;
      seconds = wavSeconds(*format, bytes.size());
      break;
    }
    case SoundKind::Mp3:
      seconds = longestPlayingSeconds(bytes, bytes.size());
      break;
    case SoundKind::OggOpus:
      seconds = oggOpusSeconds(bytes);
      if (!seconds) return "the Ogg Opus file holds no stream whose packets can be measured";
      break;
    case SoundKind::Empty:
      return "the file is too short to be a sound";
    default:
      return std::string(
                 "an effect is decoded whole before it plays, so it must be a WAV, MP3 or Ogg Opus file, "
                 "whose bytes bound how long it plays; this is ") +
             soundKindName(kind);
  }
  if (seconds && *seconds > kLongestEffectSeconds) return tooLong(*seconds);
  return {};
}

std::string effectFileProblem(const std::string& path) {
  if (std::string why = soundFileProblem(path); !why.empty()) return why;
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!readRegularFile(path, kLargestSoundFile, bytes, error)) return error;
  return effectProblem(bytes);
}

}  // namespace engine
