#include "engine/scheduled_calls.h"

#include <algorithm>

#include "engine/frame_time.h"

namespace engine {

ScheduledCalls::Call* ScheduledCalls::find(const MethodKey& method) {
  for (Call& c : calls_)
    if (!c.cancelled && c.method == method) return &c;
  return nullptr;
}

const ScheduledCalls::Call* ScheduledCalls::find(const MethodKey& method) const {
  for (const Call& c : calls_)
    if (!c.cancelled && c.method == method) return &c;
  return nullptr;
}

void ScheduledCalls::add(const MethodKey& method, double interval, std::uint64_t frame, bool repeat) {
  if (find(method)) return;  // already waiting: the first request's time stands
  calls_.push_back(Call{method, std::max(0.0, interval), 0.0, frame, repeat, false});
}

void ScheduledCalls::every(const MethodKey& method, double interval, std::uint64_t frame) {
  add(method, interval, frame, true);
}

void ScheduledCalls::once(const MethodKey& method, double delay, std::uint64_t frame) {
  add(method, delay, frame, false);
}

void ScheduledCalls::cancel(const MethodKey& method) {
  if (Call* c = find(method)) c->cancelled = true;
  if (!advancing_) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

void ScheduledCalls::cancelAll() {
  for (Call& c : calls_) c.cancelled = true;
  if (!advancing_) calls_.clear();
}

bool ScheduledCalls::contains(const MethodKey& method) const { return find(method) != nullptr; }

std::size_t ScheduledCalls::size() const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; }));
}

void ScheduledCalls::advance(Node& target, double dt, std::uint64_t frame) {
  if (calls_.empty()) return;
  advancing_ = true;
  // Calls added while this runs land at the end and are skipped: they were requested in this frame.
  const std::size_t count = calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled || calls_[i].requestedFrame >= frame) continue;
    calls_[i].elapsed += dt;
    if (calls_[i].elapsed + kTimeSlack < calls_[i].interval) continue;
    if (calls_[i].repeat) {
      calls_[i].elapsed -= calls_[i].interval;
      if (calls_[i].interval <= 0) calls_[i].elapsed = 0;
    } else {
      calls_[i].cancelled = true;  // a one-shot is gone before it runs, so it may ask for itself again
    }
    const MethodKey method = calls_[i].method;  // the vector may grow during the call
    method.call(target, method);
  }
  advancing_ = false;
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
