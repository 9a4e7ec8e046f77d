// The completion and game-over boards: when they come, what they show, and how the two meet.

#include <algorithm>

#include "level/level_fixture.h"

namespace {

using LevelEnd = LevelFixture;

// Lists the picture files of all sprites with this node name, in child order. The level's fields
// point only to the latest board, so a search through the children is needed to see an earlier one
// that is still there.
std::vector<std::string> spritesNamed(const HiddenObjectLevel& l, const std::string& name) {
  std::vector<std::string> files;
  for (const auto& child : l.children())
    if (child->name() == name && child->typeName() == "Sprite")
      files.push_back(static_cast<const engine::Sprite&>(*child).fileName());
  return files;
}

// Live: enabled, and its menu hands it a touch at its own place.
bool isLive(const engine::MenuItem* item) {
  // The cast relies on the item being a direct child of a menu, which holds for the side menu's
  // items and the board buttons.
  const auto* menu = static_cast<const engine::Menu*>(item->parent());
  // Asking the menu also catches an enabled item hidden by another one in the same menu. Other
  // menus lying above it are not considered.
  return item->isEnabled() && menu->itemAt(item->position()) == item;
}

TEST_F(LevelEnd, TheCompletionBoardShowsTheScoreReachedWithMissesDuringTheWait) {
  start();
  findAllTen();
  // The last find has been made but the board is still to come, so misses count: 100 - 5 - 5 = 90.
  // The board must read the score when it is built.
  tap(emptySpot());
  tap(emptySpot());
  HiddenObjectLevel& l = level();
  EXPECT_EQ(l.popupBoard, nullptr);
  clearSounds();
  // Just over the 3.9 s between a find and its completion check.
  seconds(4);
  ASSERT_NE(l.popupBoard, nullptr);
  EXPECT_EQ(l.popupBoard->fileName(), "level_complete_board.png");
  EXPECT_EQ(l.boardScoreLabel->text(), "90");
  EXPECT_EQ(l.boardScoreLabel->color(), (engine::Color3B{0, 0, 0}));
  EXPECT_EQ(l.boardScoreLabel->fontSize(), 40);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Level_Finish.mp3"});
  EXPECT_FALSE(l.isScheduled(&HiddenObjectLevel::Timer));
  EXPECT_FALSE(l.isTouchEnabled());
  EXPECT_FALSE(game->director().isPaused());
  // Unlike the game-over board, the completion board leaves the setting button enabled. The
  // director keeps running as well; only the timer and the scene's touches are stopped.
  EXPECT_TRUE(l.settingItem->isEnabled());

  // The clock keeps its last text, and taps on the scene no longer count.
  const std::string clock = l.timeLabel->text();
  // Two ticks would fall into this time if the timer were still running, so an unchanged text
  // proves it has stopped.
  seconds(2);
  tap(emptySpot());
  EXPECT_EQ(l.timeLabel->text(), clock);
  EXPECT_EQ(l.levelScore, 90);
  EXPECT_EQ(l.boardScoreLabel->text(), "90");
}

TEST_F(LevelEnd, TheBoardComesWhenTheFirstOfTheLastTwoFindsAskedForIt) {
  start();
  findFirstFive();
  for (int k = 6; k <= 8; ++k) tapObject(k);
  seconds(4);  // their checks have run and found the level unfinished
  HiddenObjectLevel& l = level();
  ASSERT_EQ(l.popupBoard, nullptr);
  // The touch is handled in the frame after the current one, so that frame is the origin for the
  // counts below.
  const std::uint64_t ninth = game->director().frameNumber() + 1;
  tapObject(9);
  // Stops one frame short, so that the tenth find falls on frame ninth + 60.
  stepToFrame(ninth + 59);
  tapObject(10);  // one second after the ninth
  // 3.9 s is 234 frames, so this is the last frame before the ninth find's check. That check finds
  // all ten objects done and builds the board; the tenth find's own check would come only at ninth
  // + 294.
  stepToFrame(ninth + 233);
  EXPECT_EQ(l.popupBoard, nullptr);
  frames(1);  // 3.9 s after the ninth find, 2.9 s after the tenth
  ASSERT_NE(l.popupBoard, nullptr);
  EXPECT_EQ(l.popupBoard->fileName(), "level_complete_board.png");
}

TEST_F(LevelEnd, AnEarlyCheckDoesNothing) {
  start();
  findFirstFive();
  tapObject(6);
  // The check asked for by object 6 has run by now and found one of the second five instead of
  // five. It must leave the touches and the timer alone so that play can go on.
  seconds(4);
  EXPECT_EQ(level().popupBoard, nullptr);
  EXPECT_TRUE(level().isTouchEnabled());
  EXPECT_TRUE(level().isScheduled(&HiddenObjectLevel::Timer));
}

TEST_F(LevelEnd, TheGameOverBoardShowsANegativeScoreWithItsSign) {
  start();
  for (int i = 0; i < 3; ++i) tap(emptySpot());
  // The clock needs 120 s to reach zero, and the board follows one second later.
  seconds(121);
  HiddenObjectLevel& l = level();
  ASSERT_NE(l.popupBoard, nullptr);
  EXPECT_EQ(l.popupBoard->fileName(), "game_over_board.png");
  EXPECT_EQ(l.boardScoreLabel->text(), "-15");
  EXPECT_FALSE(l.settingItem->isEnabled());
  EXPECT_FALSE(l.isTouchEnabled());
  EXPECT_FALSE(l.isScheduled(&HiddenObjectLevel::Timer));
  EXPECT_EQ(game->countLogLines("faluse no objects found"), 3);
  // This board has two buttons, so in a fresh level the third field stays null.
  EXPECT_EQ(l.popupItem3, nullptr);
}

struct BoardCase {
  const char* name;
  float width;
  float height;
  bool completion;
};

class BoardLayout : public LevelFixture, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(BoardLayout, ButtonsKeepTheirOwnSizeWhileTheirPlacesFollowTheDesignSpace) {
  const BoardCase c = GetParam();
  start(1, c.width, c.height);
  showBoard(c.completion);
  const HiddenObjectLevel& l = level();
  // One factor serves both axes below because the windows used are 4 to 3: 1024 by 768 gives 1 and
  // 1, 2048 by 1536 gives 2 and 2. A window of another shape would need the vertical scale for y.
  const float s = l.scaleX;
  ASSERT_NE(l.popupMenu, nullptr);
  EXPECT_EQ(l.popupBackground->fileName(), "popup_bg.png");
  EXPECT_EQ(l.popupBackground->position(), (engine::Vec2{c.width * 0.5f, c.height * 0.5f}));
  EXPECT_EQ(l.popupBackground->scaleX(), s);
  EXPECT_EQ(l.popupBoard->scaleY(), l.scaleY);
  EXPECT_EQ(l.boardScoreLabel->scaleX(), s);

  // What one button should look like, with its place in design units so that one table serves both
  // windows.
  struct Expected {
    const engine::MenuItem* item;
    const char* picture;
    engine::Vec2 design;
  };
  std::vector<Expected> buttons;
  if (c.completion) {
    EXPECT_EQ(l.popupBoard->position(), (engine::Vec2{512 * s, 447 * s}));
    EXPECT_EQ(l.boardScoreLabel->position(), (engine::Vec2{544 * s, 418 * s}));
    buttons = {{l.popupItem1, "level_complete_home_btn.png", {263, 228}},
               {l.popupItem2, "level_complete_restart_btn.png", {771, 229}},
               {l.popupItem3, "level_complete_continue_btn.png", {517, 230}}};
  } else {
    EXPECT_EQ(l.popupBoard->position(), (engine::Vec2{512 * s, 449 * s}));
    EXPECT_EQ(l.boardScoreLabel->position(), (engine::Vec2{530 * s, 419 * s}));
    buttons = {{l.popupItem1, "game_over_home_btn.png", {348, 230}},
               {l.popupItem2, "game_over_restar_btn.png", {673, 228}}};
  }
  // Stops the test on a wrong count, since the loop below indexes the menu's children by the
  // length of this table.
  ASSERT_EQ(l.popupMenu->children().size(), buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(buttons[i].picture);
    const engine::MenuItem* item = buttons[i].item;
    EXPECT_EQ(l.popupMenu->children()[i].get(), item);
    EXPECT_EQ(item->normalImage()->fileName(), buttons[i].picture);
    EXPECT_EQ(item->position(), (engine::Vec2{buttons[i].design.x * s, buttons[i].design.y * s}));
    // Only the place is scaled. In the 2048 window the completion's first button moves from (263,
    // 228) to (526, 456), yet its scale stays 1.
    EXPECT_EQ(item->scaleX(), 1.0f);
    EXPECT_EQ(item->scaleY(), 1.0f);
  }

  // Drawing order above the scene: side menu, backdrop, then the board's own parts.
  std::vector<const engine::Node*> top;
  // The side menu sits at 50 and the board's parts are at or above it, while objects and score
  // labels are at 2, so this leaves out the scene.
  for (const auto& child : l.children())
    if (child->zOrder() >= 50) top.push_back(child.get());
  // The two boards order their last parts differently: the completion has the score label below
  // its menu, the game-over board has it above.
  const std::vector<const engine::Node*> expected =
      c.completion ? std::vector<const engine::Node*>{l.sideMenu, l.popupBackground, l.popupBoard, l.boardScoreLabel,
                                                      l.popupMenu}
                   : std::vector<const engine::Node*>{l.sideMenu, l.popupBackground, l.popupBoard, l.popupMenu,
                                                      l.boardScoreLabel};
  EXPECT_EQ(top, expected);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardLayout,
                         ::testing::Values(BoardCase{"CompletionOn1024", 1024, 768, true},
                                           BoardCase{"CompletionOn2048", 2048, 1536, true},
                                           BoardCase{"GameOverOn1024", 1024, 768, false},
                                           BoardCase{"GameOverOn2048", 2048, 1536, false}),
                         [](const ::testing::TestParamInfo<BoardCase>& p) { return std::string(p.param.name); });

struct BothBoardsCase {
  const char* name;
  std::uint64_t tenthFindFrame;  // the clock reaches zero on frame 7200; the game-over board comes on 7260
  const char* firstBoard;
  const char* laterBoard;
};

class BothBoards : public LevelFixture, public ::testing::WithParamInterface<BothBoardsCase> {};

TEST_P(BothBoards, AreBuiltWhenTheClockRunsOutAroundTheLastFind) {
  const BothBoardsCase c = GetParam();
  start();
  findFirstFive();
  for (int k = 6; k <= 9; ++k) tapObject(k);
  HiddenObjectLevel& l = level();
  // The touch is handled one frame later, which puts the find exactly on the frame given in the
  // case.
  stepToFrame(c.tenthFindFrame - 1);
  tapObject(10);
  std::vector<const engine::MenuItem*> firstButtons;
  while (!l.popupBoard) frames(1);
  EXPECT_EQ(l.popupBoard->fileName(), c.firstBoard);
  // The buttons are noted down now because the second board will point popupMenu at its own menu,
  // and the first one could no longer be reached through the field.
  for (const auto& child : l.popupMenu->children()) firstButtons.push_back(static_cast<engine::MenuItem*>(child.get()));
  // 72 frames, enough for the later board in both cases, which comes 54 or 26 frames after the
  // first.
  seconds(1.2);

  EXPECT_EQ(l.popupBoard->fileName(), c.laterBoard);
  // The second board is laid over the first without removing it, so both boards and both backdrops
  // remain as children.
  EXPECT_EQ(spritesNamed(l, "popupBoard").size(), 2u);
  EXPECT_EQ(spritesNamed(l, "popupBackground").size(), 2u);
  const std::vector<std::string> effects = effectsPlayed();
  // The sound list was not cleared, so this covers the whole run: the completion sound plays once
  // whichever board comes first.
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "Level_Finish.mp3"), 1);
  EXPECT_FALSE(l.isScheduled(&HiddenObjectLevel::Timer));
  EXPECT_FALSE(l.isScheduled(&HiddenObjectLevel::GameOver));
  // The game-over board disables the button, and a completion board that follows must not enable
  // it again.
  EXPECT_FALSE(l.settingItem->isEnabled());
  EXPECT_FALSE(l.isTouchEnabled());
  // The first board's buttons still answer under the second board, so a press can still arrive
  // from either one.
  for (const engine::MenuItem* item : firstButtons) EXPECT_TRUE(isLive(item)) << item->name();
  for (const auto& child : l.popupMenu->children())
    EXPECT_TRUE(isLive(static_cast<engine::MenuItem*>(child.get()))) << child->name();
  // The game-over board sets no third button: after it, the field still holds the completion's continue.
  ASSERT_NE(l.popupItem3, nullptr);
  EXPECT_EQ(l.popupItem3->normalImage()->fileName(), "level_complete_continue_btn.png");
}

// A completion check runs 234 frames after its find. From 7080 that is 7314, after the game-over
// board at 7260; from 7000 it is 7234, before it. In the second case the clock had already asked
// for the game-over board on 7200, and stopping the timer does not withdraw that request.
INSTANTIATE_TEST_SUITE_P(
    Orders, BothBoards,
    ::testing::Values(BothBoardsCase{"GameOverFirst", 7080, "game_over_board.png", "level_complete_board.png"},
                      BothBoardsCase{"CompletionFirst", 7000, "level_complete_board.png", "game_over_board.png"}),
    [](const ::testing::TestParamInfo<BothBoardsCase>& p) { return std::string(p.param.name); });

}  // namespace
