/*
 * Each action records the node's value at start, then computes every update from that record and
 * the progress t, not from the last update, so rounding errors do not build up.
 */
#include "engine/interval_actions.h"

#include "engine/node.h"

namespace engine {

namespace {
// At t = 1 the target is returned itself, because the sum could miss it by a rounding error.
float lerp(float from, float to, float t) { return t == 1.0f ? to : from + (to - from) * t; }
}  // namespace

void MoveTo::start(Node& target) {
  IntervalAction::start(target);
  from_ = target.position();
}

void MoveTo::update(float t) { target()->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }

void ScaleTo::start(Node& target) {
  IntervalAction::start(target);
  fromX_ = target.scaleX();
  fromY_ = target.scaleY();
}

void ScaleTo::update(float t) {
  target()->setScaleX(lerp(fromX_, toX_, t));
  target()->setScaleY(lerp(fromY_, toY_, t));
}

void RotateBy::start(Node& target) {
  IntervalAction::start(target);
  from_ = target.rotation();
}

void RotateBy::update(float t) { target()->setRotation(from_ + delta_ * t); }

void FadeOut::start(Node& target) {
  IntervalAction::start(target);
  from_ = target.opacity();
}

void FadeOut::update(float t) {
  const float o = t >= 1.0f ? 0.0f : from_ * (1.0f - t);
  // Clamped before the cast, since converting an out-of-range float is undefined; from 200, t =
  // 0.25 gives 150.
  target()->setOpacity(static_cast<std::uint8_t>(o < 0 ? 0 : o > 255 ? 255 : o));
}

}  // namespace engine
