#pragma once
// The bytes of a WAV file: 16-bit PCM, mono, 44.1 kHz.

#include <cstdint>
#include <vector>

#include "tools/assetgen/sound/synth.h"

namespace assetgen {

std::vector<std::uint8_t> encodeWav(const Samples& samples);

}  // namespace assetgen
