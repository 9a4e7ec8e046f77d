#pragma once
// A screen shown on a fresh headless window, for the tests of the main menu, level selection, the application
// and the levels: build it, tap its nodes, step the clock, read back the sounds played and the scene shown.
// Every test starts and ends with the globals at their start-of-program values.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene.h"
#include "support/globals_guard.h"
#include "support/headless_game.h"

class ScreenFixture : public ::testing::Test {
 protected:
  // A new game on a window of the given size, nothing shown yet.
  void open(float width = 1024, float height = 768);

  // Opens a window and runs Screen's scene on it as the first scene; the screen's layer.
  template <class Screen>
  Screen& show(float width = 1024, float height = 768) {
    open(width, height);
    game->director().runWithScene(Screen::scene(game->engine));
    Screen* screen = runningAs<Screen>();
    EXPECT_NE(screen, nullptr) << "the scene holds no " << typeid(Screen).name();
    return *screen;
  }

  // The running scene's layer as a Screen; null when another screen (or none) runs.
  template <class Screen>
  Screen* runningAs() const {
    return game->running<Screen>();
  }
  std::string runningClass() const { return game->runningClass(); }
  std::string incomingClass() const { return game->incomingClass(); }

  // The centre of a node's box in its parent, which for a screen's children is in window points.
  static engine::Vec2 centreOf(const engine::Node& node);
  void tapOn(const engine::Node& node) { game->tap(centreOf(node)); }
  void seconds(double s) { game->stepSeconds(s); }

  // The sound calls since the last clear, one line each (HeadlessGame::soundLines).
  std::vector<std::string> soundCalls() const { return game->soundLines(); }
  void clearSounds() { game->backend.clearSoundCalls(); }

 private:
  testing_support::ProgramGlobals globals_;  // reset again after the game is gone

 protected:
  std::unique_ptr<testing_support::HeadlessGame> game;
};
