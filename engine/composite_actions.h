#pragma once
// Actions made of actions: one after another (Sequence) or all at once (Spawn).

#include <memory>
#include <vector>

#include "engine/action.h"

namespace engine {

class Sequence final : public IntervalAction {
 public:
  explicit Sequence(std::vector<std::unique_ptr<IntervalAction>> actions);
  template <class... A>
  static std::unique_ptr<Sequence> create(std::unique_ptr<A>... actions) {
    std::vector<std::unique_ptr<IntervalAction>> list;
    (list.push_back(std::move(actions)), ...);
    return std::make_unique<Sequence>(std::move(list));
  }
  void start(Node& target) override;
  void update(float t) override;

 private:
  std::vector<std::unique_ptr<IntervalAction>> actions_;
  std::vector<float> ends_;  // each action's end time from the start of the sequence
  std::size_t next_ = 0;     // the first action not yet finished
  std::size_t started_ = 0;  // how many actions have been started
  void startUpTo(std::size_t index);
};

class Spawn final : public IntervalAction {
 public:
  explicit Spawn(std::vector<std::unique_ptr<IntervalAction>> actions);
  template <class... A>
  static std::unique_ptr<Spawn> create(std::unique_ptr<A>... actions) {
    std::vector<std::unique_ptr<IntervalAction>> list;
    (list.push_back(std::move(actions)), ...);
    return std::make_unique<Spawn>(std::move(list));
  }
  void start(Node& target) override;
  void update(float t) override;

 private:
  std::vector<std::unique_ptr<IntervalAction>> actions_;
};

}  // namespace engine
