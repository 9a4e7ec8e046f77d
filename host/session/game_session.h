#pragma once
// The game as the host drives it: it is started once the surface exists, gets touches and the back key, goes
// to the background and back, has its surface re-created, and advances one fixed step at a time. Windowed play,
// scripts and recordings all go through here, so that they do the same things in the same order.

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/frame_time.h"
#include "engine/input.h"

namespace host {

// Told of every input the session passes on, before the game sees it (the recorder).
class InputObserver {
 public:
  virtual ~InputObserver() = default;
  // Touch locations in view points (from the frame's top-left, y down).
  virtual void touch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint) = 0;
  // A finger on a touch screen (which a level's view may take as a pinch or a drag); a pointer's by default.
  virtual void screenTouch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint) { touch(phase, id, viewPoint); }
  // The mouse wheel or a right-button drag moving a level's view; nothing by default.
  virtual void view(const engine::ViewRequest& request) { (void)request; }
  virtual void back() = 0;
  virtual void background() = 0;
  virtual void foreground() = 0;
  virtual void surface() = 0;
};

class GameSession {
 public:
  static constexpr double kStep = engine::kFrameStep;

  // The engine must outlive the session; `frame` is the surface size the game is started with.
  GameSession(engine::Engine& engine, int frameWidth, int frameHeight);

  // Installs the engine for the native entries and calls native-init with the frame size.
  void start();

  // A pointer's touch (the mouse's, a script's tap), or with TouchSource::TouchScreen a finger's.
  void touch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint,
             engine::TouchSource source = engine::TouchSource::Pointer);
  // Moves the running level's view (the mouse wheel, a right-button drag, a script's view); nothing elsewhere.
  void requestView(const engine::ViewRequest& request);
  void back();
  // The application leaves and comes back; a second call of the same kind is ignored (minimising a window
  // and then hiding it leaves it only once).
  void enterBackground();
  void enterForeground();
  // The drawing surface was lost and made again: `loseSurface` (the backend dropping its textures) runs, then
  // native-init again, which makes the game re-create every texture.
  void recreateSurface();
  void setSurfaceLoss(std::function<void()> loseSurface) { loseSurface_ = std::move(loseSurface); }

  // One fixed step of the game: input delivered, time advanced, the frame drawn.
  void step();
  bool ended() const { return engine_.director().hasEnded(); }
  std::uint64_t frameNumber() const { return engine_.director().frameNumber(); }
  engine::Size frameSize() const;

  // Observers, not owned; they must outlive the session or be removed.
  void addObserver(InputObserver* observer) { observers_.push_back(observer); }

  engine::Engine& engine() { return engine_; }

 private:
  engine::Engine& engine_;
  int width_, height_;
  bool inBackground_ = false;
  std::function<void()> loseSurface_;
  std::vector<InputObserver*> observers_;
};

}  // namespace host
