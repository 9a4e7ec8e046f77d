/*
 * Builds sounds by mixing into a float buffer. Tones and noise are shaped by loudness curves, and
 * sums may go beyond 1 while a sound is being put together; normalise then sets the peak,
 * fadeEdges quiets the ends, and toPcm16 clips whatever is still out of range.
 */
#include "tools/assetgen/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

double Envelope::at(double t) const {
  // These comparisons also keep a zero attack or release from dividing by zero. With attack 0.002,
  // decay 0.25, length 0.6 and release 0.1, the level at 0.65 s is exp(-2.592), about 0.075,
  // halved by the release.
  if (t < 0 || t > length + release) return 0;
  double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
  if (t > length) level *= 1 - (t - length) / release;
  return level;
}

void addTone(Samples& out, std::size_t start, double frequency, double gain, const Envelope& envelope,
             const std::vector<Partial>& partials, bool wrap, double glide) {
  const std::size_t count = samplesFor(envelope.length + envelope.release);
  const double twoPi = 2 * std::numbers::pi;
  std::vector<double> phases(partials.size(), 0.0);
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t at = start + i;
    if (at >= out.size()) {
      if (!wrap || out.empty()) break;
      at %= out.size();
    }
    const double t = static_cast<double>(i) / kSampleRate;
    // A glide bends the pitch by `glide` octaves over the note (negative falls).
    const double f = frequency * std::pow(2.0, glide * std::min(1.0, t / envelope.length));
    const double env = envelope.at(t);
    double value = 0;
    for (std::size_t p = 0; p < partials.size(); ++p) {
      // Phase is accumulated sample by sample because a glide changes f; working it out afresh
      // from f and t would bend the pitch by the wrong amount.
      phases[p] += twoPi * f * partials[p].ratio / kSampleRate;
      // Upper partials fade faster: a power of the envelope dies away sooner but starts at the same level.
      const double partialEnv =
          partials[p].fadeFaster == 1 ? env : std::pow(std::max(env, 0.0), partials[p].fadeFaster);
      value += partials[p].gain * partialEnv * std::sin(phases[p]);
    }
    out[at] += static_cast<float>(gain * value);
  }
}

double noteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

Samples filteredNoise(std::size_t length, double fromHz, double toHz, double q, const std::vector<double>& loudness,
                      Random& random) {
  Samples out(length);
  double z1 = 0, z2 = 0;  // state of a state-variable filter
  for (std::size_t i = 0; i < length; ++i) {
    const double u = static_cast<double>(i) / std::max<std::size_t>(1, length - 1);
    const double centre = fromHz * std::pow(toHz / fromHz, u);
    // The cap of a sixth of the sample rate, 7350 Hz, keeps this coefficient at or below 2 *
    // sin(pi / 6) = 1, so the filter does not run away.
    const double f = 2 * std::sin(std::numbers::pi * std::min(centre, kSampleRate / 6.0) / kSampleRate);
    const double input = random.range(-1, 1);
    const double high = input - z1 - z2 / q;
    const double band = f * high + z2;
    z1 += f * band;
    z2 = band;
    const double pos = u * (loudness.size() - 1);
    // The curve needs at least two points. Stopping k one short of the last lets the final sample
    // interpolate up to it; with {1, 0.4, 0}, a quarter of the way through gives 0.7.
    const std::size_t k = std::min(static_cast<std::size_t>(pos), loudness.size() - 2);
    const double level = loudness[k] + (loudness[k + 1] - loudness[k]) * (pos - k);
    out[i] = static_cast<float>(band * level);
  }
  return out;
}

void normalise(Samples& samples, double peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0) return;
  const float scale = static_cast<float>(peak / loudest);
  for (float& s : samples) s *= scale;
}

void fadeEdges(Samples& samples, double seconds) {
  // Limiting each fade to half the sound keeps the two from overlapping in a short one.
  const std::size_t n = std::min(samplesFor(seconds), samples.size() / 2);
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    samples[i] *= g;
    samples[samples.size() - 1 - i] *= g;
  }
}

std::vector<std::int16_t> toPcm16(const Samples& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double v = std::clamp(static_cast<double>(samples[i]), -1.0, 1.0) * 32767.0;
    pcm[i] = static_cast<std::int16_t>(std::lround(v));
  }
  return pcm;
}

}  // namespace assetgen
