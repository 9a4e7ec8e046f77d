#pragma once
// The bytes of an MP3 file made with LAME: mono, no ID3 tag (so no dates), and a LAME header frame that tells
// decoders the encoder's delay and padding, which a decoder that reads it (SDL_mixer's mpg123, the browsers',
// ffmpeg) cuts away so that the file decodes to exactly the samples given.

#include <cstdint>
#include <vector>

#include "tools/assetgen/sound/synth.h"

namespace assetgen {

// A sound at a constant 128 kbit/s.
std::vector<std::uint8_t> encodeMp3(const Samples& samples);

// Music that loops, at an average of `kbps` kbit/s. The encoder is given the loop's end before its start and its
// start after its end, so that it codes the seam as it sounds when the loop goes round (coded alone, each end would
// be coded as if it met silence, and the wrap would join two such edges); the header's delay and padding are
// widened over those two copies, so the decoded file is the loop alone, to the sample.
std::vector<std::uint8_t> encodeMp3Loop(const Samples& loop, int kbps);

}  // namespace assetgen
