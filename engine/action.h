#pragma once
// Something that changes a node over time. An action is started on its target once, then stepped by the
// frame's time until it is done; at its end it leaves the node exactly on its target values.

#include <memory>

namespace engine {

class Node;

class Action {
 public:
  virtual ~Action() = default;
  // Called once, on the first step, with the node the action runs on.
  virtual void start(Node& target) { target_ = &target; }
  // Advances by dt seconds.
  virtual void step(double dt) = 0;
  virtual bool isDone() const = 0;

 protected:
  Node* target() const { return target_; }

 private:
  Node* target_ = nullptr;
};

// An action that lasts a fixed time; subclasses set the node from the fraction t (0 to 1, or beyond for
// overshooting easings) in update().
//
// Its time is summed in double and counts as over within kTimeSlack of the duration, as scheduled calls
// count theirs: at steps of 1/60 s a 1 s action ends on its 60th step.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(float duration) : duration_(duration > 0 ? duration : 0) {}
  float duration() const { return duration_; }

  void step(double dt) override;
  bool isDone() const override { return done_; }
  // Sets the node for the fraction t of the action's time; update(1) is exactly the end.
  virtual void update(float t) = 0;

 private:
  float duration_;
  double elapsed_ = 0;
  bool done_ = false;
};

}  // namespace engine
