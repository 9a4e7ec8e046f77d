#pragma once
// The basic timed actions: move, scale, rotate and fade out. Each takes its starting value from the node when
// it starts and ends exactly on its target.

#include <memory>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

class MoveTo final : public IntervalAction {
 public:
  MoveTo(float duration, Vec2 to) : IntervalAction(duration), to_(to) {}
  static std::unique_ptr<MoveTo> create(float duration, Vec2 to) { return std::make_unique<MoveTo>(duration, to); }
  void start(Node& target) override;
  void update(float t) override;

 private:
  Vec2 from_;
  Vec2 to_;
};

// Scales to the given factors; create(d, s) scales both axes to s.
class ScaleTo final : public IntervalAction {
 public:
  ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), toX_(sx), toY_(sy) {}
  static std::unique_ptr<ScaleTo> create(float duration, float s) { return std::make_unique<ScaleTo>(duration, s, s); }
  static std::unique_ptr<ScaleTo> create(float duration, float sx, float sy) {
    return std::make_unique<ScaleTo>(duration, sx, sy);
  }
  void start(Node& target) override;
  void update(float t) override;

 private:
  float fromX_ = 1, fromY_ = 1;
  float toX_, toY_;
};

// Turns by `degrees` (clockwise) from wherever the node stands.
class RotateBy final : public IntervalAction {
 public:
  RotateBy(float duration, float degrees) : IntervalAction(duration), delta_(degrees) {}
  static std::unique_ptr<RotateBy> create(float duration, float degrees) {
    return std::make_unique<RotateBy>(duration, degrees);
  }
  void start(Node& target) override;
  void update(float t) override;

 private:
  float from_ = 0;
  float delta_;
};

// Fades the node's opacity to 0; a duration of 0 makes it transparent on its first step.
class FadeOut final : public IntervalAction {
 public:
  explicit FadeOut(float duration) : IntervalAction(duration) {}
  static std::unique_ptr<FadeOut> create(float duration) { return std::make_unique<FadeOut>(duration); }
  void start(Node& target) override;
  void update(float t) override;

 private:
  float from_ = 255;
};

}  // namespace engine
