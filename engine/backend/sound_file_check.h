#pragma once
// The checks a sound file passes before SDL_mixer sees it: a regular file of a sound's size, and for a WAV a
// sample rate that sound hardware plays (SDL would resample a 1 Hz file of 2 KB to half a gigabyte).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// The game's sounds are under 300 KB; a minute of CD-quality WAV is about 10 MB.
inline constexpr std::uintmax_t kLargestSoundFile = 64u << 20;
inline constexpr std::uint32_t kLowestSampleRate = 8000;
inline constexpr std::uint32_t kHighestSampleRate = 192000;

// The sample rate in the "fmt " chunk of a RIFF WAVE file's first bytes; nothing when the bytes are not one
// (the decoder then says what is wrong).
std::optional<std::uint32_t> wavSampleRate(std::span<const std::uint8_t> bytes);

// Empty when the file may go to the decoder; otherwise one short reason.
std::string soundFileProblem(const std::string& path);

}  // namespace engine
