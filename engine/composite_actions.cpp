/*
 * Runs a list of owned actions off one time fraction, which update turns into seconds and then
 * into a child's own fraction. Sequence starts a child only when its turn comes, while Spawn
 * starts them together and holds the shorter ones at their end. Both need start before update,
 * since it passes on the target.
 */
#include "engine/composite_actions.h"

#include <algorithm>
#include <cassert>

#include "engine/frame_time.h"
#include "engine/node.h"

namespace engine {

namespace {
float totalDuration(const std::vector<std::unique_ptr<IntervalAction>>& actions, bool sequential) {
  float total = 0;
  for (const auto& a : actions) total = sequential ? total + a->duration() : std::max(total, a->duration());
  return total;
}
}  // namespace

Sequence::Sequence(std::vector<std::unique_ptr<IntervalAction>> actions)
    : IntervalAction(totalDuration(actions, true)), actions_(std::move(actions)) {
  float end = 0;
  for (const auto& a : actions_) {
    assert(a);
    end += a->duration();
    ends_.push_back(end);
  }
}

void Sequence::start(Node& target) {
  IntervalAction::start(target);
  next_ = 0;
  started_ = 0;
}

// started_ runs one ahead of next_ while an action is in progress, so later updates do not start
// it again.
void Sequence::startUpTo(std::size_t index) {
  for (; started_ <= index; ++started_) actions_[started_]->start(*target());
}

void Sequence::update(float t) {
  const float now = t * duration();
  // Finish every action whose time is over (within the slack the sequence's own end allows); each starts
  // from where the one before it left the node.
  const float reached = now + static_cast<float>(kTimeSlack);
  // At t = 1 the end times are ignored, so rounding in their sums cannot leave an action
  // unfinished.
  while (next_ < actions_.size() && (t >= 1.0f || ends_[next_] <= reached)) {
    startUpTo(next_);
    actions_[next_]->update(1.0f);
    ++next_;
  }
  if (next_ >= actions_.size()) return;
  startUpTo(next_);
  IntervalAction& current = *actions_[next_];
  const float begin = next_ == 0 ? 0.0f : ends_[next_ - 1];
  // With durations 1 and 3 at t = 0.5, now is 2 and the second action gets (2 - 1) / 3.
  current.update(current.duration() > 0 ? (now - begin) / current.duration() : 1.0f);
}

Spawn::Spawn(std::vector<std::unique_ptr<IntervalAction>> actions)
    : IntervalAction(totalDuration(actions, false)), actions_(std::move(actions)) {}

void Spawn::start(Node& target) {
  IntervalAction::start(target);
  for (auto& a : actions_) a->start(target);
}

void Spawn::update(float t) {
  const float now = t * duration();
  for (auto& a : actions_) {
    const float local = (t >= 1.0f || a->duration() <= 0) ? 1.0f : std::min(1.0f, now / a->duration());
    a->update(local);
  }
}

}  // namespace engine
