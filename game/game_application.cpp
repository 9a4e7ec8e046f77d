#include "game/game_application.h"

#include "game/game_screens.h"
#include "shell/destination.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "level/level_text.h"

// No design resolution is set on the view: every screen scales itself to the window it measures.
bool GameApplication::applicationDidFinishLaunching() {
  engine::Director& director = engine().director();
  director.setOpenGLView(&engine().sharedGLView());
  registerGameScreens();
  prepareLevelText(engine());
  director.runWithScene(buildDestination(engine(), Destination::MainMenu));
  return true;
}

// The music is paused and resumed whatever MUSIC says; with the sound off there is none playing to affect.
// A director that a popup has paused stays paused through the trip: the popup resumes it when it closes.
void GameApplication::applicationDidEnterBackground() {
  engine::Director& director = engine().director();
  if (!director.isPaused()) {
    director.pause();
    directorPausedHere_ = true;
  }
  engine().sound().pauseBackgroundMusic();
}

// The music comes back as it left: a popup pauses the game but never the music.
void GameApplication::applicationWillEnterForeground() {
  if (directorPausedHere_) engine().director().resume();
  directorPausedHere_ = false;
  engine().sound().resumeBackgroundMusic();
}
