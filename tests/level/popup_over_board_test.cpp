// A pause or leave-level popup opened from the side menu over a completion or game-over board: it lies whole
// above the board and alone takes taps; closed, it leaves the board as it was.

#include <algorithm>

#include "level/level_fixture.h"

namespace {

// Live: enabled, in an enabled menu, and the topmost menu item at its own place.
bool isLive(const engine::Node& scene, const engine::MenuItem* item) {
  const engine::MenuItem* top = nullptr;
  std::vector<const engine::Node*> pending{&scene};
  std::vector<const engine::Menu*> menus;
  while (!pending.empty()) {
    const engine::Node* node = pending.back();
    pending.pop_back();
    if (const auto* menu = dynamic_cast<const engine::Menu*>(node)) menus.push_back(menu);
    for (auto it = node->children().rbegin(); it != node->children().rend(); ++it) pending.push_back(it->get());
  }
  // Menus drawn later are asked first, as the touch dispatcher does.
  for (auto it = menus.rbegin(); it != menus.rend() && !top; ++it) top = (*it)->itemAt(item->position());
  return top == item;
}

enum class Board { Completion, GameOver };
enum class Popup { Pause, LeaveLevel };
enum class Close { Continue, No, Yes };

struct PopupOverBoardCase {
  const char* name;
  Board board;
  Popup popup;
  Close close;
};

class PopupOverBoard : public LevelFixture, public ::testing::WithParamInterface<PopupOverBoardCase> {};

TEST_P(PopupOverBoard, LiesWholeAboveTheBoardAndClosingGivesTheBoardBack) {
  const PopupOverBoardCase& c = GetParam();
  start();
  HiddenObjectLevel& l = level();
  // The side menu is reachable over the game-over board only when it was unfolded before the time ran out.
  if (c.board == Board::GameOver) unfoldSideMenu();
  showBoard(c.board == Board::Completion);
  ASSERT_NE(l.popupMenu, nullptr);
  if (c.board == Board::Completion) unfoldSideMenu();
  const std::vector<const engine::Node*> boardNodes{l.popupBackground, l.popupBoard, l.boardScoreLabel, l.popupMenu};
  std::vector<engine::MenuItem*> boardButtons;
  for (const auto& child : l.popupMenu->children()) boardButtons.push_back(static_cast<engine::MenuItem*>(child.get()));
  const bool settingEnabled = l.settingItem->isEnabled();
  const engine::Node& scene = *game->director().runningScene();
  for (const engine::MenuItem* button : boardButtons) ASSERT_TRUE(isLive(scene, button)) << button->name();

  tapItem(c.popup == Popup::Pause ? *l.pauseItem : *l.levelItem);
  ASSERT_TRUE(game->director().isPaused());
  const std::vector<const engine::Node*> popupNodes{l.popupBackground, l.popupBoard, l.popupMenu, l.popupTitle};
  // Drawn in the order of the layer's children: every part of the popup after every part of the board.
  std::size_t lastOfBoard = 0, firstOfPopup = l.children().size();
  for (std::size_t i = 0; i < l.children().size(); ++i) {
    const engine::Node* child = l.children()[i].get();
    if (std::count(boardNodes.begin(), boardNodes.end(), child)) lastOfBoard = std::max(lastOfBoard, i);
    if (std::count(popupNodes.begin(), popupNodes.end(), child)) firstOfPopup = std::min(firstOfPopup, i);
  }
  EXPECT_LT(lastOfBoard, firstOfPopup);
  for (const engine::MenuItem* button : boardButtons) EXPECT_FALSE(isLive(scene, button)) << button->name();
  engine::MenuItem* popupButtons[] = {l.popupItem1, c.popup == Popup::LeaveLevel ? l.popupItem2 : nullptr};
  for (const engine::MenuItem* button : popupButtons) {
    if (!button) continue;
    EXPECT_TRUE(isLive(scene, button)) << button->name();
  }

  // The board's buttons lie partly under the popup's: a press on the popup's button is the popup's alone.
  switch (c.close) {
    case Close::Continue:
      tapItem(*l.popupItem1);
      break;
    case Close::No:
      tapItem(*l.popupItem2);
      break;
    case Close::Yes:
      tapItem(*l.popupItem1);
      break;
  }
  if (c.close == Close::Yes) {
    seconds(1.1);
    EXPECT_EQ(runningClass(), "LevelScene");
    return;
  }
  EXPECT_FALSE(game->director().isPaused());
  seconds(1.1);
  ASSERT_EQ(runningClass(), "LevelScene1");
  for (const engine::Node* node : popupNodes) EXPECT_EQ(node->scaleX(), 0);
  for (const engine::Node* node : boardNodes) {
    EXPECT_NE(node->scaleX(), 0);
    EXPECT_TRUE(node->isShownInWorld());
  }
  for (const engine::MenuItem* button : boardButtons) EXPECT_TRUE(isLive(scene, button)) << button->name();
  // The board took the scene's taps away, and the game-over board the setting button: both stay so.
  EXPECT_FALSE(l.isTouchEnabled());
  EXPECT_EQ(l.settingItem->isEnabled(), settingEnabled);
  const int score = l.levelScore;
  clearSounds();
  tap(emptySpot());
  EXPECT_EQ(l.levelScore, score);
  EXPECT_TRUE(effectsPlayed().empty());

  tapItem(*boardButtons[1]);  // restart
  seconds(1.1);
  EXPECT_EQ(runningClass(), "LevelScene1");
  EXPECT_NE(runningLevel(), &l) << "a fresh attempt";
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PopupOverBoard,
    ::testing::Values(PopupOverBoardCase{"CompletionPauseContinue", Board::Completion, Popup::Pause, Close::Continue},
                      PopupOverBoardCase{"CompletionLeaveNo", Board::Completion, Popup::LeaveLevel, Close::No},
                      PopupOverBoardCase{"CompletionLeaveYes", Board::Completion, Popup::LeaveLevel, Close::Yes},
                      PopupOverBoardCase{"GameOverPauseContinue", Board::GameOver, Popup::Pause, Close::Continue},
                      PopupOverBoardCase{"GameOverLeaveNo", Board::GameOver, Popup::LeaveLevel, Close::No},
                      PopupOverBoardCase{"GameOverLeaveYes", Board::GameOver, Popup::LeaveLevel, Close::Yes}),
    [](const ::testing::TestParamInfo<PopupOverBoardCase>& p) { return std::string(p.param.name); });

}  // namespace
