#include "app/game_application.h"

#include "app/destination.h"
#include "app/game_screens.h"
#include "engine/engine.h"
#include "engine/scene.h"

// No design resolution is set on the view: every screen scales itself to the window it measures.
bool GameApplication::applicationDidFinishLaunching() {
  engine::Director& director = engine().director();
  director.setOpenGLView(&engine().sharedGLView());
  registerGameScreens();
  director.runWithScene(buildDestination(engine(), Destination::MainMenu));
  return true;
}

// The music is paused and resumed whatever MUSIC says; with the sound off there is none playing to affect.
void GameApplication::applicationDidEnterBackground() {
  engine().director().pause();
  engine().sound().pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
  engine().director().resume();
  engine().sound().resumeBackgroundMusic();
}
