#pragma once
// Touches and keys as the host reports them, queued until the director delivers them at the start of a frame.
//
// Locations are in view coordinates: points from the window's top-left corner, y downwards, as a touch screen
// reports them. Screens turn them into window coordinates with Director::convertToGL.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Touch {
  int id = 0;
  Vec2 locationInView;
  Vec2 previousLocationInView;
};

using TouchSet = std::vector<Touch>;

enum class TouchPhase : std::uint8_t { Began, Moved, Ended, Cancelled };

struct InputEvent {
  enum class Kind : std::uint8_t { Touches, BackKey };
  Kind kind = Kind::Touches;
  TouchPhase phase = TouchPhase::Began;
  TouchSet touches;
};

class InputQueue {
 public:
  // One event of several touches at once (several fingers), or of one.
  void pushTouches(TouchPhase phase, std::span<const Touch> touches);
  void pushTouch(TouchPhase phase, int id, Vec2 locationInView);
  void pushBackKey();

  bool empty() const { return events_.empty(); }
  // Hands the queued events over in arrival order and empties the queue.
  void takeAll(std::vector<InputEvent>& out);

 private:
  std::vector<InputEvent> events_;
};

}  // namespace engine
