#include "host/session/frame_clock.h"

namespace host {

int FrameClock::stepsFor(double elapsedSeconds) {
  if (elapsedSeconds > 0) carried_ += elapsedSeconds;
  // A hair of tolerance so that a display at exactly 60 Hz gets one step per frame, not none now and two later.
  int steps = static_cast<int>(carried_ / kStep + 1e-6);
  carried_ -= steps * kStep;
  if (steps > kMaxCatchUpSteps) steps = kMaxCatchUpSteps;
  return steps;
}

}  // namespace host
