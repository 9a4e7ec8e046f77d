/*
 * Checks the rules of play by comparing each level with a copy of its state kept from the frame
 * before. afterFrame matches the director's running and incoming scenes to the watched entries by
 * address, starts an entry for a level it has not met, and passes each entry to check, which
 * judges the level and then renews the copy. The first broken rule ends the pass with its
 * description.
 */
#include "reliability/rule_watch.h"

#include <algorithm>

#include "shell/globals.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "level/hidden_object_level.h"
#include "support/game_hand.h"

namespace {

const HiddenObjectLevel* levelOf(const engine::Scene* scene) {
  return testing_support::screenOf<const HiddenObjectLevel>(scene);
}

std::string rowText(const std::array<int, 10>& row) {
  std::string text;
  for (int v : row) text += (text.empty() ? "" : ",") + std::to_string(v);
  return text;
}

}  // namespace

// A level is watched from the first frame it is running or fading in. No input reaches either scene during a
// fade, so a level first seen has had no tap yet, and the misses logged so far belong to earlier levels.
std::string RuleWatch::afterFrame(const engine::Director& director, std::uint64_t missLines) {
  // Tested before any level is looked up, so it holds on the menus too.
  if (HINTS < 0) return "HINTS is " + std::to_string(HINTS);
  std::vector<Watched> now;
  for (const engine::Scene* scene : {director.runningScene(), director.incomingScene()}) {
    const HiddenObjectLevel* level = levelOf(scene);
    if (!level) continue;
    const auto known =
        std::find_if(watched_.begin(), watched_.end(), [&](const Watched& w) { return w.level == level; });
    if (known != watched_.end()) {
      now.push_back(*known);
      continue;
    }
    ++levelsSeen_;
    now.push_back({level, missLines, level->objectState, level->secondsLeft});
    for (int state : level->objectState)
      if (state != HiddenObjectLevel::kHidden) return "a level starts with objectState " + rowText(level->objectState);
  }
  // Drops levels that are neither running nor coming in, so check follows no pointer to a level
  // that has been left.
  watched_ = std::move(now);
  for (Watched& w : watched_) {
    std::string broken = check(w, missLines, director.isPaused());
    if (!broken.empty()) return std::string(w.level->className()) + ": " + broken;
  }
  return {};
}

std::string RuleWatch::check(Watched& w, std::uint64_t missLines, bool paused) const {
  const HiddenObjectLevel& level = *w.level;
  for (std::size_t i = 0; i < w.objectState.size(); ++i) {
    const int was = w.objectState[i];
    const int is = level.objectState[i];
    // A state may stay as it was or go from hidden to found; found back to hidden breaks the rule.
    if (was != is && !(was == HiddenObjectLevel::kHidden && is == HiddenObjectLevel::kFound))
      return "objectState went from " + rowText(w.objectState) + " to " + rowText(level.objectState);
  }
  w.objectState = level.objectState;

  const auto found = std::count(level.objectState.begin(), level.objectState.end(), HiddenObjectLevel::kFound);
  const auto misses = static_cast<long long>(missLines - w.missesBefore);
  // With 12 lines logged, 10 of them before this level, and 3 objects found: 30 - 10 = 20. Signed,
  // since misses alone take the score below zero.
  const long long expected = 10 * static_cast<long long>(found) - 5 * misses;
  const std::string shown = level.scoreLabel ? level.scoreLabel->text() : "(no label)";
  if (shown != std::to_string(expected) || level.levelScore != expected) {
    return "score label reads " + shown + " (levelScore " + std::to_string(level.levelScore) + ") after " +
           std::to_string(found) + " found and " + std::to_string(misses) + " misses";
  }

  // Must come before the copy is renewed below, or no change would show. While the director runs,
  // any change is accepted.
  if (paused && level.secondsLeft != w.secondsLeft)
    return "the clock moved from " + std::to_string(w.secondsLeft) + " to " + std::to_string(level.secondsLeft) +
           " while the director was paused";
  w.secondsLeft = level.secondsLeft;
  return {};
}
