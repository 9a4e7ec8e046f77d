// Decoding pictures on worker threads must not change what the game does: the trace, the scene dumps and the
// log of a scripted run are the same to the byte with decoding at load, on one thread and on several.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/run_program.h"
#include "support/headless_game.h"

namespace {

using host_testing::runProgram;

struct Session {
  const char* name;
  std::filesystem::path script;
};

TEST(DecodeThreads, TraceDumpsAndLogAreTheSameWhateverDecodesThePictures) {
  if (!std::filesystem::exists(testing_support::generatedAssets() / "main_bg.png")) GTEST_SKIP() << "no assets";
  const std::filesystem::path source(HO_SOURCE_DIR);
  // A level played with its dumps; and three rounds through every screen, fades, boards and back keys.
  const Session sessions[] = {{"level one", source / "tests/host/golden/level_one.script"},
                              {"three rounds", source / "tests/reliability/sessions/three_rounds.script"}};
  for (const Session& session : sessions) {
    SCOPED_TRACE(session.name);
    const auto atLoad =
        runProgram({"--headless", "--script", session.script.string(), "--trace"}, {}, {"HO_DECODE_THREADS=0"});
    ASSERT_EQ(atLoad.status, 0) << atLoad.err;
    ASSERT_NE(atLoad.out.find("scene "), std::string::npos) << "the run traced its scenes";
    for (const char* threads : {"1", "4"}) {
      SCOPED_TRACE(std::string("decode threads ") + threads);
      const auto threaded = runProgram({"--headless", "--script", session.script.string(), "--trace"}, {},
                                       {std::string("HO_DECODE_THREADS=") + threads});
      EXPECT_EQ(threaded.status, 0);
      EXPECT_TRUE(threaded.out == atLoad.out) << "the trace and dumps differ";
      EXPECT_EQ(threaded.err, atLoad.err);
    }
  }
}

}  // namespace
