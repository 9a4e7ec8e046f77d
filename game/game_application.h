#pragma once
// The game's application object: shows the main menu when the host has launched the game, and stops and
// restarts time and music when the game goes to the background and comes back. Coming back restarts only what
// going away stopped.
//
// Constructing one registers it as its engine's application; the host then runs it through that registration
// (Engine::application()), which is why the engine's base is private here: nothing else calls its handlers.

#include "engine/application.h"

class GameApplication : private engine::Application {
 public:
  // The engine must outlive the object.
  explicit GameApplication(engine::Engine& engine) : engine::Application(engine) {}
  ~GameApplication() override = default;

 private:
  // Hands the shared GL view to the director, gives every destination its screen (registerGameScreens) and runs
  // the main menu as the first scene; always true.
  bool applicationDidFinishLaunching() override;
  // Pauses the director (callbacks and actions stand still) unless it stands paused already, then the
  // background music.
  void applicationDidEnterBackground() override;
  // Resumes the director if going to the background paused it (a popup's pause outlasts the trip), then the
  // background music.
  void applicationWillEnterForeground() override;

  bool directorPausedHere_ = false;
};
