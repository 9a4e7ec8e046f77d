#include "game/game_application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/native_entries.h"
#include "shell/globals.h"
#include "engine/application.h"
#include "engine/label.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "level/numbered_levels.h"
#include "menu/hello_world.h"
#include "support/screen_fixture.h"

namespace {

// The application as the host sees it: a window whose view the director does not have yet.
class GameApplicationTest : public ScreenFixture {
 protected:
  engine::Application& launch() {
    open(1280, 720);
    game->director().setOpenGLView(nullptr);
    application = std::make_unique<GameApplication>(game->engine);
    engine::Application* registered = game->engine.application();
    EXPECT_NE(registered, nullptr);
    EXPECT_EQ(registered->run(), 0);
    return *registered;
  }
  void TearDown() override {
    application.reset();  // before the engine it registered with
  }

  std::unique_ptr<GameApplication> application;
};

TEST_F(GameApplicationTest, LaunchHandsTheViewToTheDirectorAndRunsTheMainMenu) {
  launch();
  EXPECT_EQ(game->director().openGLView(), &game->engine.sharedGLView());
  EXPECT_EQ(runningClass(), "HelloWorld");
  EXPECT_FALSE(game->director().isInTransition());
  // The menu measured the window the view gives it.
  EXPECT_EQ(runningAs<HelloWorld>()->winSize, (engine::Size{1280, 720}));
}

// A press on play waits 0.3 s for the change to level selection: the wait stands still in the background.
TEST_F(GameApplicationTest, BackgroundStopsTimeAndMusicUntilTheForeground) {
  for (const int music : {1, 0}) {
    SCOPED_TRACE("MUSIC " + std::to_string(music));
    MUSIC = music;
    engine::Application& app = launch();
    tapOn(*runningAs<HelloWorld>()->playButton);
    clearSounds();

    app.applicationDidEnterBackground();
    EXPECT_TRUE(game->director().isPaused());
    EXPECT_EQ(soundCalls(), std::vector<std::string>{"pauseMusic"});
    seconds(2);
    EXPECT_EQ(runningClass(), "HelloWorld");
    EXPECT_EQ(incomingClass(), "");

    clearSounds();
    app.applicationWillEnterForeground();
    EXPECT_FALSE(game->director().isPaused());
    EXPECT_EQ(soundCalls(), std::vector<std::string>{"resumeMusic"});
    seconds(0.4);
    EXPECT_EQ(incomingClass(), "LevelScene");
    application.reset();
  }
}

enum class OpenPopup { Pause, LeaveLevel, None };
enum class Return { Foreground, ForegroundAndNewSurface };

struct ReturnCase {
  const char* name;
  OpenPopup popup;
  Return way;
};

class ComingBack : public GameApplicationTest, public ::testing::WithParamInterface<ReturnCase> {};

// The background pauses what was running and the foreground resumes that, and nothing more: a popup's pause
// outlasts the trip, so the clock cannot run on behind a popup that says the game stands still.
TEST_P(ComingBack, ResumesOnlyWhatTheBackgroundPaused) {
  const ReturnCase& c = GetParam();
  engine::Application& app = launch();
  game->director().replaceScene(buildLevelScene(game->engine, 1), 0);
  seconds(0.1);
  HiddenObjectLevel* level = runningAs<HiddenObjectLevel>();
  ASSERT_NE(level, nullptr);
  tapOn(*level->settingItem);
  seconds(0.75);
  if (c.popup == OpenPopup::Pause) tapOn(*level->pauseItem);
  if (c.popup == OpenPopup::LeaveLevel) tapOn(*level->levelItem);
  const bool popupOpen = c.popup != OpenPopup::None;
  ASSERT_EQ(game->director().isPaused(), popupOpen);
  const int secondsLeft = level->secondsLeft;
  const std::string clock = level->timeLabel->text();
  clearSounds();

  app.applicationDidEnterBackground();
  seconds(3);
  app.applicationWillEnterForeground();
  if (c.way == Return::ForegroundAndNewSurface) {
    installGameEngine(&game->engine);
    nativeInit(800, 480);
    installGameEngine(nullptr);
  }
  // The music does what it did before: the popups never stopped it.
  EXPECT_EQ(soundCalls(), (std::vector<std::string>{"pauseMusic", "resumeMusic"}));
  EXPECT_EQ(runningAs<HiddenObjectLevel>(), level);
  seconds(2);
  EXPECT_EQ(game->director().isPaused(), popupOpen);
  if (!popupOpen) {
    EXPECT_EQ(level->secondsLeft, secondsLeft - 2);
    return;
  }
  EXPECT_EQ(level->secondsLeft, secondsLeft);
  EXPECT_EQ(level->timeLabel->text(), clock);
  EXPECT_EQ(level->popupBackground->scaleX(), level->scaleX) << "the popup is still up";

  // Closed, the game goes on from where it stood.
  tapOn(c.popup == OpenPopup::Pause ? *level->popupItem1 : *level->popupItem2);
  EXPECT_FALSE(game->director().isPaused());
  EXPECT_EQ(level->popupBackground->scaleX(), 0);
  EXPECT_EQ(level->secondsLeft, secondsLeft);
  seconds(2);
  EXPECT_EQ(level->secondsLeft, secondsLeft - 2);
}

INSTANTIATE_TEST_SUITE_P(
    Popups, ComingBack,
    ::testing::Values(ReturnCase{"PausePopup", OpenPopup::Pause, Return::Foreground},
                      ReturnCase{"PausePopupNewSurface", OpenPopup::Pause, Return::ForegroundAndNewSurface},
                      ReturnCase{"LeaveLevelPopup", OpenPopup::LeaveLevel, Return::Foreground},
                      ReturnCase{"LeaveLevelPopupNewSurface", OpenPopup::LeaveLevel, Return::ForegroundAndNewSurface},
                      ReturnCase{"NoPopup", OpenPopup::None, Return::Foreground},
                      ReturnCase{"NoPopupNewSurface", OpenPopup::None, Return::ForegroundAndNewSurface}),
    [](const ::testing::TestParamInfo<ReturnCase>& p) { return std::string(p.param.name); });

}  // namespace
