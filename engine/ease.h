#pragma once
// Easing: pure functions of the time fraction t (0 to 1; f(0) = 0, f(1) = 1), and actions that apply one to
// another action's time.

#include <memory>

#include "engine/action.h"

namespace engine {

// Falls onto its target and bounces three times, each bounce smaller.
float easeBounceOut(float t);
// Winds up, springs past the middle and settles, oscillating with the given period (0.3 is a lively spring).
float easeElasticInOut(float t, float period);

class EaseBounceOut final : public IntervalAction {
 public:
  explicit EaseBounceOut(std::unique_ptr<IntervalAction> inner);
  static std::unique_ptr<EaseBounceOut> create(std::unique_ptr<IntervalAction> inner) {
    return std::make_unique<EaseBounceOut>(std::move(inner));
  }
  void start(Node& target) override;
  void update(float t) override;

 private:
  std::unique_ptr<IntervalAction> inner_;
};

class EaseElasticInOut final : public IntervalAction {
 public:
  EaseElasticInOut(std::unique_ptr<IntervalAction> inner, float period);
  static std::unique_ptr<EaseElasticInOut> create(std::unique_ptr<IntervalAction> inner, float period = 0.3f) {
    return std::make_unique<EaseElasticInOut>(std::move(inner), period);
  }
  void start(Node& target) override;
  void update(float t) override;

 private:
  std::unique_ptr<IntervalAction> inner_;
  float period_;
};

}  // namespace engine
