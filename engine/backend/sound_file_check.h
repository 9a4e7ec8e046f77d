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
  std::uint16_t encoding = 0;  // 1 PCM, 3 floating point, 6 A-law, 7 mu-law; others (ADPCM, ...) compress
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;
};

// The "fmt " chunk of a WAV file (RIFF WAVE, or WAVE without its RIFF header), found as SDL's loader finds it:
// chunk after chunk from the first, however long the ones before it, up to the loader's 10,000 chunks and
// before the "data" chunk. Nothing when the bytes hold none (the loader then refuses the file too).
std::optional<WavFormat> wavFormat(std::span<const std::uint8_t> bytes);
std::optional<std::uint32_t> wavSampleRate(std::span<const std::uint8_t> bytes);

// The longest a WAV or MP3 file of `fileBytes` whose chunks or first bytes are `head` can play, in seconds, from
// what its header says and the fewest bits a second its format can spend (4-bit ADPCM; 8 kbit/s MP3, 32 for
// MPEG-1 streams); nothing for another kind of file.
std::optional<double> longestPlayingSeconds(std::span<const std::uint8_t> head, std::uintmax_t fileBytes);

// Empty when the file may go to the decoder; otherwise one short reason.
std::string soundFileProblem(const std::string& path);

// The same for the bytes of an effect, which also must not play longer than kLongestEffectSeconds. Told by its
// first bytes (sound_kind.h), as the decoder is chosen, an effect must be a WAV or an MP3 (bound from its size
// and header) or an Ogg Opus file (bound by its packets); any other kind SDL_mixer would decode (FLAC, Vorbis,
// AIFF, VOC, MIDI, a tracker module) says nothing its size bounds, and is refused.
std::string effectProblem(std::span<const std::uint8_t> bytes);
// The same for a file, read whole.
std::string effectFileProblem(const std::string& path);

}  // namespace engine
