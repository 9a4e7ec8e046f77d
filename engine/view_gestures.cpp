#include "engine/view_gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/scene_view.h"

namespace engine {

namespace {

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Fingers closer than this give no reliable spread: the zoom then stays as it is.
constexpr float kLeastSpread = 8;

}  // namespace

ViewGestures::ViewGestures(SceneView& view, const Director& director) : view_(view), director_(director) {}

ViewGestures::Finger* ViewGestures::find(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

bool ViewGestures::isGestureUnderWay() const {
  return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.state == State::Gesture; });
}

std::size_t ViewGestures::heldFingers() const {
  return static_cast<std::size_t>(
      std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.state == State::Held; }));
}

void ViewGestures::handOn(Finger& finger, std::vector<Delivery>& out) {
  finger.state = State::Screen;
  out.push_back({TouchPhase::Began, {finger.landed}});
}

// The gesture's fingers, at most two (the first two that joined it): where their middle is and how far apart they
// are (0 for one finger). False when no finger is in a gesture.
bool ViewGestures::gestureHold(Vec2& middle, float& spread) const {
  const Finger* a = nullptr;
  const Finger* b = nullptr;
  for (const Finger& f : fingers_) {
    if (f.state != State::Gesture) continue;
    if (!a)
      a = &f;
    else if (!b)
      b = &f;
  }
  if (!a) return false;
  middle = b ? Vec2{(a->now.x + b->now.x) * 0.5f, (a->now.y + b->now.y) * 0.5f} : a->now;
  spread = b ? distance(a->now, b->now) : 0;
  return true;
}

void ViewGestures::anchorGesture() {
  Vec2 middle;
  float spread = 0;
  if (!gestureHold(middle, spread)) return;
  anchorZoom_ = view_.zoom();
  anchorSpread_ = spread;
  anchorScenePoint_ = view_.toScene(middle);
}

// A finger that joins or leaves changes the spread: the gesture holds on anew then (anchorGesture), so the zoom
// does not jump.
void ViewGestures::followGesture() {
  Vec2 middle;
  float spread = 0;
  if (!gestureHold(middle, spread)) return;
  const bool pinching = spread > 0 && anchorSpread_ >= kLeastSpread;
  view_.place(pinching ? anchorZoom_ * spread / anchorSpread_ : anchorZoom_, anchorScenePoint_, middle);
}

void ViewGestures::startGesture() {
  for (Finger& f : fingers_)
    if (f.state == State::Held) f.state = State::Gesture;
  anchorGesture();
}

void ViewGestures::take(TouchPhase phase, const TouchSet& touches, TouchSource source, const Layer& screen,
                        std::vector<Delivery>& out) {
  // What the screen gets of this event, in one set as it came, after any held start handed on before it.
  TouchSet passed;
  auto flushPassed = [&] {
    if (passed.empty()) return;
    out.push_back({phase, passed});
    passed.clear();
  };
  for (const Touch& touch : touches) {
    const Vec2 at = director_.convertToGL(touch.locationInView);
    Finger* finger = find(touch.id);
    if (phase == TouchPhase::Began) {
      // A finger landing again lifted unseen (while the screen's touches were off): it starts afresh.
      if (finger) std::erase_if(fingers_, [&](const Finger& f) { return f.id == touch.id; });
      const bool gesture = isGestureUnderWay();
      if (fingers_.size() >= kMostFingers) {
        passed.push_back(touch);
        continue;
      }
      if (source == TouchSource::Pointer || (!gesture && screen.takesTouchAtOnce(at))) {
        fingers_.push_back({touch.id, State::Screen, touch, at, at, 0});
        passed.push_back(touch);
        continue;
      }
      fingers_.push_back({touch.id, State::Held, touch, at, at, 0});
      if (gesture) {
        fingers_.back().state = State::Gesture;
        anchorGesture();
      } else if (heldFingers() >= 2) {
        startGesture();
      }
      continue;
    }
    if (!finger) {  // a finger from before the gestures listened, or after they forgot it: the screen's
      passed.push_back(touch);
      continue;
    }
    finger->now = at;
    const bool lifted = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    switch (finger->state) {
      case State::Screen:
        passed.push_back(touch);
        break;
      case State::Held:
        if (phase == TouchPhase::Ended) {
          flushPassed();
          out.push_back({TouchPhase::Began, {finger->landed}});
          out.push_back({TouchPhase::Ended, {touch}});
        } else if (phase == TouchPhase::Moved && distance(finger->start, at) > kSlop) {
          if (view_.zoom() > 1) {
            finger->state = State::Gesture;
            anchorGesture();
            finger->now = at;
            // The drag starts where the finger landed: the scene point under it follows it from there.
            anchorScenePoint_ = view_.toScene(finger->start);
            followGesture();
          } else {
            flushPassed();
            handOn(*finger, out);
            passed.push_back(touch);
          }
        }
        break;
      case State::Gesture:
        if (!lifted) followGesture();  // a lifted one is taken out below, and the others hold on anew
        break;
      case State::Swallowed:
        break;
    }
    if (lifted) {
      const int id = finger->id;
      std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
      anchorGesture();
    }
  }
  flushPassed();
}

void ViewGestures::advance(double dt, std::vector<Delivery>& out) {
  for (Finger& f : fingers_) {
    if (f.state != State::Held) continue;
    f.heldFor += dt;
    if (f.heldFor >= kTapWait - 1e-9) handOn(f, out);
  }
}

void ViewGestures::forget() {
  for (Finger& f : fingers_)
    if (f.state != State::Screen) f.state = State::Swallowed;
}

}  // namespace engine
