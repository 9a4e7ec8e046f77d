#include "tools/assetgen/music.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

const std::vector<Partial> kMarimba = {{1, 1}, {4, 0.25, 3}, {10, 0.05, 6}};
const std::vector<Partial> kPad = {{1, 1}, {2, 0.3}, {3, 0.12}};
const std::vector<Partial> kBass = {{1, 1}, {2, 0.35, 1.5}};

constexpr double kBeat = 60.0 / kTuneBeatsPerMinute;

std::size_t beatStart(double beat) { return static_cast<std::size_t>(std::lround(beat * kBeat * kSampleRate)); }

// Moves the loop's start to the nearest place where it crosses zero going up; the loop stays the same length.
void startAtZeroCrossing(Samples& loop) {
  const std::size_t n = loop.size();
  for (std::size_t offset = 0; offset < n / 2; ++offset) {
    for (std::size_t at : {offset, n - offset}) {
      const std::size_t i = at % n;
      const float before = loop[(i + n - 1) % n];
      if (before < 0 && loop[i] >= 0) {
        std::rotate(loop.begin(), loop.begin() + static_cast<long>(i), loop.end());
        // Split the step across the seam so the first sample sits on zero.
        loop[0] = 0;
        return;
      }
    }
  }
}

}  // namespace

Samples backgroundTune() {
  Samples loop(kTuneSamplesPerBar * kTuneBars);
  // I - vi - IV - V twice, in C major; each chord as MIDI notes.
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const int roots[4] = {36, 33, 29, 31};
  // Two bars of melody per chord, in eighth notes; 0 is a rest.
  const int melody[4][16] = {
      {76, 0, 79, 76, 72, 0, 74, 76, 79, 0, 81, 79, 76, 0, 0, 0},
      {76, 0, 72, 69, 72, 0, 76, 0, 74, 72, 69, 0, 72, 0, 0, 0},
      {77, 0, 81, 77, 72, 0, 74, 77, 81, 0, 84, 81, 77, 0, 76, 0},
      {74, 0, 79, 74, 71, 0, 74, 79, 83, 0, 81, 79, 74, 0, 71, 0},
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (int c = 0; c < 4; ++c) {
      const double bar = (pass * 4 + c) * 2.0 * kTuneBeatsPerBar;
      for (int note : chords[c]) {
        addTone(loop, beatStart(bar), noteFrequency(note), 0.07, {0.25, 3.5, 3.8, 0.4}, kPad, true);
      }
      for (int beat = 0; beat < 8; ++beat) {
        const int root = roots[c] + (beat % 4 == 2 ? 7 : 0);
        addTone(loop, beatStart(bar + beat), noteFrequency(root), 0.22, {0.005, 0.25, 0.45, 0.05}, kBass, true);
      }
      for (int step = 0; step < 16; ++step) {
        const int note = melody[c][step];
        if (note == 0) continue;
        // The second time round the melody goes up an octave for its last phrase.
        const int lift = pass == 1 && c == 3 && step >= 8 ? 12 : 0;
        addTone(loop, beatStart(bar + step * 0.5), noteFrequency(note + lift), 0.16, {0.002, 0.22, 0.5, 0.08}, kMarimba,
                true);
      }
    }
  }
  normalise(loop, 0.7);
  startAtZeroCrossing(loop);
  return loop;
}

}  // namespace assetgen
