#pragma once
// Hands on a running game: frames stepped at the fixed 1/60 s, taps in window points (origin bottom-left, the
// points the game lays its screens out in), the back key, and the screen on show read back by its type. The
// tests' games, the reliability tours and the benchmarks' driver all play through one of these.

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/frame_time.h"
#include "engine/layer.h"
#include "engine/scene.h"

namespace testing_support {

inline constexpr double kFrame = engine::kFrameStep;

// A scene's screen: its first child that is a layer; null for no scene.
engine::Layer* screenLayerOf(const engine::Scene* scene);
template <class Screen>
Screen* screenOf(const engine::Scene* scene) {
  return dynamic_cast<Screen*>(screenLayerOf(scene));
}
// The running scene's screen; null when no scene runs.
inline engine::Layer* runningLayer(const engine::Director& director) { return screenLayerOf(director.runningScene()); }
// The running screen as a Screen; null when another screen (or none) runs.
template <class Screen>
Screen* runningScreen(const engine::Director& director) {
  return screenOf<Screen>(director.runningScene());
}

// A window point as the view point a touch of the host carries (origin top-left).
engine::Vec2 viewPointOf(const engine::Director& director, engine::Vec2 window);
// The centre of a node's box in the window.
engine::Vec2 windowCentreOf(const engine::Node& node);

class GameHand {
 public:
  // The engine must outlive the hand; its director must have its GL view.
  explicit GameHand(engine::Engine& engine) : engine_(engine) {}
  virtual ~GameHand() = default;
  GameHand(const GameHand&) = delete;
  GameHand& operator=(const GameHand&) = delete;

  engine::Director& director() const { return engine_.director(); }

  // One frame of the fixed step; a driver that times or shows its frames overrides it.
  virtual void frame() { engine_.director().frame(kFrame); }
  void step(int frames = 1);
  // Whole frames covering `seconds`, rounded to the nearest frame.
  void stepSeconds(double seconds) { step(engine::framesIn(seconds)); }

  engine::Vec2 toView(engine::Vec2 window) const { return viewPointOf(director(), window); }
  void touch(engine::TouchPhase phase, engine::Vec2 window, int id = 0);
  // A touch that begins, is delivered in the next frame, and ends in the frame after.
  void tap(engine::Vec2 window, int id = 0);
  // A tap on the centre of the node's box in the window.
  void tapNode(const engine::Node& node) { tap(windowCentreOf(node)); }
  // The back key, delivered with the next frame.
  void back() { engine_.input().pushBackKey(); }

  template <class Screen>
  Screen* running() const {
    return runningScreen<Screen>(director());
  }
  // The class name of the running scene ("HelloWorld", "LevelScene", "LevelScene3"), or "" when none runs.
  std::string runningClass() const;
  // The class name of the scene fading in, or "" when no fade runs.
  std::string incomingClass() const;
  // The first node of the running scene that shows the picture `fileName` (a sprite or a menu item).
  const engine::Node* findPicture(const std::string& fileName) const;

 protected:
  engine::Engine& engine_;
};

}  // namespace testing_support
