/*
 * Turns the host's touches, back key and view requests into one list of events, which the consumer
 * takes whole.
 */
#include "engine/input.h"

namespace engine {

void InputQueue::pushTouches(TouchPhase phase, std::span<const Touch> touches, TouchSource source) {
  if (touches.empty()) return;
  events_.push_back({InputEvent::Kind::Touches, phase, TouchSet(touches.begin(), touches.end()), source, {}});
}

void InputQueue::pushTouch(TouchPhase phase, int id, Vec2 locationInView, TouchSource source) {
  // A lone touch carries no history, so its previous location equals its current one.
  const Touch touch{id, locationInView, locationInView};
  pushTouches(phase, std::span<const Touch>(&touch, 1), source);
}

void InputQueue::pushBackKey() { events_.push_back({InputEvent::Kind::BackKey, TouchPhase::Began, {}, {}, {}}); }

void InputQueue::pushViewRequest(const ViewRequest& request) {
  events_.push_back({InputEvent::Kind::View, TouchPhase::Began, {}, TouchSource::Pointer, request});
}

void InputQueue::takeAll(std::vector<InputEvent>& out) {
  // Clearing first keeps the caller's old events out of the queue; the swap then recycles both
  // buffers.
  out.clear();
  out.swap(events_);
}

}  // namespace engine
