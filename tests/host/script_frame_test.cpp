// A script's touches are the ones a device could make: every point lies inside the game's frame, or the script
// is refused, with the line, before anything runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/run_program.h"

namespace {

using host_testing::runProgram;

TEST(ScriptFrame, APointOutsideTheFrameIsAWrongLineAndNothingRuns) {
  struct Case {
    std::vector<std::string> size;  // the --size option, or none for the default 1024 x 768
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {{}, "wait 1\ntap -473 333\n", "line 2: tap -473 333 lies outside the 1024x768 frame"},
      {{}, "tap 1024.5 10\n", "line 1: tap 1024.5 10 lies outside the 1024x768 frame"},
      {{},
       "# a drag off the top\ndown 10 10\nmove 10 769\nup 10 10\n",
       "line 3: move 10 769 lies outside the 1024x768 frame"},
      {{"--size", "800x600"},
       "tap 512 384\nwait 1\ndown 900 10\n",
       "line 3: down 900 10 lies outside the 800x600 frame"},
      {{"--size", "800x600"}, "up 10 -0.5\n", "line 1: up 10 -0.5 lies outside the 800x600 frame"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--headless", "--trace", "--script", "-"};
    args.insert(args.end(), c.size.begin(), c.size.end());
    const auto run = runProgram(args, c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.err.find(std::string("hidden-objects: -: ") + c.error), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << "nothing ran: " << run.out;
  }
}

// The frame's edges are inside: a window clamps a touch on its letterbox to them.
TEST(ScriptFrame, PointsOnTheEdgesOfTheFrameRun) {
  const auto run = runProgram({"--headless", "--trace", "--script", "-", "--size", "800x600"},
                              "tap 0 0\ndown 800 600\nmove 0 600\nup 800 0\nwait 0.1\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("scene HelloWorld"), std::string::npos) << run.out;
}

}  // namespace
