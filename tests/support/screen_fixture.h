#pragma once
// A screen shown on a fresh headless window, for the tests of the main menu, level selection and the
// application: build it, tap its nodes, step the clock, read back the sounds played and the scene shown.
// MUSIC and HINTS are process globals, so every test starts and ends with their start-of-program values.

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/scene.h"
#include "support/headless_game.h"

class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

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
    return dynamic_cast<Screen*>(firstLayer(game->director().runningScene()));
  }
  // The class name of the running scene ("HelloWorld", "LevelScene", "LevelScene3"), or "" when none runs.
  std::string runningClass() const;
  // The class name of the scene fading in, or "" when no fade runs.
  std::string incomingClass() const;

  // The centre of a node's box in its parent, which for a screen's children is in window points.
  static engine::Vec2 centreOf(const engine::Node& node);
  void tapOn(const engine::Node& node) { game->tap(centreOf(node)); }
  void seconds(double s) { game->stepSeconds(s); }

  // The sound calls since the last clear, one line each: "playEffect Button Tap.wav", "playMusic BGM.mp3 loop",
  // "stopMusic keep", "pauseMusic", ...
  std::vector<std::string> soundCalls() const;
  void clearSounds() { game->backend.clearSoundCalls(); }

  std::unique_ptr<testing_support::HeadlessGame> game;

 private:
  static engine::Node* firstLayer(engine::Scene* scene);
};
