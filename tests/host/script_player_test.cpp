// The script player gives the game each command on its frame, and the game sees every input a script holds,
// the last one too: the script ends one step after its last input.

#include "host/session/script_player.h"

#include <gtest/gtest.h>

#include "game/game_application.h"
#include "game/native_entries.h"
#include "engine/application.h"
#include "engine/backend/headless/headless_backend.h"
#include "support/headless_game.h"

namespace {

// Notes the frame on which each input reached the session.
class InputFrames final : public host::InputObserver {
 public:
  explicit InputFrames(const host::GameSession& session) : session_(session) {}
  void touch(engine::TouchPhase, int, engine::Vec2) override { note(); }
  void back() override { note(); }
  void background() override { note(); }
  void foreground() override { note(); }
  void surface() override { note(); }
  std::vector<std::uint64_t> frames;

 private:
  void note() { frames.push_back(session_.frameNumber()); }
  const host::GameSession& session_;
};

// The game running in an engine of the test's own, as a session's start would run it (which makes an application
// object for the life of the process).
struct RunningGame {
  RunningGame() : engine(backend.roles(), engine::EngineConfig{.assetRoot = testing_support::generatedAssets()}) {
    engine.sharedGLView().setFrameSize(1024, 768);
    engine.application()->run();
    installGameEngine(&engine);
  }
  ~RunningGame() { installGameEngine(nullptr); }
  engine::HeadlessBackend backend;
  engine::Engine engine;
  GameApplication application{engine};
};

TEST(ScriptPlayer, EveryInputIsFollowedByAStepThatDeliversIt) {
  const char* const endings[] = {
      "back\n",       "down 10 20\n", "down 10 20\nmove 30 40\n", "down 10 20\nwait 0.1\nup 10 20\n",
      "tap 10 20\n",  "back\ndump\n", "tap 10 20\ndump\n",        "down 10 20 3\nwait 0\nup 10 20 3\n",
      "background\n", "surface\n",    "back\nback\nback\n",
  };
  for (const char* ending : endings) {
    SCOPED_TRACE(ending);
    RunningGame game;
    host::GameSession session(game.engine, 1024, 768);
    InputFrames inputs(session);
    session.addObserver(&inputs);
    const auto parsed = host::parseScript(std::string("wait 0.5\n") + ending);
    ASSERT_TRUE(parsed.commands) << parsed.error;
    host::ScriptPlayer player(session, *parsed.commands, {.dump = [] {}, .screenshot = {}, .noScreenshots = {}});
    while (player.beforeStep()) session.step();
    ASSERT_FALSE(inputs.frames.empty());
    EXPECT_EQ(session.frameNumber(), inputs.frames.back() + 1) << "one step after the last input, and no more";
    EXPECT_TRUE(game.engine.input().empty()) << "an input the game never saw";
  }
}

TEST(ScriptPlayer, AScriptWithoutInputsEndsWithItsLastWait) {
  for (const char* script : {"wait 0.5\n", "wait 0.5\ndump\n", "", "wait 0.5\nquit\nback\n"}) {
    RunningGame game;
    host::GameSession session(game.engine, 1024, 768);
    const auto parsed = host::parseScript(script);
    ASSERT_TRUE(parsed.commands) << parsed.error;
    host::ScriptPlayer player(session, *parsed.commands, {.dump = [] {}, .screenshot = {}, .noScreenshots = {}});
    while (player.beforeStep()) session.step();
    EXPECT_EQ(session.frameNumber(), std::string(script).empty() ? 0u : 30u) << script;
  }
}

}  // namespace
