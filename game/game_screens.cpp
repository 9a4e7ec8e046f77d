/*
 * Binds three destinations to scene builders taking the engine and a number; the menu and level
 * selection ignore the number, while buildLevelScene receives it directly.
 */
#include "game/game_screens.h"

#include "shell/destination.h"
#include "level/numbered_levels.h"
#include "levelselect/level_selection.h"
#include "menu/hello_world.h"

void registerGameScreens() {
  setDestinationBuilder(Destination::MainMenu, [](engine::Engine& engine, int) { return HelloWorld::scene(engine); });
  setDestinationBuilder(Destination::LevelSelection,
                        [](engine::Engine& engine, int) { return LevelScene::scene(engine); });
  setDestinationBuilder(Destination::Level, &buildLevelScene);
}
