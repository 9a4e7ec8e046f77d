#include "app/game_application.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "level/level_text.h"
#include "menu/hello_world.h"

// No design resolution is set on the view: every screen scales itself to the window it measures.
bool GameApplication::applicationDidFinishLaunching() {
  engine::Director& director = engine().director();
  director.setOpenGLView(&engine().sharedGLView());
  prepareLevelText(engine());
  director.runWithScene(HelloWorld::scene(engine()));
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
