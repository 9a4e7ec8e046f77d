#pragma once
// Named notifications: observers register for a name and are called, in order of registering, when it is posted.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Trace;

class NotificationCenter {
 public:
  using Observer = std::function<void()>;
  using Token = int;

  // Every notification posted is an event of `trace`.
  explicit NotificationCenter(Trace& trace) : trace_(trace) {}
  Token addObserver(const std::string& name, Observer observer);
  void removeObserver(Token token);
  // Posts a notification with no object attached.
  void post(const std::string& name);

 private:
  struct Entry {
    Token token;
    std::string name;
    Observer observer;
  };
  Trace& trace_;
  std::vector<Entry> entries_;
  Token next_ = 1;
};

}  // namespace engine
