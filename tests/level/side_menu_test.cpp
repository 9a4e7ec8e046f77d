// The side menu: folding, its 0.7 s lock, the sound switch, and the pause and home popups.

#include "level/level_fixture.h"

namespace {

using SideMenu = LevelFixture;

// Where the setting button stands on a 1024 x 768 window. The folded column rests on the same
// point, so an item found here has finished folding.
constexpr engine::Vec2 kSettingPlace{944.395203f, 49.530083f};

// Follows one unfold and one fold. settingsArmed is false while the column moves, and taps on the
// menu are dropped until it is true again.
TEST_F(SideMenu, TheSettingButtonUnfoldsTheColumnAndLocksTheMenuForPointSevenSeconds) {
  start();
  HiddenObjectLevel& l = level();
  seconds(0.6);  // the fold of the build is over
  clearSounds();
  tapItem(*l.settingItem);
  EXPECT_FALSE(l.menuFolded);
  EXPECT_FALSE(l.settingsArmed);
  for (const engine::MenuItem* item : {l.levelItem, l.pauseItem, l.soundItem}) EXPECT_TRUE(item->isEnabled());
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Button Tap.wav"});

  // Well inside the lock: 0.3 s here and 0.4 s below make up the 0.7 s after which the menu must
  // answer again.
  seconds(0.3);
  clearSounds();
  tapItem(*l.settingItem);  // ignored: no sound, no movement
  tapItem(*l.pauseItem);    // ignored too, wherever it has got to
  EXPECT_TRUE(game->backend.soundCalls().empty());
  EXPECT_FALSE(l.menuFolded);
  EXPECT_EQ(l.popupBackground, nullptr);
  EXPECT_FALSE(game->director().isPaused());

  seconds(0.4);
  EXPECT_TRUE(l.settingsArmed);
  // The three items stand in one column above the setting button, sharing its x of 944.395203;
  // only their heights differ.
  EXPECT_EQ(l.levelItem->position(), (engine::Vec2{944.395203f, 119.407219f}));
  EXPECT_EQ(l.pauseItem->position(), (engine::Vec2{944.395203f, 189.284363f}));
  EXPECT_EQ(l.soundItem->position(), (engine::Vec2{944.395203f, 260.134277f}));
  EXPECT_FLOAT_EQ(l.settingItem->rotation(), 180.0f);
  EXPECT_FLOAT_EQ(l.levelItem->rotation(), 0.0f);

  // The items are disabled as soon as the fold starts, not when it ends, so they cannot be pressed
  // on their way down.
  tapItem(*l.settingItem);
  EXPECT_TRUE(l.menuFolded);
  for (const engine::MenuItem* item : {l.levelItem, l.pauseItem, l.soundItem}) EXPECT_FALSE(item->isEnabled());
  seconds(0.6);
  EXPECT_FLOAT_EQ(l.settingItem->rotation(), 0.0f);
  EXPECT_EQ(l.soundItem->position(), kSettingPlace);
}

// One press of the sound switch, from the MUSIC value the level is built with to the value,
// pictures and backend calls expected afterwards.
struct SoundSwitchCase {
  const char* name;
  int musicAtBuild;
  const char* pictureAfter;
  // The picture shown while the button is held. It is settled by MUSIC when the level is built and
  // stays put: built with music on, it is still "sound_on_btn.png" after switching off.
  const char* heldPicture;
  int musicAfter;
  // Kinds of backend calls in order. No "playEffect" is among them, so the switch makes no tap
  // sound in either direction.
  std::vector<std::string> calls;
};

class SoundSwitch : public LevelFixture, public ::testing::WithParamInterface<SoundSwitchCase> {};

TEST_P(SoundSwitch, SwapsOnlyTheNormalPictureAndSwitchesMusicAndEffects) {
  const SoundSwitchCase& c = GetParam();
  // Set before start, because the build chooses the switch's pictures from it.
  MUSIC = c.musicAtBuild;
  start();
  HiddenObjectLevel& l = level();
  unfoldSideMenu();
  clearSounds();
  tapItem(*l.soundItem);
  EXPECT_EQ(MUSIC, c.musicAfter);
  EXPECT_EQ(l.soundItem->normalImage()->fileName(), c.pictureAfter);
  EXPECT_EQ(l.soundItem->selectedImage()->fileName(), c.heldPicture);
  EXPECT_EQ(soundCallKinds(), c.calls);
  EXPECT_FALSE(l.menuFolded);
  EXPECT_TRUE(l.settingsArmed);
  if (c.musicAfter == 1) {
    // The last call is the one that starts the music, after the two resume calls.
    const auto& play = game->backend.soundCalls().back();
    EXPECT_EQ(std::filesystem::path(play.path).filename(), "BGM.mp3");
    EXPECT_TRUE(play.flag);  // looping
  } else {
    EXPECT_FALSE(game->backend.soundCalls().back().flag);  // the music's data is kept
    // With MUSIC at 0 the effects are off too: a hint and a press on the setting button, which
    // sound otherwise, must not reach the backend at all.
    clearSounds();
    tap(centreOf(*l.hintButton));
    tapItem(*l.settingItem);
    EXPECT_TRUE(game->backend.soundCalls().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Music, SoundSwitch,
    ::testing::Values(
        SoundSwitchCase{"SwitchOff", 1, "sound_off_btn.png", "sound_on_btn.png", 0, {"stopAllEffects", "stopMusic"}},
        SoundSwitchCase{"SwitchOnInALevelBuiltSilent",
                        0,
                        "sound_on_btn.png",
                        "sound_off_btn.png",
                        1,
                        {"resumeAllEffects", "resumeMusic", "playMusic"}}),
    [](const ::testing::TestParamInfo<SoundSwitchCase>& p) { return std::string(p.param.name); });

// A pause has to stop the clock, block the scene's taps and fold the menu; continue has to undo
// the first two and let the fold play out.
TEST_F(SideMenu, PauseThenContinueLeavesTheClockWhereItStoodAndTheMenuFolded) {
  start();
  HiddenObjectLevel& l = level();
  unfoldSideMenu();
  // Lets the countdown move, so that a clock reset by the pause would show up as a different text.
  seconds(2);
  const std::string clock = l.timeLabel->text();
  clearSounds();
  tapItem(*l.pauseItem);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_TRUE(game->director().isPaused());
  EXPECT_FALSE(l.isTouchEnabled());
  EXPECT_FALSE(l.settingItem->isEnabled());
  EXPECT_TRUE(l.menuFolded);
  EXPECT_FALSE(l.pauseItem->isEnabled());
  ASSERT_NE(l.popupTitle, nullptr);
  EXPECT_EQ(l.popupTitle->fileName(), "pause_label.png");
  EXPECT_EQ(l.popupBoard->fileName(), "board.png");
  EXPECT_EQ(l.popupItem1->normalImage()->fileName(), "continue_btn.png");
  // Collects the layer's children at order 50 or above. The popup's parts must come after the side
  // menu, so that they are drawn over it.
  std::vector<const engine::Node*> top;
  for (const auto& child : l.children())
    if (child->zOrder() >= 50) top.push_back(child.get());
  EXPECT_EQ(top,
            (std::vector<const engine::Node*>{l.sideMenu, l.popupBackground, l.popupBoard, l.popupMenu, l.popupTitle}));

  // Three seconds that must not count, then two taps that would cost something in play: 5 points
  // for the empty spot and one hint for the hint button.
  seconds(3);
  tap(emptySpot());
  tap(centreOf(*l.hintButton));
  EXPECT_EQ(l.timeLabel->text(), clock);
  EXPECT_EQ(l.levelScore, 0);
  EXPECT_EQ(HINTS, 3);

  clearSounds();
  tapItem(*l.popupItem1);
  EXPECT_TRUE(game->backend.soundCalls().empty());  // popup buttons are silent
  EXPECT_FALSE(game->director().isPaused());
  EXPECT_TRUE(l.isTouchEnabled());
  EXPECT_TRUE(l.settingItem->isEnabled());
  // Closing hides the popup by scaling it to zero; its nodes stay children of the layer, so
  // pointers to them remain valid.
  for (const engine::Node* node :
       std::initializer_list<const engine::Node*>{l.popupBackground, l.popupTitle, l.popupBoard, l.popupMenu}) {
    EXPECT_EQ(node->scaleX(), 0);
    EXPECT_EQ(node->scaleY(), 0);
    EXPECT_EQ(node->parent(), &l);
  }
  EXPECT_EQ(l.timeLabel->text(), clock);
  // The fold started while paused plays now.
  seconds(0.6);
  EXPECT_EQ(l.pauseItem->position(), kSettingPlace);
  // The same tap that did nothing during the pause now takes the score from 0 to -5, which shows
  // that the scene listens again.
  tap(emptySpot());
  EXPECT_EQ(l.levelScore, -5);
}

TEST_F(SideMenu, HomeThenNoGoesOnWhereTheGameStood) {
  // A window whose shape differs from 1024 x 768, so that swapping scaleX and scaleY in the
  // popup's layout would be noticed.
  start(1, 1280, 720);
  HiddenObjectLevel& l = level();
  unfoldSideMenu();
  tapItem(*l.levelItem);
  EXPECT_TRUE(game->director().isPaused());
  EXPECT_EQ(l.popupTitle->fileName(), "home_label.png");
  EXPECT_EQ(l.popupItem1->normalImage()->fileName(), "yes_btn.png");
  EXPECT_EQ(l.popupItem2->normalImage()->fileName(), "no_btn.png");
  // The buttons' height comes from a double-precision product.
  EXPECT_EQ(l.popupItem1->position(), (engine::Vec2{320 * l.scaleX, static_cast<float>(l.scaleY * 192.283722)}));
  EXPECT_EQ(l.popupItem2->position(), (engine::Vec2{688 * l.scaleX, static_cast<float>(l.scaleY * 192.283722)}));
  // The window's scale goes into the button's position but not into the button's own scale, which
  // stays 1.
  EXPECT_EQ(l.popupItem1->scaleX(), 1.0f);

  tapItem(*l.popupItem2);
  EXPECT_FALSE(game->director().isPaused());
  EXPECT_TRUE(l.isTouchEnabled());
  EXPECT_TRUE(l.settingItem->isEnabled());
  EXPECT_TRUE(l.menuFolded);
  EXPECT_EQ(l.popupMenu->scaleX(), 0);
  EXPECT_EQ(runningClass(), "LevelScene1");
}

TEST_F(SideMenu, APopupClosedOverTheCompletionBoardLeavesTheBoardLiveAndTheSceneDeaf) {
  start();
  HiddenObjectLevel& l = level();
  findAllTen();
  seconds(4);
  ASSERT_NE(l.popupBoard, nullptr);
  // Kept now because the pause popup takes over popupBoard for its own node.
  const engine::Sprite* board = l.popupBoard;
  engine::MenuItem* restart = l.popupItem2;
  unfoldSideMenu();
  EXPECT_FALSE(l.menuFolded);
  tapItem(*l.pauseItem);
  ASSERT_TRUE(game->director().isPaused());
  tapItem(*l.popupItem1);
  EXPECT_EQ(board->scaleX(), l.scaleX);  // only the pause popup's nodes were hidden
  EXPECT_TRUE(restart->isEnabled());
  EXPECT_FALSE(l.isTouchEnabled()) << "as the board left it";
  // Closing a popup must not start the countdown again when the attempt has already ended.
  EXPECT_FALSE(l.isScheduled(&HiddenObjectLevel::Timer));
  tap(emptySpot());
  // Finding ten objects gave 100. If the scene took taps again, the empty spot would bring it down
  // to 95.
  EXPECT_EQ(l.levelScore, 100);
}

TEST_F(SideMenu, AfterGameOverTheSettingButtonIsDeadButAnUnfoldedColumnStillWorks) {
  start();
  HiddenObjectLevel& l = level();
  // Has to come before the time runs out, as the setting button no longer answers afterwards.
  unfoldSideMenu();
  seconds(121);
  ASSERT_NE(l.popupBoard, nullptr);
  EXPECT_FALSE(l.settingItem->isEnabled());
  tapItem(*l.settingItem);
  // The dead button leaves the column unfolded and the menu armed, which is why the sound and
  // pause items below can still be pressed.
  EXPECT_FALSE(l.menuFolded);
  EXPECT_TRUE(l.settingsArmed);

  tapItem(*l.soundItem);
  EXPECT_EQ(MUSIC, 0);
  tapItem(*l.pauseItem);
  EXPECT_TRUE(game->director().isPaused());
  tapItem(*l.popupItem1);
  EXPECT_FALSE(game->director().isPaused());
  EXPECT_FALSE(l.settingItem->isEnabled()) << "closing the popup gives back the board as it was";
}

}  // namespace
