/*
 * Collects input events in one vector and hands them over by swapping, so the receiver's emptied
 * storage serves the next events.
 */
#include "engine/input.h"

namespace engine {

void InputQueue::pushTouches(TouchPhase phase, std::span<const Touch> touches) {
  if (touches.empty()) return;
  events_.push_back({InputEvent::Kind::Touches, phase, TouchSet(touches.begin(), touches.end())});
}

void InputQueue::pushTouch(TouchPhase phase, int id, Vec2 locationInView) {
  // A single touch reports its current location as the previous one too.
  const Touch touch{id, locationInView, locationInView};
  pushTouches(phase, std::span<const Touch>(&touch, 1));
}

void InputQueue::pushBackKey() { events_.push_back({InputEvent::Kind::BackKey, TouchPhase::Began, {}}); }

void InputQueue::takeAll(std::vector<InputEvent>& out) {
  out.clear();
  out.swap(events_);
}

}  // namespace engine
