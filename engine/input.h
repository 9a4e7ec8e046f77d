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

// Where touches come from. A mouse's button (or a script's tap) is one finger that is never joined by another,
// so it reaches the game at once; fingers on a touch screen may be the start of a pinch or a drag of a scene's
// view (ViewGestures), which the game never sees.
enum class TouchSource : std::uint8_t { Pointer, TouchScreen };

// A move of a scene's view asked for by the host (the mouse wheel, a drag with the right button) or a script.
struct ViewRequest {
  enum class Kind : std::uint8_t { ZoomAt, PanBy, Show };
  Kind kind = Kind::Show;
  // ZoomAt: notches of the mouse wheel, up (positive) zooming in (SceneView::kWheelNotch a notch); Show: the
  // zoom to show.
  float zoom = 1;
  // ZoomAt: the view point kept under the pointer. PanBy: how far the picture moves, in view points (y down).
  // Show: the scene point (window points at 1x, origin bottom-left) to put at the window's centre.
  Vec2 point;
};

struct InputEvent {
  enum class Kind : std::uint8_t { Touches, BackKey, View };
  Kind kind = Kind::Touches;
  TouchPhase phase = TouchPhase::Began;
  TouchSet touches;
  TouchSource source = TouchSource::Pointer;
  ViewRequest view;  // Kind::View
};

class InputQueue {
 public:
  // One event of several touches at once (several fingers), or of one.
  void pushTouches(TouchPhase phase, std::span<const Touch> touches, TouchSource source = TouchSource::Pointer);
  void pushTouch(TouchPhase phase, int id, Vec2 locationInView, TouchSource source = TouchSource::Pointer);
  void pushBackKey();
  void pushViewRequest(const ViewRequest& request);

  bool empty() const { return events_.empty(); }
  // Hands the queued events over in arrival order and empties the queue.
  void takeAll(std::vector<InputEvent>& out);

 private:
  std::vector<InputEvent> events_;
};

}  // namespace engine
