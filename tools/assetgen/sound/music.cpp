#include "tools/assetgen/sound/music.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/assetgen/sound/score_notation.h"

namespace assetgen {
namespace {

static_assert(kScoreSixteenthsPerBar == kSixteenthsPerBar);

// The mix's loudest sample. It sets the music's loudness against the effects (measured in the README).
constexpr double kTunePeak = 0.42;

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

std::vector<ScoreNote> partNotes(const ScoreSection& section, const ScorePart& part) {
  const std::string where = std::string("the ") + part.instrument->name + " of the " + section.name;
  try {
    const int length = lineLength(part.notes);
    if (length != section.bars * kSixteenthsPerBar) {
      throw std::logic_error(where + " lasts " + std::to_string(length) + " sixteenths, not its " +
                             std::to_string(section.bars) + " bars");
    }
    return readNotes(part.notes);
  } catch (const std::invalid_argument& e) {
    throw std::logic_error(where + ": " + e.what());
  }
}

void renderPart(Samples& loop, const ScoreSection& section, const ScorePart& part, int firstBar) {
  const Instrument& voice = *part.instrument;
  const double sixteenth = static_cast<double>(kTuneSamplesPerSixteenth) / kSampleRate;
  for (const ScoreNote& note : partNotes(section, part)) {
    const std::size_t start =
        (static_cast<std::size_t>(firstBar * kSixteenthsPerBar) + static_cast<std::size_t>(note.start)) *
        kTuneSamplesPerSixteenth;
    const Envelope shape = {voice.attack, voice.decay, note.length * sixteenth, voice.release};
    addTone(loop, start, noteFrequency(note.pitch), voice.gain * part.level, shape, voice.partials, true);
  }
}

}  // namespace

int tuneBars() {
  int bars = 0;
  for (const ScoreSection& section : backgroundScore()) bars += section.bars;
  return bars;
}

Samples backgroundTune() {
  Samples loop(kTuneSamplesPerBar * static_cast<std::size_t>(tuneBars()));
  int firstBar = 0;
  for (const ScoreSection& section : backgroundScore()) {
    for (const ScorePart& part : section.parts) renderPart(loop, section, part, firstBar);
    firstBar += section.bars;
  }
  normalise(loop, kTunePeak);
  startAtZeroCrossing(loop);
  return loop;
}

}  // namespace assetgen
