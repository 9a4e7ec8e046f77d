// A session played in a window and recorded replays headless to the same trace.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backend/image_file.h"
#include "host/run_program.h"
#include "support/headless_game.h"

namespace {

using host_testing::runProgram;

TEST(RecordReplay, AWindowSessionReplaysHeadlessToTheSameTrace) {
  const auto assets = testing_support::generatedAssets();
  if (!std::filesystem::exists(assets / "popup_bg2.png")) GTEST_SKIP() << "no generated assets";
  host_testing::TempFolder folder;
  const std::string recording = folder.file("session.txt"), shot = folder.file("selection.png");
  // The window is driven by a script here (the dummy video driver has no mouse); what is recorded is what
  // reached the game.
  const std::string played = folder.write("played.txt",
                                          "wait 0.5\ndown 690 250\nwait 0.05\nmove 693 255\nup 693 255\n"
                                          "wait 1.6\nscreenshot " +
                                              shot + "\nback\nwait 0.2\n");
  const auto window = runProgram({"--script", played, "--record", recording, "--trace"});
  ASSERT_EQ(window.status, 0) << window.err;
  EXPECT_NE(window.out.find("scene LevelScene"), std::string::npos) << window.out;

  std::ifstream in(recording);
  std::stringstream recorded;
  recorded << in.rdbuf();
  EXPECT_NE(recorded.str().find("\nwait 0.500000\ndown 690.000000 250.000000\n"), std::string::npos) << recorded.str();
  EXPECT_NE(recorded.str().find("\nback\nwait 0.200000\n"), std::string::npos) << recorded.str();

  const auto replay = runProgram({"--headless", "--script", recording, "--trace"});
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(replay.out, window.out);

  // The window's script could also take a picture: level selection, its background at the corners.
  std::string error;
  const auto picture = engine::loadImageFile(shot, error);
  const auto background = engine::loadImageFile((assets / "popup_bg2.png").string(), error);
  ASSERT_TRUE(picture && background) << error;
  ASSERT_EQ(picture->width, 1024);
  for (std::size_t i : {std::size_t{0}, static_cast<std::size_t>(1024 * 767 * 4)})
    for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(picture->rgba[i + c], background->rgba[i + c]) << i;
}

}  // namespace
