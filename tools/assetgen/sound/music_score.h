#pragma once
// The background music as a score: instruments, and sections of parts written in the notation of
// score_notation.h. music.h renders it. To change the music, change the score here; each part must last exactly
// its section's bars (the renderer refuses one that does not).

#include <string>
#include <vector>

#include "tools/assetgen/sound/synth.h"

namespace assetgen {

// How one instrument sounds: its partials, the shape of every note (the note's written length is how long it is
// held before its release), and its loudness in the mix.
struct Instrument {
  const char* name;
  std::vector<Partial> partials;
  double attack;   // seconds
  double decay;    // seconds, the time constant of the fall after the attack
  double release;  // seconds after the written length
  double gain;
};

struct ScorePart {
  const Instrument* instrument;
  std::string notes;  // score_notation.h; the melody is a section's first part
  double level = 1;   // how loudly it is played here, against the instrument's own gain
};

struct ScoreSection {
  const char* name;
  int bars;
  std::vector<ScorePart> parts;
};

inline constexpr int kScoreBeatsPerMinute = 105;  // a beat of 25,200 samples, a bar of 100,800
inline constexpr int kScoreSixteenthsPerBar = 16;

// The sections in the order they play; the last leads back into the first.
const std::vector<ScoreSection>& backgroundScore();

}  // namespace assetgen
