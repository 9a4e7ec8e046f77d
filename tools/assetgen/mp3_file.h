#pragma once
// The bytes of an MP3 file made with LAME: constant 128 kbit/s, mono, no ID3 tag (so no dates), and a LAME
// header frame that tells decoders the encoder's padding so that looping music has no gap.

#include <cstdint>
#include <vector>

#include "tools/assetgen/synth.h"

namespace assetgen {

std::vector<std::uint8_t> encodeMp3(const Samples& samples);

}  // namespace assetgen
