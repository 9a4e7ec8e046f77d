#pragma once
// Drives the real game in-process, the way a player would: starts it on the main menu, taps the nodes the
// screens show, presses the back key and steps the director by the fixed step of 1/60 s (the tests' hand on
// the game, testing_support::GameHand). Each frame can be timed (update, draw and the host's present) for the
// frame-time figures.

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "support/game_hand.h"

namespace bench {

inline constexpr double kStep = testing_support::kFrame;

class GameDriver : public testing_support::GameHand {
 public:
  // Called after the director's frame to show it (SdlBackend::present); nothing for the headless backend.
  using Present = std::function<void()>;
  // Wall seconds that one frame took, its present included.
  using FrameObserver = std::function<void(double seconds)>;

  // The engine must outlive the driver. Sets a 1024 x 768 window unless the engine already has a view.
  explicit GameDriver(engine::Engine& engine, Present present = {});

  engine::Engine& engine() { return engine_; }
  // Runs the main menu as the first scene, as the application does at launch.
  void startAtMainMenu();
  // Runs any scene as the first one (for figures about a single screen).
  void start(std::unique_ptr<engine::Scene> scene);

  // One frame of the fixed step, shown and timed.
  void frame() override;
  void frames(int count) { step(count); }
  void seconds(double s) { stepSeconds(s); }
  void setFrameObserver(FrameObserver observer) { observer_ = std::move(observer); }

  // The back key, and the frame that delivers it.
  void back();

  // The running scene's first layer: the screen the player sees; null when none runs.
  engine::Layer* screen() const { return testing_support::runningLayer(director()); }
  template <class Screen>
  Screen* screenAs() const {
    return running<Screen>();
  }
  // Steps until Screen is shown with no fade running; null when that has not happened within `timeout` s.
  template <class Screen>
  Screen* waitFor(double timeout = 5) {
    for (int i = 0; i < static_cast<int>(timeout * 60); ++i) {
      if (!director().isInTransition())
        if (Screen* s = screenAs<Screen>()) return s;
      frame();
    }
    return nullptr;
  }

 private:
  Present present_;
  FrameObserver observer_;
};

}  // namespace bench
