#pragma once
// The small synthesiser every sound of the game is made with: mono float samples at 44.1 kHz, built from sine
// partials, envelopes and filtered noise.

#include <cstdint>
#include <vector>

#include "tools/assetgen/drawing/random.h"

namespace assetgen {

inline constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

// Seconds to a count of samples.
inline std::size_t samplesFor(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

// A note's loudness over time: rises linearly over `attack`, then dies away exponentially with time constant
// `decay`; after `length` a short release takes it to silence, so nothing ends with a click.
struct Envelope {
  double attack = 0.005;
  double decay = 0.3;
  double length = 1.0;
  double release = 0.02;
  double at(double t) const;
};

// One partial of a tone: frequency as a multiple of the note's, loudness, and how much faster it fades.
struct Partial {
  double ratio;
  double gain;
  double fadeFaster = 1;
};

// Adds a tone of `frequency` Hz starting at sample `start`. Samples past the end wrap round to the start when
// `wrap` is set (for music that loops), and are dropped otherwise.
void addTone(Samples& out, std::size_t start, double frequency, double gain, const Envelope& envelope,
             const std::vector<Partial>& partials, bool wrap = false, double glide = 0);

// The frequency of a MIDI note number (69 = A 440 Hz).
double noteFrequency(int midiNote);

// Noise shaped by a band-pass filter whose centre moves from `fromHz` to `toHz`, with a loudness curve given per
// tenth of the length (the curve is interpolated between its points).
Samples filteredNoise(std::size_t length, double fromHz, double toHz, double q, const std::vector<double>& loudness,
                      Random& random);

// Scales so that the loudest sample is `peak`.
void normalise(Samples& samples, double peak);

// Fades the first and last `seconds` of the sound to silence.
void fadeEdges(Samples& samples, double seconds);

// 16-bit samples, rounded and clipped.
std::vector<std::int16_t> toPcm16(const Samples& samples);

}  // namespace assetgen
