#include "engine/notification_center.h"

#include <algorithm>

#include "engine/trace.h"

namespace engine {

NotificationCenter::Token NotificationCenter::addObserver(const std::string& name, Observer observer) {
  entries_.push_back({next_, name, std::move(observer)});
  return next_++;
}

void NotificationCenter::removeObserver(Token token) {
  std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
}

void NotificationCenter::post(const std::string& name) {
  trace_.event("notify \"%s\"", name.c_str());
  // Observers may register or leave while being told: call a copy of the list.
  const std::vector<Entry> current = entries_;
  for (const Entry& e : current)
    if (e.name == name) e.observer();
}

}  // namespace engine
