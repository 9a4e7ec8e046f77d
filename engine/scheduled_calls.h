#pragma once
// The timed callbacks of one node: run a method every interval, or once after a delay.
//
// A callback is known by its target node and its method, so asking again for a method that is already waiting
// does not add a second call and does not move the waiting one. Delays count from the end of the frame in which
// the call was requested: a delay of 0 runs on the next frame, never inside the handler that asked for it.
// The calls belong to their node and end with it.

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

class Node;

// A method of a class derived from Node, made comparable: its bytes plus the trampoline that calls it.
struct MethodKey {
  using Trampoline = void (*)(Node&, const MethodKey&);
  alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
  Trampoline call = nullptr;

  bool operator==(const MethodKey& o) const { return call == o.call && std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }

  template <class T>
  static MethodKey of(void (T::*method)()) {
    static_assert(sizeof(method) <= sizeof(bytes), "member function pointers are larger than expected");
    MethodKey key;
    std::memcpy(key.bytes, &method, sizeof(method));
    key.call = [](Node& target, const MethodKey& self) {
      void (T::*m)();
      std::memcpy(&m, self.bytes, sizeof(m));
      (static_cast<T&>(target).*m)();
    };
    return key;
  }
};

class ScheduledCalls {
 public:
  // Repeating call every `interval` seconds; asking again for a scheduled method keeps the waiting call.
  void every(const MethodKey& method, double interval, std::uint64_t frame);
  // One call after `delay` seconds; asking again while it waits keeps the time first requested.
  void once(const MethodKey& method, double delay, std::uint64_t frame);
  void cancel(const MethodKey& method);
  void cancelAll();
  bool contains(const MethodKey& method) const;
  bool empty() const { return calls_.empty(); }
  std::size_t size() const;

  // Advances the calls requested before `frame` by dt and runs those that fall due, in the order requested.
  // A call may schedule or cancel others on the same node while this runs.
  void advance(Node& target, double dt, std::uint64_t frame);

 private:
  struct Call {
    MethodKey method;
    double interval = 0;
    double elapsed = 0;
    std::uint64_t requestedFrame = 0;
    bool repeat = false;
    bool cancelled = false;
  };
  Call* find(const MethodKey& method);
  const Call* find(const MethodKey& method) const;
  void add(const MethodKey& method, double interval, std::uint64_t frame, bool repeat);

  std::vector<Call> calls_;
  bool advancing_ = false;
};

}  // namespace engine
