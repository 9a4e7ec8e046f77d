/*
 * Bends the time fraction of a wrapped action: each class owns an inner action of the same length,
 * starts it on the same target and passes it the eased fraction.
 */
#include "engine/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float easeBounceOut(float t) {
  // Four parabolic arcs of falling height; 7.5625 = 2.75^2 makes the first arc reach 1 at t = 1/2.75.
  constexpr float k = 7.5625f;
  if (t < 1.0f / 2.75f) return k * t * t;
  if (t < 2.0f / 2.75f) {
    // Each later arc is centred on its lowest point: here 0.75 at t = 1.5/2.75, back to 1 at
    // 2/2.75.
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

float easeElasticInOut(float t, float period) {
  // The ends are returned exactly, because the curve below only comes near 0 and 1 there.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  if (period <= 0) period = 0.3f * 1.5f;
  // A quarter-period shift makes both halves meet at 0.5 when t = 0.5.
  const float shift = period / 4.0f;
  const float twoPi = 2.0f * std::numbers::pi_v<float>;
  const float u = t * 2.0f - 1.0f;
  // An exponentially growing sine wave up to the middle, and its mirror image decaying after it.
  if (u < 0) return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * twoPi / period);
  return std::pow(2.0f, -10.0f * u) * std::sin((u - shift) * twoPi / period) * 0.5f + 1.0f;
}

EaseBounceOut::EaseBounceOut(std::unique_ptr<IntervalAction> inner)
    : IntervalAction(inner->duration()), inner_(std::move(inner)) {}

void EaseBounceOut::start(Node& target) {
  IntervalAction::start(target);
  inner_->start(target);
}

void EaseBounceOut::update(float t) { inner_->update(t >= 1.0f ? 1.0f : easeBounceOut(t)); }

EaseElasticInOut::EaseElasticInOut(std::unique_ptr<IntervalAction> inner, float period)
    : IntervalAction(inner->duration()), inner_(std::move(inner)), period_(period) {}

void EaseElasticInOut::start(Node& target) {
  IntervalAction::start(target);
  inner_->start(target);
}

// The eased fraction can leave 0 to 1: with period 0.3, t = 0.6 gives about 1.06.
void EaseElasticInOut::update(float t) { inner_->update(easeElasticInOut(t, period_)); }

}  // namespace engine
