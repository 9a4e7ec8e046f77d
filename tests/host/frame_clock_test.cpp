// Real time becomes whole 1/60 s steps; a stall is caught up only a little.

#include "host/session/frame_clock.h"

#include <gtest/gtest.h>

namespace {

using host::FrameClock;

TEST(FrameClock, StepsFollowRealTimeAndKeepTheRemainder) {
  FrameClock clock;
  int steps = 0;
  // 120 display frames at 144 Hz are 0.8333 s: 50 steps.
  for (int i = 0; i < 120; ++i) steps += clock.stepsFor(1.0 / 144.0);
  EXPECT_EQ(steps, 50);
  // At exactly 60 Hz every display frame gets one step, never none and then two.
  FrameClock even;
  for (int i = 0; i < 600; ++i) ASSERT_EQ(even.stepsFor(1.0 / 60.0), 1) << "display frame " << i;
}

TEST(FrameClock, AStallCatchesUpOnlyAFewSteps) {
  FrameClock clock;
  EXPECT_EQ(clock.stepsFor(2.0), FrameClock::kMaxCatchUpSteps);
  EXPECT_EQ(clock.stepsFor(1.0 / 60.0 + 1e-9), 1) << "the stall is not paid back later";
  EXPECT_EQ(clock.stepsFor(-1.0), 0);
  EXPECT_GT(clock.untilNextStep(), 0);
  EXPECT_LE(clock.untilNextStep(), FrameClock::kStep);
}

}  // namespace
