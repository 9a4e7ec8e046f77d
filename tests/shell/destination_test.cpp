#include "shell/destination.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/game_screens.h"
#include "engine/scene.h"
#include "support/screen_fixture.h"

namespace {

using Destinations = ScreenFixture;

// What each screen asks for is what the game registered: a slip in the table would send a button to the wrong
// screen or to none.
TEST_F(Destinations, EachLeadsToTheScreenTheGameRegisteredForIt) {
  struct Case {
    Destination destination;
    int levelNumber;
    std::string screen;
  };
  const Case cases[] = {
      {Destination::MainMenu, 0, "HelloWorld"}, {Destination::LevelSelection, 0, "LevelScene"},
      {Destination::Level, 1, "LevelScene1"},   {Destination::Level, 5, "LevelScene5"},
      {Destination::Level, 9, "LevelScene9"},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    std::unique_ptr<engine::Scene> scene = buildDestination(game->engine, c.destination, c.levelNumber);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className(), c.screen);
  }
}

TEST_F(Destinations, ALevelTheGameDoesNotHaveBuildsNothing) {
  open();
  for (int levelNumber : {0, 10, -1}) {
    SCOPED_TRACE(levelNumber);
    EXPECT_EQ(buildDestination(game->engine, Destination::Level, levelNumber), nullptr);
  }
}

std::unique_ptr<engine::Scene> emptyScene(engine::Engine& engine, int) { return engine::Scene::create(engine); }

// A builder set later replaces the one before, and registering the game's screens again puts them back.
TEST_F(Destinations, ASecondBuilderReplacesTheFirstUntilTheGameRegistersAgain) {
  open();
  setDestinationBuilder(Destination::MainMenu, &emptyScene);
  EXPECT_EQ(buildDestination(game->engine, Destination::MainMenu)->className(), "Scene");
  registerGameScreens();
  EXPECT_EQ(buildDestination(game->engine, Destination::MainMenu)->className(), "HelloWorld");
}

}  // namespace
