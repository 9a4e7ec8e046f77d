#pragma once
// Drives the real game in-process, the way a player would: starts it on the main menu, taps the nodes the
// screens show, presses the back key and steps the director by the fixed step of 1/60 s. Each frame can be
// timed (update, draw and the host's present) for the frame-time figures.

#include <chrono>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/frame_time.h"
#include "engine/layer.h"
#include "engine/scene.h"

namespace bench {

inline constexpr double kStep = engine::kFrameStep;

class GameDriver {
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

  void frame();
  void frames(int count);
  void seconds(double s) { frames(engine::framesIn(s)); }
  void setFrameObserver(FrameObserver observer) { observer_ = std::move(observer); }

  // A touch at a window point (origin bottom-left) that begins in one frame and ends in the next.
  void tap(engine::Vec2 windowPoint);
  // A tap on the centre of a node's box in window points.
  void tapNode(const engine::Node& node);
  void back();

  // The running scene's first layer: the screen the player sees; null when none runs.
  engine::Layer* screen() const;
  template <class Screen>
  Screen* screenAs() const {
    return dynamic_cast<Screen*>(screen());
  }
  // Steps until Screen is shown with no fade running; null when that has not happened within `timeout` s.
  template <class Screen>
  Screen* waitFor(double timeout = 5) {
    for (int i = 0; i < static_cast<int>(timeout * 60); ++i) {
      if (!engine_.director().isInTransition())
        if (Screen* s = screenAs<Screen>()) return s;
      frame();
    }
    return nullptr;
  }
  // The first node of the running scene that shows the picture `fileName` (a sprite or a menu item).
  const engine::Node* findPicture(const std::string& fileName) const;

 private:
  engine::Engine& engine_;
  Present present_;
  FrameObserver observer_;
};

}  // namespace bench
