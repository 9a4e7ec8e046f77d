#pragma once
// The background music, rendered from its score (music_score.h) into one loop that plays for ever without a seam.

#include "tools/assetgen/sound/music_score.h"
#include "tools/assetgen/sound/synth.h"

namespace assetgen {

inline constexpr std::size_t kTuneSamplesPerSixteenth =
    static_cast<std::size_t>(kSampleRate) * 60 / (kScoreBeatsPerMinute * 4);
inline constexpr std::size_t kTuneSamplesPerBar = kTuneSamplesPerSixteenth * kScoreSixteenthsPerBar;
static_assert(kTuneSamplesPerSixteenth * kScoreBeatsPerMinute * 4 == std::size_t{kSampleRate} * 60,
              "a sixteenth must be a whole number of samples, or the bars would drift");

// The file's average bit rate. Pure partials code well: at this rate the minute of music costs the page what the
// 16 s phrase before it did at 128 kbit/s, and what it loses is above 8.5 kHz, where the instruments' highest
// overtones lie 48 dB under the music's level (40 kbit/s keeps those too, for a fifth more bytes).
inline constexpr int kTuneKbps = 32;

// Every section's bars, in all.
int tuneBars();

// The loop, exactly tuneBars() bars long. Notes ringing past the end are folded back over the start, so the last
// sample leads smoothly into the first, and the loop is turned to start and end where the wave crosses zero.
// Throws std::logic_error naming the section and part whose notes do not fill it.
Samples backgroundTune();

}  // namespace assetgen
