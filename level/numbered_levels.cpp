/*
 * Picks a level's scene function from a table by number, so the table's order ties each number to
 * its class.
 */
#include "level/numbered_levels.h"

std::unique_ptr<engine::Scene> buildLevelScene(engine::Engine& engine, int levelNumber) {
  using Builder = std::unique_ptr<engine::Scene> (*)(engine::Engine&);
  static constexpr Builder kBuilders[] = {&LevelScene1::scene, &LevelScene2::scene, &LevelScene3::scene,
                                          &LevelScene4::scene, &LevelScene5::scene, &LevelScene6::scene,
                                          &LevelScene7::scene, &LevelScene8::scene, &LevelScene9::scene};
  if (levelNumber < 1 || levelNumber > static_cast<int>(std::size(kBuilders))) return nullptr;
  // Level 9 reads entry 8, the last; the check above keeps the index in range.
  return kBuilders[levelNumber - 1](engine);
}
