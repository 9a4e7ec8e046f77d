/*
 * Steps the game by a fixed amount and times each frame; starting a scene and pressing back go
 * through the same frame(), so their frames are presented and observed too.
 */
#include "bench/game_driver.h"

#include <chrono>

#include "game/game_screens.h"
#include "level/level_text.h"
#include "menu/hello_world.h"

namespace bench {

GameDriver::GameDriver(engine::Engine& engine, Present present)
    : testing_support::GameHand(engine), present_(std::move(present)) {
  registerGameScreens();
  if (!engine_.director().openGLView()) {
    engine_.sharedGLView().setFrameSize(1024, 768);
    engine_.director().setOpenGLView(&engine_.sharedGLView());
  }
}

// As the application does at launch: the level's fonts first, then the main menu.
void GameDriver::startAtMainMenu() {
  prepareLevelText(engine_);
  start(HelloWorld::scene(engine_));
}

void GameDriver::start(std::unique_ptr<engine::Scene> scene) {
  engine_.director().runWithScene(std::move(scene));
  // The scene's first frame runs here, so an observer must be set before the start to see it.
  frame();
}

void GameDriver::frame() {
  const auto begin = std::chrono::steady_clock::now();
  engine_.director().frame(kStep);
  if (present_) present_();
  // The clock is read before the observer is called, so the observer's own work is not counted.
  if (observer_) observer_(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
}

void GameDriver::back() {
  GameHand::back();
  frame();
}

}  // namespace bench
