#pragma once
// The checks a sound file passes before a decoder sees it: a regular file of a sound's size, for a WAV a sample
// rate that sound hardware plays (SDL would resample a 1 Hz file of 2 KB to half a gigabyte), and for an effect a
// length that fits in memory once decoded.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// The game's sounds are under 300 KB; a minute of CD-quality WAV is about 10 MB.
inline constexpr std::uintmax_t kLargestSoundFile = 64u << 20;
inline constexpr std::uint32_t kLowestSampleRate = 8000;
inline constexpr std::uint32_t kHighestSampleRate = 192000;

// An effect is decoded whole before it plays (music streams), into the mixer's 44.1 kHz 16-bit stereo: 176,400
// bytes a second, whatever the file's own rate. The game's effects last under 2 s; three minutes is 32 MB.
inline constexpr double kLongestEffectSeconds = 180;

struct WavFormat {
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;
};

// The "fmt " chunk of a RIFF WAVE file's first bytes; nothing when the bytes are not one (the decoder then says
// what is wrong).
std::optional<WavFormat> wavFormat(std::span<const std::uint8_t> bytes);
std::optional<std::uint32_t> wavSampleRate(std::span<const std::uint8_t> bytes);

// The longest a WAV or MP3 file of `fileBytes` that begins with `head` can play, in seconds, from what its header
// says and the fewest bits a second its format can spend (4-bit ADPCM; 8 kbit/s MP3, 32 for MPEG-1 streams);
// nothing for another kind of file.
std::optional<double> longestPlayingSeconds(std::span<const std::uint8_t> head, std::uintmax_t fileBytes);

// Empty when the file may go to the decoder; otherwise one short reason.
std::string soundFileProblem(const std::string& path);
// The same for a file to play as an effect, which also must not play longer than kLongestEffectSeconds (a WAV or
// an MP3 bound from its size and header, an Ogg Opus file from its packets).
std::string effectFileProblem(const std::string& path);

}  // namespace engine
