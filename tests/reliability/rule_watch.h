#pragma once
// The rules of play that hold whatever the player does, checked between frames: on a level the score label
// reads 10 for every object found less 5 for every miss logged since the level was built, objects only go from
// hidden to found, the clock stands still while the director is paused, and HINTS never drops below 0.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Director;
}
class HiddenObjectLevel;

class RuleWatch {
 public:
  // Call after every frame; `missLines` counts the "faluse no objects found" lines the engine has logged so far.
  // Returns the first broken rule in one line, or "" when every rule holds.
  std::string afterFrame(const engine::Director& director, std::uint64_t missLines);
  // Forgets every level (the engine was replaced).
  void reset() { watched_.clear(); }

  // Levels seen being played (running or fading in), over the whole watch.
  std::uint64_t levelsSeen() const { return levelsSeen_; }

 private:
  struct Watched {
    const HiddenObjectLevel* level;
    std::uint64_t missesBefore;  // miss lines logged before the level was first seen
    std::array<int, 10> objectState;
    int secondsLeft;
  };
  std::string check(Watched& watched, std::uint64_t missLines, bool paused) const;

  std::vector<Watched> watched_;
  std::uint64_t levelsSeen_ = 0;
};
