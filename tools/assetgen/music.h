#pragma once
// The background tune: a light marimba melody over soft chords and bass that loops for ever without a seam.

#include "tools/assetgen/synth.h"

namespace assetgen {

inline constexpr int kTuneBars = 8;
inline constexpr int kTuneBeatsPerBar = 4;
inline constexpr int kTuneBeatsPerMinute = 120;  // half a second a beat: a whole number of samples
inline constexpr std::size_t kTuneSamplesPerBar =
    static_cast<std::size_t>(kSampleRate) * 60 * kTuneBeatsPerBar / kTuneBeatsPerMinute;

// The loop, exactly kTuneBars bars long. Notes ringing past the end are folded back over the start, so the last
// sample leads smoothly into the first, and the loop is turned to start and end where the wave crosses zero.
Samples backgroundTune();

}  // namespace assetgen
