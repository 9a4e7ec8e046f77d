// Feeds arbitrary bytes to an effect's checks (its kind, a WAV's chunks, an Ogg file's pages and Opus packets),
// then SDL_mixer's loader for what they let through, as the game gives it an effect. No check may crash or hang;
// an effect let through is of a kind whose length is bound, within the longest an effect may play, and decodes
// to no more than its bound says.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/backend/ogg_opus_length.h"
#include "engine/backend/sound_file_check.h"
#include "engine/backend/sound_kind.h"

namespace {
bool mixerOpen = false;
// The mixer's format: 44.1 kHz, 16-bit stereo.
constexpr double kMixerBytesPerSecond = 44100.0 * 4;
// Decoding is the slow part: bytes bound to play longer are checked but not decoded.
constexpr double kLongestDecoded = 10;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return 0;
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");  // as the game's sound backend sets it
  Mix_Init(MIX_INIT_MP3);
  mixerOpen = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const engine::SoundKind kind = engine::soundKind(bytes);
  (void)engine::wavFormat(bytes);
  const auto opus = engine::oggOpusSeconds(bytes);
  if (!engine::effectProblem(bytes).empty()) return 0;

  std::optional<double> bound;
  switch (kind) {
    case engine::SoundKind::Wav:
    case engine::SoundKind::Mp3:
      bound = engine::longestPlayingSeconds(bytes, size);
      break;
    case engine::SoundKind::OggOpus:
      bound = opus;
      break;
    default:
      __builtin_trap();  // a kind whose length nothing bounds was let through
  }
  if (!bound || *bound > engine::kLongestEffectSeconds) __builtin_trap();
  if (!mixerOpen || *bound > kLongestDecoded) return 0;

  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
  if (!chunk) return 0;
  // A little over the bound for the resampler's rounding and the decoders' last buffers.
  const double allowed = (*bound * 1.02 + 0.1) * kMixerBytesPerSecond + 16384;
  const bool within = chunk->alen <= allowed;
  Mix_FreeChunk(chunk);
  if (!within) __builtin_trap();
  return 0;
}
