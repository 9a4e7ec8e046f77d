#include "tools/assetgen/sound/sound_effects.h"

#include <cmath>

namespace assetgen {
namespace {

// A struck metal bar: partials above the note that fade faster than it.
const std::vector<Partial> kBell = {{1, 1}, {2.76, 0.45, 1.8}, {5.4, 0.2, 3}, {8.9, 0.08, 4}};
const std::vector<Partial> kSoft = {{1, 1}, {2, 0.2, 2}};
// Odd harmonics, for a hollow, buzzy tone.
const std::vector<Partial> kHollow = {{1, 1}, {3, 0.4}, {5, 0.22}, {7, 0.12}, {9, 0.06}};
// Brass-like: many harmonics falling off slowly.
const std::vector<Partial> kBrass = {{1, 1}, {2, 0.7}, {3, 0.5}, {4, 0.32}, {5, 0.2}, {6, 0.12}, {7, 0.07}};

}  // namespace

// Each sound's loudest sample sets its loudness. The peaks differ because the sounds do: a short bright click, a
// ringing chime and a long roar of noise are equally loud at very different peaks. Chosen so that every effect is
// within about a loudness unit of the others, and the music a few under them (tools/assetgen/README.md says how
// they are measured); the fire's is the highest whose true peak (between the samples, where a resampler reaches)
// stays under -1 dBFS.

Samples buttonTap() {
  Samples out(samplesFor(0.09));
  addTone(out, 0, 1500, 0.6, {0.001, 0.012, 0.07, 0.015}, kSoft, false, -0.6);
  Random random(seedFromName("Button Tap"));
  const Samples click = filteredNoise(samplesFor(0.012), 4000, 2000, 1.2, {1, 0.4, 0}, random);
  for (std::size_t i = 0; i < click.size(); ++i) out[i] += 0.3f * click[i];
  normalise(out, 0.66);
  fadeEdges(out, 0.0005);
  return out;
}

Samples correctTap() {
  Samples out(samplesFor(0.9));
  addTone(out, 0, noteFrequency(88), 0.5, {0.002, 0.25, 0.6, 0.1}, kBell);                // E6
  addTone(out, samplesFor(0.08), noteFrequency(95), 0.5, {0.002, 0.3, 0.7, 0.1}, kBell);  // B6
  normalise(out, 0.39);
  fadeEdges(out, 0.001);
  return out;
}

Samples wrongTap() {
  Samples out(samplesFor(0.4));
  addTone(out, 0, 160, 0.5, {0.004, 0.12, 0.33, 0.05}, kHollow, false, -0.5);
  addTone(out, samplesFor(0.01), 120, 0.3, {0.004, 0.1, 0.3, 0.05}, kHollow, false, -0.5);
  normalise(out, 0.53);
  fadeEdges(out, 0.002);
  return out;
}

Samples fireWhoosh() {
  Random random(seedFromName("fire"));
  const std::size_t length = samplesFor(1.6);
  Samples out = filteredNoise(length, 250, 1800, 0.9, {0, 0.6, 1, 0.9, 0.75, 0.6, 0.45, 0.3, 0.18, 0.08, 0}, random);
  const Samples roar = filteredNoise(length, 90, 300, 0.7, {0, 0.8, 1, 0.8, 0.6, 0.4, 0.3, 0.2, 0.1, 0.05, 0}, random);
  for (std::size_t i = 0; i < length; ++i) out[i] += 0.8f * roar[i];
  // Crackles: short bright snaps scattered through the flame, under the roar (louder, their peaks would set the
  // fire's level and leave its body quiet).
  for (int k = 0; k < 40; ++k) {
    const std::size_t at = static_cast<std::size_t>(random.range(0.05, 1.4) * kSampleRate);
    const Samples snap = filteredNoise(samplesFor(0.006), 3500, 2500, 2, {1, 0.3, 0}, random);
    const float g = static_cast<float>(random.range(0.3, 0.9));
    for (std::size_t i = 0; i < snap.size() && at + i < length; ++i) out[at + i] += g * snap[i];
  }
  normalise(out, 0.75);
  fadeEdges(out, 0.01);
  return out;
}

Samples magicalStars() {
  Random random(seedFromName("magical_stars"));
  Samples out(samplesFor(2.0));
  // A rising pentatonic run, then random twinkles high up.
  const int scale[] = {84, 86, 88, 91, 93, 96, 98, 100, 103};
  for (int i = 0; i < 9; ++i) {
    addTone(out, samplesFor(i * 0.07), noteFrequency(scale[i]), 0.35, {0.002, 0.25, 0.6, 0.1}, kBell);
  }
  for (int i = 0; i < 26; ++i) {
    const std::size_t at = samplesFor(random.range(0.2, 1.5));
    addTone(out, at, noteFrequency(scale[random.below(9)] + 12), random.range(0.08, 0.2), {0.001, 0.12, 0.4, 0.05},
            kBell);
  }
  const Samples shimmer =
      filteredNoise(out.size(), 6000, 9000, 3, {0, 0.3, 0.25, 0.2, 0.15, 0.1, 0.05, 0.02, 0, 0, 0}, random);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += 0.15f * shimmer[i];
  normalise(out, 0.385);
  fadeEdges(out, 0.005);
  return out;
}

Samples levelFinish() {
  Samples out(samplesFor(2.6));
  // Ta-ta-ta-taaa: C5 E5 G5 then a held C major chord with the top C.
  const int run[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    addTone(out, samplesFor(i * 0.16), noteFrequency(run[i]), 0.35, {0.02, 0.5, 0.14, 0.04}, kBrass);
  }
  for (int note : {72, 76, 79, 84}) {
    addTone(out, samplesFor(0.5), noteFrequency(note), 0.3, {0.03, 1.4, 1.8, 0.3}, kBrass);
  }
  addTone(out, samplesFor(0.5), noteFrequency(48), 0.4, {0.01, 0.8, 1.8, 0.3}, kSoft);
  normalise(out, 0.39);
  fadeEdges(out, 0.005);
  return out;
}

}  // namespace assetgen
