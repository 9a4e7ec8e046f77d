#include "tools/assetgen/sound/music_score.h"

namespace assetgen {
namespace {

// A wooden bar struck softly: a bright knock that dies away, the theme's voice.
const Instrument kMarimba = {"marimba", {{1, 1}, {4, 0.25, 3}, {10, 0.05, 6}}, 0.002, 0.22, 0.08, 0.16};
// A breathy, nearly pure tone that holds its notes: the second part's long melody and the countermelody.
const Instrument kFlute = {"flute", {{1, 1}, {2, 0.12}, {3, 0.05}}, 0.06, 2.5, 0.18, 0.085};
// A plucked string: arpeggios under the flute.
const Instrument kHarp = {"harp", {{1, 1}, {2, 0.45, 1.5}, {3, 0.2, 2}, {4, 0.08, 3}}, 0.003, 0.45, 0.12, 0.08};
// Small bells, high up: the bridge's tune, and sparkle when the theme comes back.
const Instrument kCelesta = {"celesta", {{1, 1}, {2.76, 0.25, 1.8}, {5.4, 0.08, 3}}, 0.001, 0.35, 0.1, 0.09};
// Soft held chords.
const Instrument kPad = {"pad", {{1, 1}, {2, 0.3}, {3, 0.12}}, 0.25, 3.5, 0.4, 0.055};
// A plucked double bass.
const Instrument kBass = {"bass", {{1, 1}, {2, 0.35, 1.5}}, 0.005, 0.3, 0.06, 0.2};

// The score is laid out as music is read: four bars a line, bar lines between them; clang-format would reflow it.
// clang-format off

// The theme, in D minor: Dm Dm Gm A7 | Dm Dm Bb A7. Its first four bars come back in the last section.
const std::string kThemeOpening =
    "D5e re A4e D5e E5e F5e E5e D5e | C5q A4q rq re A4e | Bb4e D5e G5q F5e E5e D5q | C#5e E5e A5q. G5e E5e C#5e";
const std::string kThemeBass =
    "D3q rq A2q rq | D3q rq A2q C3q | G2q rq D3q rq | A2q rq E3q C#3q | "
    "D3q rq A2q rq | D3q rq F3q D3q | Bb2q rq F3q rq | A2q rq E3q A2q";
const std::string kThemeChords =
    "D4+F4+A4w | D4+F4+A4w | D4+G4+Bb4w | C#4+E4+A4w | "
    "D4+F4+A4w | D4+F4+A4w | D4+F4+Bb4w | C#4+E4+G4w";

}  // namespace

const std::vector<ScoreSection>& backgroundScore() {
  static const std::vector<ScoreSection> score = {
      {"theme", 8, {
          {&kMarimba, kThemeOpening + " | "
                      "D5e re A4e D5e E5e F5e G5e A5e | Bb5q A5e G5e F5q rq | D5e F5e Bb5q A5e G5e F5e D5e | E5h. rq"},
          {&kBass, kThemeBass},
          {&kPad, kThemeChords}}},
      // In F major, and slower in its notes: a long flute line over harp arpeggios and the bass in halves.
      // F Am Bb C | F Dm Gm C7.
      {"second part", 8, {
          {&kFlute, "A5h. G5e F5e | E5h C5h | D5q. F5e Bb5h | A5q G5q E5h | "
                    "F5h. A5e C6e | D6h A5h | Bb5q A5q G5q D5q | E5w"},
          {&kHarp, "F3e C4e F4e A4e C5e A4e F4e C4e | A3e E4e A4e C5e E5e C5e A4e E4e | "
                   "Bb3e F4e Bb4e D5e F5e D5e Bb4e F4e | C4e G4e C5e E5e G5e E5e C5e G4e | "
                   "F3e C4e F4e A4e C5e A4e F4e C4e | D4e A4e D5e F5e A5e F5e D5e A4e | "
                   "G3e D4e G4e Bb4e D5e Bb4e G4e D4e | C4e G4e Bb4e E5e G5e E5e Bb4e G4e"},
          {&kBass, "F2h C3h | A2h E2h | Bb2h F2h | C3h G2h | F2h C3h | D3h A2h | G2h D3h | C3h C2h"}}},
      // The theme's first turn on bells, moved to G, asked and answered over held chords: Gm Em7b5 Bb A7.
      {"bridge", 4, {
          {&kCelesta, "G5e re D5e G5e A5e Bb5e A5e G5e | E5e G5e Bb5q A5e G5e E5q | "
                      "F5e A5e D6q C6e Bb5e A5e F5e | E5q. C#5e A4h"},
          {&kPad, "G3+Bb3+D4w | E3+G3+Bb3+D4w | F3+A3+D4w | E3+G3+A3+C#4w", 1.3},
          {&kBass, "G2w | E2w | Bb2w | A2h. A2q"}}},
      // The theme comes back with a flute line under it and bells at its turns; its second half runs on and turns
      // back to the start.
      {"theme again", 8, {
          {&kMarimba, kThemeOpening + " | "
                      "D5e re A4e D5e E5e F5e G5e A5e | Bb5q A5e G5e F5e E5e D5e F5e | D5e F5e Bb5q A5e G5e F5e D5e | "
                      "C#5e E5e G5e E5e C#5q A4q"},
          {&kFlute, "A4w | F4h E4h | D4h G4h | E4h C#4h | D4h F4h | A4h G4h | F4h D4h | C#4h E4h", 0.55},
          {&kCelesta, "rw | rw | rw | rh A5e C#6e E6q | rw | rw | rw | rh G5e A5e C#6q"},
          {&kBass, kThemeBass},
          {&kPad, kThemeChords, 0.8}}},
  };
  return score;
}

// clang-format on

}  // namespace assetgen
