#include "reliability/level_visits.h"

#include "engine/scene.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "level/numbered_levels.h"
#include "support/headless_game.h"

namespace {
engine::Vec2 centre(const engine::Node& node) {
  const engine::Rect box = node.worldBoundingBox();
  return {(box.minX + box.maxX) * 0.5f, (box.minY + box.maxY) * 0.5f};
}
}  // namespace

int visitLevels(testing_support::HeadlessGame& game, int visits) {
  int reached = 0;
  for (int visit = 0; visit < visits; ++visit) {
    // What the level button does, without sliding the carousel to it.
    game.director().replaceScene(buildLevelScene(game.engine, visit % 9 + 1), 1.0f);
    game.step(64);
    engine::Scene* scene = game.director().runningScene();
    auto* level = scene && !scene->children().empty()
                      ? dynamic_cast<HiddenObjectLevel*>(scene->children().front().get())
                      : nullptr;
    if (level) {
      ++reached;
      game.tap(centre(*level->objects[0]));
      game.tap({game.director().winSize().width * 0.5f, game.director().winSize().height * 0.95f});
      game.tap(centre(*level->hintButton));
      game.step(30);
    }
    game.back();
    game.step(2);
    game.backend.clearSoundCalls();  // the test backend's record of calls, not the game's memory
  }
  return reached;
}
