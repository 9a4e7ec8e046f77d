#pragma once
// Turns the real time between display frames into whole game steps of 1/60 s, keeping the remainder for the
// next display frame. After a stall (a dragged window, a debugger) it catches up at most a few steps and lets
// the rest go, so the game slows down rather than racing through seconds at once.

#include "engine/frame_time.h"

namespace host {

class FrameClock {
 public:
  static constexpr double kStep = engine::kFrameStep;
  static constexpr int kMaxCatchUpSteps = 5;

  // The number of steps to run for `elapsedSeconds` of real time since the last call (negative counts as 0).
  int stepsFor(double elapsedSeconds);
  // Seconds until the next step is due.
  double untilNextStep() const { return kStep - carried_; }

 private:
  double carried_ = 0;
};

}  // namespace host
