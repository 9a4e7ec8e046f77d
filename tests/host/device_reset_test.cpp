// A render device reset loses every texture: the program makes the surface again through native-init, the game
// re-creates every texture, and the running scene goes on as it was.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "host/desktop/window_events.h"
#include "host/session/game_session.h"
#include "support/headless_game.h"
#include "support/sdl_window_fixture.h"

namespace {

// Runs a real game session against an SDL window and injects reset events through SDL's queue, so
// a reset travels from WindowEvents through the session to the backend's textures. SetUp builds
// the session before the event pump that refers to it, and starts it last, once the surface-loss
// callback is in place.
class DeviceReset : public host_testing::SdlWindowTest {
 protected:
  void SetUp() override {
    const auto assets = testing_support::generatedAssets();
    if (!std::filesystem::exists(assets / "main_bg.png")) GTEST_SKIP() << "no generated assets in " << assets;
    open(1024, 768, 1024, 768, assets);
    // The session measures the frame itself through native-init; the fixture's view is given back.
    game->director().setOpenGLView(nullptr);
    session = std::make_unique<host::GameSession>(*game, 1024, 768);
    session->setSurfaceLoss([this] { backend->dropLostTextures(); });
    events = std::make_unique<host::WindowEvents>(*session, *backend);
    session->start();
  }
  // Takes things down in the reverse order of SetUp, since events refers to session and session to
  // the fixture's game. After a skipped SetUp both pointers are null and reset does nothing.
  void TearDown() override {
    events.reset();
    session.reset();
    SdlWindowTest::TearDown();
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) session->step();
  }

  std::unique_ptr<host::GameSession> session;
  std::unique_ptr<host::WindowEvents> events;
};

TEST_F(DeviceReset, TexturesAreRecreatedAndTheSceneGoesOn) {
  // The second kind runs on the same session, so the counts are read afresh in each round.
  for (Uint32 kind : {SDL_RENDER_DEVICE_RESET, SDL_RENDER_TARGETS_RESET}) {
    steps(10);
    const engine::Image before = screenshot();
    engine::Scene* scene = game->director().runningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->className(), "HelloWorld");
    const std::size_t live = backend->liveTextures();
    const std::uint64_t created = backend->texturesCreated();
    ASSERT_GT(live, 4u);
    int foreground = 0;
    const auto token = game->notifications().addObserver("event_come_to_foreground", [&foreground] { ++foreground; });

    SDL_Event reset{};
    reset.type = kind;
    // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it.
    ASSERT_EQ(SDL_PushEvent(&reset), 1);
    EXPECT_TRUE(events->pumpAll());
    steps(1);

    EXPECT_EQ(foreground, 1) << "native-init took its later-call path";
    EXPECT_EQ(game->director().runningScene(), scene) << "the same scene, not a new main menu";
    // With 6 live and 6 created before, this expects 12 created and still 6 live.
    EXPECT_EQ(backend->texturesCreated(), created + live) << "every texture made anew";
    EXPECT_EQ(backend->liveTextures(), live) << "and none of the lost ones left";
    EXPECT_TRUE(screenshot().rgba == before.rgba) << "the menu looks as it did";
    // The observer captures this round's foreground by reference, so it must go before the round
    // ends.
    game->notifications().removeObserver(token);
  }
}

}  // namespace
