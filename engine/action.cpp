#include "engine/action.h"

#include <algorithm>

namespace engine {

void IntervalAction::step(float dt) {
  elapsed_ += dt;
  if (duration_ <= 0 || elapsed_ >= duration_) {
    done_ = true;
    update(1.0f);
    return;
  }
  update(std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

}  // namespace engine
