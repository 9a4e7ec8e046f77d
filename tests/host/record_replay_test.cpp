// A session played in a window and recorded replays headless to the same trace.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/image_file.h"
#include "engine/engine.h"
#include "host/desktop/recorder.h"
#include "host/run_program.h"
#include "host/session/game_session.h"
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

// Finger 0 holds the side menu's setting button while finger 1 taps an object: a find in the window, and the
// same find in the replay, because the recording keeps each touch's finger.
TEST(RecordReplay, TwoFingersAtOnceReplayAsTheyWerePlayed) {
  const auto assets = testing_support::generatedAssets();
  if (!std::filesystem::exists(assets / "popup_bg2.png")) GTEST_SKIP() << "no generated assets";
  host_testing::TempFolder folder;
  const std::string recording = folder.file("session.txt");
  const std::string played = folder.write("played.txt",
                                          "wait 1\ntap 693 255\nwait 2.5\ntap 512 384\nwait 2.5\n"
                                          "down 944 49 0\nwait 0.1\ndown 575 155 1\nwait 0.05\nup 575 155 1\n"
                                          "wait 0.1\nmove 600 400 0\nup 600 400 0\nwait 1\n");
  const auto window = runProgram({"--script", played, "--record", recording, "--trace"});
  ASSERT_EQ(window.status, 0) << window.err;
  EXPECT_NE(window.out.find("effect \"Correct_tap.wav\""), std::string::npos) << window.out;
  EXPECT_EQ(window.out.find("effect \"Wrong_tap.wav\""), std::string::npos) << window.out;

  std::ifstream in(recording);
  std::stringstream recorded;
  recorded << in.rdbuf();
  EXPECT_NE(recorded.str().find("\ndown 944.000000 49.000000\n"), std::string::npos) << recorded.str();
  EXPECT_NE(recorded.str().find("\ndown 575.000000 155.000000 1\n"), std::string::npos) << recorded.str();
  EXPECT_NE(recorded.str().find("\nup 575.000000 155.000000 1\n"), std::string::npos) << recorded.str();

  const auto replay = runProgram({"--headless", "--script", recording, "--trace"});
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(replay.out, window.out);
}

std::string fileText(const std::string& path);

// Zoomed play in the window: a pinch, the wheel, a right-button drag and a finger's find. The recording keeps the
// fingers as a touch screen's and the view's moves as the wheel's notches and the drag's points, so the replay
// moves the view and finds as the window did.
TEST(RecordReplay, ZoomedPlayReplaysToTheSameViewsAndFinds) {
  const auto assets = testing_support::generatedAssets();
  if (!std::filesystem::exists(assets / "popup_bg2.png")) GTEST_SKIP() << "no generated assets";
  host_testing::TempFolder folder;
  const std::string recording = folder.file("session.txt");
  const std::string played = folder.write("played.txt",
                                          "wait 1\ntap 693 255\nwait 2.5\ntap 512 384\nwait 2.5\n"
                                          "pinch 575 300 50 100\nwait 0.2\nwheel 575 155 1\nwait 0.1\n"
                                          "pan 0 -40\nwait 0.1\nview 2 575.8784 155.31856\nwait 0.1\n"
                                          "fdown 512 310\nwait 0.03\nfup 512 310\nwait 1\n");
  const auto window = runProgram({"--script", played, "--record", recording, "--trace"});
  ASSERT_EQ(window.status, 0) << window.err;
  EXPECT_NE(window.out.find("effect \"Correct_tap.wav\""), std::string::npos) << window.out;
  EXPECT_NE(window.out.find(" view 2.00 575.9 192.0"), std::string::npos) << window.out;
  const std::string recorded = fileText(recording);
  for (const char* line : {"\nfdown 512.000000 310.000000\n", "\nfup 512.000000 310.000000\n",
                           "\nfmove 625.000000 300.000000 1\n", "\nwheel 575.000000 155.000000 1.000000\n",
                           "\npan 0.000000 -40.000000\n", "\nview 2.000000 575.878418 155.318558\n"})
    EXPECT_NE(recorded.find(line), std::string::npos) << line << " not in " << recorded;
  const auto replay = runProgram({"--headless", "--script", recording, "--trace"});
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(replay.out, window.out);
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A session that ends in a crash leaves what it recorded so far: each input is in the file as it happens.
TEST(Recorder, EachInputIsInTheFileAsItHappens) {
  engine::HeadlessBackend backend;
  engine::Engine engine(backend.roles(), engine::EngineConfig{.assetRoot = testing_support::generatedAssets()});
  host::GameSession session(engine, 1024, 768);
  host_testing::TempFolder folder;
  host::Recorder recorder(folder.file("session.txt"), session);
  ASSERT_TRUE(recorder.isOpen()) << recorder.error();
  recorder.touch(engine::TouchPhase::Began, 0, {10, 700});
  EXPECT_NE(fileText(folder.file("session.txt")).find("\ndown 10.000000 68.000000\n"), std::string::npos);
  recorder.touch(engine::TouchPhase::Ended, 3, {10, 700});
  recorder.back();
  EXPECT_NE(fileText(folder.file("session.txt")).find("\nup 10.000000 68.000000 3\nback\n"), std::string::npos)
      << fileText(folder.file("session.txt"));
  EXPECT_TRUE(recorder.close());
  EXPECT_TRUE(recorder.error().empty());
}

TEST(Recorder, AFullDiskIsAFailureWithItsReason) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  engine::HeadlessBackend backend;
  engine::Engine engine(backend.roles(), engine::EngineConfig{.assetRoot = testing_support::generatedAssets()});
  host::GameSession session(engine, 1024, 768);
  host::Recorder recorder("/dev/full", session);
  recorder.back();
  EXPECT_FALSE(recorder.close());
  EXPECT_EQ(recorder.error(), std::strerror(ENOSPC));
}

}  // namespace
