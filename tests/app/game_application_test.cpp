#include "app/game_application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/application.h"
#include "engine/sprite.h"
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

}  // namespace
