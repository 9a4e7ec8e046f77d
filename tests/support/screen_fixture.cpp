/*
 * Builds the fixture's game and works out where its taps land.
 */
#include "support/screen_fixture.h"

#include "game/game_screens.h"

void ScreenFixture::open(float width, float height) {
  registerGameScreens();
  // The new game is complete before the assignment destroys the old one.
  game = std::make_unique<testing_support::HeadlessGame>(
      testing_support::GameDefinition{.width = width, .height = height});
}

engine::Vec2 ScreenFixture::centreOf(const engine::Node& node) {
  const engine::Rect box = node.boundingBox();
  return {(box.minX + box.maxX) * 0.5f, (box.minY + box.maxY) * 0.5f};
}
