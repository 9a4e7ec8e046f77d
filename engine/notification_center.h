#pragma once
// Named notifications: observers register for a name and are called, in order of registering, when it is posted.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

class NotificationCenter {
 public:
  using Observer = std::function<void()>;
  using Token = int;

  explicit NotificationCenter(Engine& engine) : engine_(engine) {}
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
  Engine& engine_;
  std::vector<Entry> entries_;
  Token next_ = 1;
};

}  // namespace engine
