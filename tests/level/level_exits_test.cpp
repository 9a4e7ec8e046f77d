// Leaving a level: the board buttons, the home popup's yes, and the back key.

#include "level/level_fixture.h"
#include "levelselect/level_selection.h"

namespace {

using LevelExits = LevelFixture;

// One way out of a board: which board to show, which of its buttons to press, and the scene class
// expected to run once the fade is over.
struct BoardButtonCase {
  // Becomes part of the generated test's name, so it must differ from the other cases and hold no
  // spaces or punctuation.
  const char* name;
  bool completion;
  int button;  // popupItem1, 2 or 3
  const char* leadsTo;
};

class BoardButton : public LevelFixture, public ::testing::WithParamInterface<BoardButtonCase> {};

// Four is used as the level so that a restart must lead to "LevelScene4": coming back to a default
// first level would fail the case.
TEST_P(BoardButton, LeavesThroughAOneSecondFadeWithoutASound) {
  const BoardButtonCase& c = GetParam();
  start(4);
  showBoard(c.completion);
  const HiddenObjectLevel& l = level();
  // Read after showBoard, because the popupItem fields point at the buttons of the board or popup
  // opened last. Just the chosen entry is dereferenced, so the game-over cases, which use buttons
  // 1 and 2, never touch popupItem3.
  engine::MenuItem* items[] = {l.popupItem1, l.popupItem2, l.popupItem3};
  // Drops the sounds of playing the attempt, so that whatever is left comes from the tap on the
  // button.
  clearSounds();
  tapItem(*items[c.button - 1]);
  EXPECT_TRUE(effectsPlayed().empty());
  frames(1);
  EXPECT_TRUE(game->director().isInTransition());
  // Just over the one-second fade, so a noticeably longer one would still be in transition here.
  seconds(1.05);
  EXPECT_FALSE(game->director().isInTransition());
  EXPECT_EQ(runningClass(), c.leadsTo);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardButton,
                         ::testing::Values(BoardButtonCase{"CompletionHome", true, 1, "HelloWorld"},
                                           BoardButtonCase{"CompletionRestart", true, 2, "LevelScene4"},
                                           BoardButtonCase{"CompletionContinue", true, 3, "LevelScene"},
                                           BoardButtonCase{"GameOverHome", false, 1, "HelloWorld"},
                                           BoardButtonCase{"GameOverRestart", false, 2, "LevelScene4"}),
                         [](const ::testing::TestParamInfo<BoardButtonCase>& p) { return std::string(p.param.name); });

// HINTS is a global that outlives the scene, so the restart has to reset it as well as build a new
// level layer.
TEST_F(LevelExits, ARestartStartsAFreshAttemptWithThreeHints) {
  start(2);
  // Three taps on the hint button bring HINTS from 3 to 0; the assertion after it makes sure there
  // is something to give back.
  for (int i = 0; i < 3; ++i) tap(centreOf(*level().hintButton));
  ASSERT_EQ(HINTS, 0);
  // Long enough for the clock to run out and the game-over board to be built, whose popupItem2 is
  // restart.
  seconds(121);
  tapItem(*level().popupItem2);
  seconds(1.1);
  ASSERT_EQ(runningClass(), "LevelScene2");
  EXPECT_EQ(HINTS, 3);
  EXPECT_EQ(level().hintsLabel->text(), "3");
  // The new scene's countdown runs from the start of the fade.
  EXPECT_GE(level().secondsLeft, 119);
  EXPECT_EQ(level().objectState, (std::array<int, 10>{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}));
  EXPECT_EQ(level().levelScore, 0);
  EXPECT_TRUE(level().isTouchEnabled());
}

// The yes button has to resume the director as well as start the fade, so the pause is checked
// right after the tap and the new scene once the fade has had time to finish.
TEST_F(LevelExits, HomeThenYesResumesAndFadesToLevelSelection) {
  start();
  const HiddenObjectLevel& l = level();
  // The home item is disabled while the column is folded, so the menu has to be opened first.
  unfoldSideMenu();
  tapItem(*l.levelItem);
  ASSERT_TRUE(game->director().isPaused());
  tapItem(*l.popupItem1);
  EXPECT_FALSE(game->director().isPaused());
  seconds(1.1);
  EXPECT_EQ(runningClass(), "LevelScene");
}

// What is on screen when the back key is pressed; the test brings each state about through the
// same taps a player would make.
struct BackKeyCase {
  const char* name;
  enum class Shown { Play, Board, PausePopup, HomePopup } shown;
};

class BackKey : public LevelFixture, public ::testing::WithParamInterface<BackKeyCase> {};

// Two of the four states have the director paused, so the key has to work without the game clock
// running and must not leave the pause behind for the next scene.
TEST_P(BackKey, GoesToLevelSelectionAtOnceWhateverIsShown) {
  start();
  const HiddenObjectLevel& l = level();
  switch (GetParam().shown) {
    case BackKeyCase::Shown::Play:
      break;
    case BackKeyCase::Shown::Board:
      seconds(121);
      break;
    case BackKeyCase::Shown::PausePopup:
      unfoldSideMenu();
      tapItem(*l.pauseItem);
      break;
    case BackKeyCase::Shown::HomePopup:
      unfoldSideMenu();
      tapItem(*l.levelItem);
      break;
  }
  game->back();
  // The pause must be gone after one frame, and the selection must be running after the second
  // with no transition: a direct change of scene, unlike the fade of the buttons.
  frames(1);
  EXPECT_FALSE(game->director().isPaused());
  frames(1);
  EXPECT_FALSE(game->director().isInTransition());
  EXPECT_EQ(runningClass(), "LevelScene");
}

INSTANTIATE_TEST_SUITE_P(Shown, BackKey,
                         ::testing::Values(BackKeyCase{"DuringPlay", BackKeyCase::Shown::Play},
                                           BackKeyCase{"OnABoard", BackKeyCase::Shown::Board},
                                           BackKeyCase{"WithThePausePopup", BackKeyCase::Shown::PausePopup},
                                           BackKeyCase{"WithTheHomePopup", BackKeyCase::Shown::HomePopup}),
                         [](const ::testing::TestParamInfo<BackKeyCase>& p) { return std::string(p.param.name); });

// A popup opened from the side menu over the completion board covers the board: the board's buttons wait
// under it, and leave once it is closed.
TEST_F(LevelExits, ABoardButtonUnderAPausePopupWaitsForThePopupToClose) {
  start();
  findAllTen();
  seconds(4);
  const HiddenObjectLevel& l = level();
  // Kept before the popup opens, since the popup puts its own button into popupItem1; from then on
  // the field and this pointer name different items.
  engine::MenuItem* home = l.popupItem1;
  unfoldSideMenu();
  tapItem(*l.pauseItem);
  ASSERT_TRUE(game->director().isPaused());
  // The popup is on top and the game is paused, so this tap must not start a fade. The wait after
  // it is long enough for one to have finished, had it begun.
  tapItem(*home);
  seconds(1.1);
  EXPECT_EQ(runningClass(), "LevelScene1");
  EXPECT_TRUE(game->director().isPaused());
  // Here popupItem1 is the popup's continue button. Once it has closed the popup, the same home
  // button that was dead above has to work.
  tapItem(*l.popupItem1);
  tapItem(*home);
  seconds(1.1);
  EXPECT_EQ(runningClass(), "HelloWorld");
}

// One attempt from start to finish: findAll picks the completion board or the game-over board, and
// button counts from 1 as in BoardButtonCase.
struct AttemptCase {
  const char* name;
  bool findAll;
  int button;
  const char* leadsTo;
};

class WholeAttempt : public LevelFixture, public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(WholeAttempt, PlaysFromLevelSelectionToABoardAndOut) {
  const AttemptCase& c = GetParam();
  // Needed for the window and the game it opens; the level it runs is replaced at once by the
  // selection screen.
  start();
  game->director().runWithScene(LevelScene::scene(game->engine));
  auto* selection = runningAs<LevelScene>();
  ASSERT_NE(selection, nullptr);
  // The selection opens with level 1 in the centre, so its button can be tapped without paging.
  tap(centreOf(*selection->levelButtons[0]));
  seconds(1.1);
  ASSERT_EQ(runningClass(), "LevelScene1");
  showBoard(c.findAll);
  engine::MenuItem* items[] = {level().popupItem1, level().popupItem2, level().popupItem3};
  tapItem(*items[c.button - 1]);
  seconds(1.1);
  EXPECT_EQ(runningClass(), c.leadsTo);
}

INSTANTIATE_TEST_SUITE_P(Attempts, WholeAttempt,
                         ::testing::Values(AttemptCase{"CompletedThenContinue", true, 3, "LevelScene"},
                                           AttemptCase{"TimeUpThenHome", false, 1, "HelloWorld"}),
                         [](const ::testing::TestParamInfo<AttemptCase>& p) { return std::string(p.param.name); });

}  // namespace
