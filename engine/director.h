#pragma once
// Runs the game: owns the running scene, replaces it (at once or through a fade to black and back), pauses and
// resumes time, and drives one frame at a time.
//
// One frame, in this order: carry out the scene change asked for during the previous frame; deliver the queued
// input; unless paused, advance actions, node updates and timed callbacks by the frame's time; the texture cache's
// step (uploads, the pages the frame draws made again, PictureStore::prepareFrame); draw, which only reads.
// Scene changes asked for from a handler or a callback wait for the next frame, so no handler ever runs on a
// destroyed scene. During a fade neither scene receives touches or keys, and both scenes' clocks run: the
// incoming scene's timers and actions start with the fade, as the outgoing scene's go on until it is released.
// Once a scene is released, the pictures that only it showed leave the texture cache, so that the cache holds
// what is on show; a screen shown again decodes its pictures again.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/render_queue.h"
#include "engine/touch_dispatcher.h"

namespace engine {

class Engine;
class GLView;
class Scene;

class Director {
 public:
  explicit Director(Engine& engine);
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // The GL view the director draws into; none until the host's first surface exists.
  GLView* openGLView() const { return glView_; }
  void setOpenGLView(GLView* view) { glView_ = view; }
  // Called by the host after it re-created its drawing context, where the default drawing state would be
  // restored. The engine keeps no drawing state of its own, so it only counts the call (graphicsResets()).
  void setGLDefaultValues();

  // Shows a scene at once: the first scene, or one set up between frames. Asked for during a frame (from a
  // handler, an action or a scheduled call) it waits for the start of the next frame, as replaceScene without
  // a fade does, so the scene whose code is running is never destroyed under it.
  void runWithScene(std::unique_ptr<Scene> scene);
  // Replaces the running scene at the start of the next frame; with fadeSeconds > 0 through a fade to black
  // (half the time) and back from black (the other half).
  void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds = 0);
  // The scene shown and receiving input; during a fade, the outgoing one until the fade ends.
  Scene* runningScene() const { return running_.get(); }
  // The scene coming in, during a fade.
  Scene* incomingScene() const { return incoming_.get(); }
  bool isInTransition() const { return incoming_ != nullptr; }
  // Seconds of frames before a scene not drawn yet is drawn: half a fade asked for or under way (the new scene shows
  // from its half-way point on), 0 when the next frame draws the scenes as they are. A host whose pictures arrive
  // late (the browser's) lets the fade cover the wait.
  double secondsUntilIncomingShows() const;

  // While paused, actions, node updates and timed callbacks stand still (fades too); input still arrives.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // Ends the game at the start of the next frame: the scenes are released and hasEnded() becomes true.
  void end();
  bool hasEnded() const { return ended_; }

  // The window's size in points: the GL view's frame size (zero before there is a view).
  Size winSize() const;
  // From view coordinates (origin top-left, y down) to window coordinates (origin bottom-left, y up).
  Vec2 convertToGL(Vec2 viewPoint) const;
  // The inverse: from window points (origin bottom-left) to view coordinates, as the host reports touches.
  Vec2 convertToView(Vec2 windowPoint) const;

  // One frame of dt seconds.
  void frame(double dt);
  // Seconds of frames run so far (paused ones included), and their number.
  double time() const { return time_; }
  std::uint64_t frameNumber() const { return frameNumber_; }
  // The quads of the last frame drawn.
  const RenderQueue& lastFrame() const { return queue_; }

 private:
  void applyPendingChange();
  void deliverInput();
  void update(double dt);
  // The scene this frame shows and how far the fade has darkened it (0 to 1).
  struct Shown {
    const Scene* scene;
    float black;
  };
  Shown shown() const;
  void draw();
  void announceRunningScene();

  Engine& engine_;
  GLView* glView_ = nullptr;
  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> incoming_;
  std::unique_ptr<Scene> pending_;
  float pendingFade_ = 0;
  bool hasPending_ = false;
  float fadeDuration_ = 0;
  double fadeElapsed_ = 0;
  bool paused_ = false;
  bool inFrame_ = false;
  bool endRequested_ = false;
  bool ended_ = false;
  double time_ = 0;
  double frameDt_ = 0;  // the running frame's
  std::uint64_t frameNumber_ = 0;
  RenderQueue queue_;
  TouchDispatcher dispatcher_;
  std::vector<InputEvent> inputEvents_;
  std::vector<Node*> walk_;
};

}  // namespace engine
