#pragma once
// Every screen on windows from 1 x 1 to 8192 x 8192, in both orientations, over one headless engine per test:
// the windows, the placement rule (design point (X, Y) at scaleX * X, scaleY * Y) worked out from the window
// alone, and a level built, checked and toured.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "game/game_screens.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "level/level_layout.h"
#include "level/numbered_levels.h"
#include "reliability/remembering_backend.h"
#include "reliability/screen_tour.h"
#include "support/globals_guard.h"
#include "support/headless_game.h"

struct Window {
  float width;
  float height;
};

inline constexpr std::array<Window, 8> kWindows{
    {{1, 1}, {480, 320}, {1024, 768}, {1280, 720}, {720, 1280}, {2560, 1080}, {1080, 2560}, {8192, 8192}}};

// Pictures are decoded once for all the windows.
inline RememberingBackend::Memory& pictures() {
  static RememberingBackend::Memory memory;
  return memory;
}

class WindowSizes : public ::testing::TestWithParam<Window> {
 protected:
  void SetUp() override {
    registerGameScreens();
    backend = std::make_unique<RememberingBackend>(pictures());
    hand = std::make_unique<testing_support::HeadlessGame>(testing_support::GameDefinition{
        .width = GetParam().width, .height = GetParam().height, .backend = backend->roles()});
    game = &hand->engine;
  }
  void TearDown() override {
    game = nullptr;
    hand.reset();
    backend.reset();
  }

  // The rule, from the window alone: the float scale factors times the design point, in double precision.
  engine::Vec2 placed(double x, double y) const {
    const float scaleX = GetParam().width * 0.0009765625f;
    const float scaleY = GetParam().height / 768.0f;
    return {static_cast<float>(static_cast<double>(scaleX) * x), static_cast<float>(static_cast<double>(scaleY) * y)};
  }
  void expectPlaced(const engine::Node* node, double x, double y) const {
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->position(), placed(x, y)) << node->name();
    EXPECT_EQ(node->scaleX(), GetParam().width * 0.0009765625f) << node->name();
    EXPECT_EQ(node->scaleY(), GetParam().height / 768.0f) << node->name();
  }
  template <class Screen>
  Screen* runningScreen() const {
    return hand->running<Screen>();
  }

  // Builds level n, checks a few of its nodes against the rule and, when `play`, tours it; on windows larger
  // than 1 x 1 the tour must reach both boards and both popups.
  void placeLevel(int n, bool play) {
    using namespace level_layout;
    SCOPED_TRACE("level " + std::to_string(n));
    game->director().runWithScene(buildLevelScene(*game, n));
    const HiddenObjectLevel* level = runningScreen<HiddenObjectLevel>();
    ASSERT_NE(level, nullptr);
    expectPlaced(level->panel, kPanel.x, kPanel.y);
    expectPlaced(level->hintButton, kHintButton.x, kHintButton.y);
    expectPlaced(level->scoreLabel, kScoreLabel.x, kScoreLabel.y);
    expectPlaced(level->settingItem, kSettingPlace.x, kSettingPlace.y);
    if (!play) return;
    ScreenTour tour(*game);
    tour.level(n);
    // On a 1 x 1 window every button lies on every other (the board buttons keep their own size), so which
    // one a tap presses is luck there; it only has to survive.
    if (GetParam().width > 1) {
      EXPECT_EQ(
          tour.reached(),
          ScreenTour::Reached({.completionBoard = true, .gameOverBoard = true, .pausePopup = true, .homePopup = true}));
    }
    EXPECT_NE(game->director().runningScene(), nullptr);
  }
  std::size_t windowIndex() const {
    const auto at = std::find_if(kWindows.begin(), kWindows.end(), [&](const Window& w) {
      return w.width == GetParam().width && w.height == GetParam().height;
    });
    return static_cast<std::size_t>(at - kWindows.begin());
  }

  testing_support::ProgramGlobals globals;
  std::unique_ptr<RememberingBackend> backend;
  std::unique_ptr<testing_support::HeadlessGame> hand;
  engine::Engine* game = nullptr;  // the hand's engine
};
