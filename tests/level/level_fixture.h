#pragma once
// A level played in-process over the headless backend: build a level, tap at real positions, step the clock,
// read back nodes, sounds and log lines. The game, the globals' guard and the screen helpers are the screen
// tests' (ScreenFixture).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/game_screens.h"
#include "shell/globals.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "level/numbered_levels.h"
#include "support/screen_fixture.h"

class LevelFixture : public ScreenFixture {
 protected:
  // Builds level n on a fresh window of the given size and runs it as the first scene.
  void start(int levelNumber = 1, float width = 1024, float height = 768) {
    open(width, height);
    game->director().runWithScene(buildLevelScene(game->engine, levelNumber));
  }
  // The level layer of the running scene; nothing when another screen runs.
  HiddenObjectLevel* runningLevel() const { return runningAs<HiddenObjectLevel>(); }
  HiddenObjectLevel& level() const {
    HiddenObjectLevel* shown = runningLevel();
    EXPECT_NE(shown, nullptr);
    return *shown;
  }

  engine::Vec2 objectCentre(int objectNumber) const {
    return centreOf(*level().objects[static_cast<std::size_t>(objectNumber - 1)]);
  }
  void tap(engine::Vec2 window) { game->tap(window); }
  void tapObject(int objectNumber) { tap(objectCentre(objectNumber)); }
  void tapItem(const engine::MenuItem& item) { tap(item.position()); }
  void frames(int n) { game->step(n); }
  void stepToFrame(std::uint64_t frame) {
    const std::uint64_t now = game->director().frameNumber();
    ASSERT_LE(now, frame);
    frames(static_cast<int>(frame - now));
  }
  // Presses the setting button and waits out the side menu's lock, leaving the column unfolded.
  void unfoldSideMenu() {
    tapItem(*level().settingItem);
    seconds(0.75);
  }

  // A point of scenery that no object, button, label or panel covers.
  engine::Vec2 emptySpot() const {
    const HiddenObjectLevel& l = level();
    for (float y = l.winSize.height * 0.9f; y > l.winSize.height * 0.2f; y -= 7) {
      for (float x = l.winSize.width * 0.05f; x < l.winSize.width * 0.8f; x += 7) {
        const engine::Vec2 p{x, y};
        bool covered = l.panel->boundingBox().contains(p) || l.hintButton->boundingBox().contains(p);
        for (const engine::Sprite* object : l.objects) covered = covered || object->boundingBox().contains(p);
        for (const engine::MenuItem* item : {l.settingItem, l.levelItem, l.pauseItem, l.soundItem})
          covered = covered || item->boundingBox().contains(p);
        if (!covered) return p;
      }
    }
    ADD_FAILURE() << "no empty spot in the scene";
    return {};
  }

  // Finds objects 1-5 and waits for the panel to move on to the second five.
  void findFirstFive() {
    for (int k = 1; k <= 5; ++k) tapObject(k);
    seconds(2.6);
  }

  // Finds all ten objects, the last one about 2.7 s after the panel moved on.
  void findAllTen() {
    findFirstFive();
    for (int k = 6; k <= 10; ++k) tapObject(k);
  }
  // Plays the attempt to one of its boards: all ten found and the completion check run, or the clock run out
  // and the game-over board built a second later.
  void showBoard(bool completion) {
    if (completion) {
      findAllTen();
      seconds(4);
    } else {
      seconds(121);
    }
  }
  // File names of the effects played since the last clear, in order.
  std::vector<std::string> effectsPlayed() const {
    std::vector<std::string> names;
    for (const auto& call : game->backend.soundCalls())
      if (call.what == "playEffect") names.push_back(std::filesystem::path(call.path).filename().string());
    return names;
  }
  std::vector<std::string> soundCallKinds() const {
    std::vector<std::string> kinds;
    for (const auto& call : game->backend.soundCalls()) kinds.push_back(call.what);
    return kinds;
  }

  // The children of the level layer of one node type ("Label", "Sprite", ...), in drawing order.
  std::vector<const engine::Node*> childrenOfType(std::string_view typeName) const {
    std::vector<const engine::Node*> found;
    for (const auto& child : level().children())
      if (child->typeName() == typeName) found.push_back(child.get());
    return found;
  }
};
