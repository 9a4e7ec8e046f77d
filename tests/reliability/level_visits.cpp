#include "reliability/level_visits.h"

#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "level/numbered_levels.h"
#include "support/headless_game.h"

int visitLevels(testing_support::HeadlessGame& game, int visits) {
  int reached = 0;
  for (int visit = 0; visit < visits; ++visit) {
    // What the level button does, without sliding the carousel to it.
    game.director().replaceScene(buildLevelScene(game.engine, visit % 9 + 1), 1.0f);
    game.step(64);
    if (auto* level = game.running<HiddenObjectLevel>()) {
      ++reached;
      game.tapNode(*level->objects[0]);
      game.tap({game.director().winSize().width * 0.5f, game.director().winSize().height * 0.95f});
      game.tapNode(*level->hintButton);
      game.step(30);
    }
    game.back();
    game.step(2);
    game.backend.clearSoundCalls();  // the test backend's record of calls, not the game's memory
  }
  return reached;
}
