/*
 * Turns summed time into the fraction that update receives.
 */
#include "engine/action.h"

#include <algorithm>

#include "engine/frame_time.h"

namespace engine {

void IntervalAction::step(double dt) {
  elapsed_ += dt;
  // A zero duration finishes here, before the division below.
  if (duration_ <= 0 || elapsed_ + kTimeSlack >= duration_) {
    done_ = true;
    update(1.0f);
    return;
  }
  update(std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f));
}

}  // namespace engine
