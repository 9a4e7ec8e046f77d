#pragma once
// Tells a screen's taps from the pinches and drags that move its scene view (SceneView), for fingers on a touch
// screen. A gesture's fingers never reach the screen as touches, so a pinch or a drag never counts as a tap.
//
// A finger that lands is held back until it is plainly a tap: until it lifts, until kTapWait has passed without a
// second finger, or (at 1x, where there is nothing to drag) until it moves. A second finger landing while the
// first is held makes both a pinch: the zoom follows the fingers' spread around their middle, the view follows
// their middle. While zoomed, a held finger that moves further than kSlop drags the view. A held finger is
// handed on with the point where it landed, so a tap is judged where it was made. Points the screen answers
// at once (its buttons: Layer::takesTouchAtOnce) and a pointer's touches (the mouse's, a script's) are handed on
// at once, as they come.

#include <vector>

#include "engine/geometry.h"
#include "engine/input.h"

namespace engine {

class Director;
class Layer;
class SceneView;

class ViewGestures {
 public:
  // How long a finger is held back waiting for a second one: at 60 frames a second it reaches the screen 4 frames
  // (67 ms) after the frame it landed in, or when it lifts if sooner. A second finger of a pinch lands within a few
  // tens of milliseconds of the first; a tap is not kept waiting for longer.
  static constexpr double kTapWait = 0.075;
  // How far (window points) a held finger may wander and still be a tap.
  static constexpr float kSlop = 12;
  // Fingers followed at once; more (a hostile page's thousands of pointers) go to the screen untracked, so an
  // event costs the same however many are down.
  static constexpr std::size_t kMostFingers = 10;

  // What the screen gets now: touches of one phase, in the order they are to be delivered.
  struct Delivery {
    TouchPhase phase;
    TouchSet touches;
  };
  // The view and the director (for the window's coordinates) must outlive the gestures.
  ViewGestures(SceneView& view, const Director& director);

  // One event's touches (those no menu took), for `screen`, which says where a finger is its own at once.
  void take(TouchPhase phase, const TouchSet& touches, TouchSource source, const Layer& screen,
            std::vector<Delivery>& out);
  // After a frame's input: held fingers whose wait is over are handed on (dt: the frame's seconds).
  void advance(double dt, std::vector<Delivery>& out);
  // Forgets the held fingers and ends any gesture (a popup opens, the view goes back to 1x): those fingers'
  // touches are swallowed up to their lifting. Fingers the screen has stay the screen's.
  void forget();

  bool isGestureUnderWay() const;
  std::size_t heldFingers() const;

 private:
  enum class State { Held, Screen, Gesture, Swallowed };
  struct Finger {
    int id;
    State state;
    Touch landed;  // as it began, handed on as the tap's start
    Vec2 start;    // window point where it landed
    Vec2 now;      // window point now
    double heldFor = 0;
  };
  Finger* find(int id);
  void startGesture();
  bool gestureHold(Vec2& middle, float& spread) const;
  void anchorGesture();
  void followGesture();
  void handOn(Finger& finger, std::vector<Delivery>& out);

  SceneView& view_;
  const Director& director_;
  std::vector<Finger> fingers_;
  // The gesture's hold on the scene: the zoom and the fingers' spread when the fingers last changed, and the
  // scene point under their middle then, which stays under their middle.
  float anchorZoom_ = 1;
  float anchorSpread_ = 0;
  Vec2 anchorScenePoint_;
};

}  // namespace engine
