#pragma once
// A line for every event the game causes (scene changes, sounds, log lines, links, notifications, director
// state), stamped with the director's time, for automation. Costs nothing while no sink is set.

#include <functional>
#include <string>

namespace engine {

class Trace {
 public:
  using Sink = std::function<void(double time, const std::string& event)>;
  // The time events are stamped with, in seconds: the director's.
  using Clock = std::function<double()>;

  explicit Trace(Clock clock) : clock_(std::move(clock)) {}
  void setSink(Sink sink) { sink_ = std::move(sink); }
  bool enabled() const { return static_cast<bool>(sink_); }
  // Events are "KIND DETAILS", e.g. `effect "Button Tap.wav"` or `director pause`.
  void event(const std::string& text);
  void event(const char* format, ...) __attribute__((format(printf, 2, 3)));

 private:
  Clock clock_;
  Sink sink_;
};

}  // namespace engine
