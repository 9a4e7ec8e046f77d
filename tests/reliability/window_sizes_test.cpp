// Every screen on the eight windows: built, played along its main paths, and laid out by the placement rule.

#include "reliability/window_fixture.h"

#include "levelselect/level_selection.h"
#include "menu/hello_world.h"

namespace {

TEST_P(WindowSizes, TheMainMenuIsPlacedByTheRuleAndPlays) {
  game->director().runWithScene(HelloWorld::scene(*game));
  const HelloWorld* menu = runningScreen<HelloWorld>();
  ASSERT_NE(menu, nullptr);
  expectPlaced(menu->playButton, 693.745422, 255.108292);
  expectPlaced(menu->title, 592.901855, 530.644714);
  expectPlaced(menu->moreGamesButton, 657, 100);
  ScreenTour(*game).mainMenu();
  EXPECT_FALSE(game->director().hasEnded());
}

TEST_P(WindowSizes, LevelSelectionIsPlacedByTheRuleAndPlays) {
  game->director().runWithScene(LevelScene::scene(*game));
  const LevelScene* select = runningScreen<LevelScene>();
  ASSERT_NE(select, nullptr);
  expectPlaced(select->backButton, 84.630775, 610.492737);
  expectPlaced(select->nextButton, 873.383179, 345.00824);
  expectPlaced(select->levelButtons[0], 526.915771, 333.010773);
  ScreenTour(*game).levelSelection();
  EXPECT_NE(game->director().runningScene(), nullptr);
}

// One level a window, a different one on each; the soak plays all nine on all of them.
TEST_P(WindowSizes, ALevelIsPlacedByTheRuleAndPlaysToBothBoards) {
  placeLevel(static_cast<int>(windowIndex() % 9) + 1, true);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSizes, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& param) {
                           return std::to_string(static_cast<int>(param.param.width)) + "x" +
                                  std::to_string(static_cast<int>(param.param.height));
                         });

}  // namespace
