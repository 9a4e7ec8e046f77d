// The countdown tick and its clock text, and the three hints.

#include "engine/particle_system.h"
#include "level/level_fixture.h"

namespace {

using Countdown = LevelFixture;
using Hints = LevelFixture;

// Walks the level's direct children and keeps the particle systems whose file is the hint's. The
// type name is tested first because the static_cast is valid only for a real particle system. The
// pointers are borrowed from the level's child list.
std::vector<const engine::ParticleSystem*> hintEffects(const HiddenObjectLevel& l) {
  std::vector<const engine::ParticleSystem*> found;
  for (const auto& child : l.children())
    if (child->typeName() == "Particles" &&
        static_cast<const engine::ParticleSystem&>(*child).fileName() == "particle_hint.plist")
      found.push_back(static_cast<const engine::ParticleSystem*>(child.get()));
  return found;
}

TEST_F(Countdown, TheClockCountsDownFromTwoMinutesAndPastZero) {
  start();
  const HiddenObjectLevel& l = level();
  struct Reading {
    int ticks;
    const char* clock;
  };
  // Each reading is taken half a second after the tick, so no reading sits on a frame boundary.
  const Reading readings[] = {{0, "00:00"},  {1, "01:59"},   {2, "01:58"},  {60, "01:00"},
                              {61, "00:59"}, {119, "00:01"}, {120, "00:00"}};
  int ticksSoFar = 0;
  seconds(0.5);
  for (const Reading& r : readings) {
    // Waits only the difference from the previous reading: from 2 to 60 that is 58 s, which
    // together with the opening half second makes 60.5 s.
    seconds(r.ticks - ticksSoFar);
    ticksSoFar = r.ticks;
    EXPECT_EQ(l.timeLabel->text(), r.clock) << r.ticks;
    // Before the first tick this is already 120 while the label still reads "00:00": the clock
    // text is written by the tick, not by the set-up.
    EXPECT_EQ(l.secondsLeft, 120 - r.ticks);
  }
  // The tick that reached zero asked for the game-over board one second later.
  EXPECT_TRUE(l.isScheduled(&HiddenObjectLevel::GameOver));
}

TEST_F(Countdown, TheTickDueWithTheGameOverBoardShowsMinusOne) {
  start();
  const HiddenObjectLevel& l = level();
  seconds(120);
  ASSERT_EQ(l.secondsLeft, 0);
  // The board asked for at zero and the next tick fall due together. The tick still counts, giving
  // -1, and the board then leaves no timer running.
  seconds(1);
  EXPECT_EQ(l.secondsLeft, -1);
  EXPECT_EQ(l.timeLabel->text(), "00:-1");
  EXPECT_FALSE(l.isScheduled(&HiddenObjectLevel::Timer));
}

TEST_F(Countdown, StandsStillWhileTheDirectorIsPaused) {
  start();
  // Three ticks have passed, so 117 s remain, shown as 01:57. The paused 5 s add nothing, and one
  // more second brings the fourth tick and 01:56.
  seconds(3.5);
  game->director().pause();
  seconds(5);
  EXPECT_EQ(level().timeLabel->text(), "01:57");
  game->director().resume();
  seconds(1);
  EXPECT_EQ(level().timeLabel->text(), "01:56");
}

TEST_F(Hints, ThreeHintsInARowPileUpOnTheSameObjectThenOnlyTheTapSoundIsLeft) {
  start();
  const HiddenObjectLevel& l = level();
  const engine::Vec2 hint = centreOf(*l.hintButton);
  const char* labels[] = {"2", "1", "0"};
  for (int i = 0; i < 3; ++i) {
    clearSounds();
    tap(hint);
    EXPECT_EQ(HINTS, 2 - i);
    EXPECT_EQ(l.hintsLabel->text(), labels[i]);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Button Tap.wav", "magical_stars.mp3"}));
  }
  const auto effects = hintEffects(l);
  ASSERT_EQ(effects.size(), 3u);
  for (const engine::ParticleSystem* effect : effects) {
    // Nothing is found between the taps, so object 1 stays the first unfound one and takes all
    // three effects.
    EXPECT_EQ(effect->position(), l.objects[0]->position());
    EXPECT_EQ(effect->zOrder(), 2);
    EXPECT_EQ(effect->scaleX(), 1.0f);
  }

  clearSounds();
  // With no hints left, the tap must neither push the count below zero nor fall through to the
  // scene as a miss, which would cost five points.
  tap(hint);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_EQ(HINTS, 0);
  EXPECT_EQ(l.hintsLabel->text(), "0");
  EXPECT_EQ(l.levelScore, 0);
  EXPECT_EQ(hintEffects(l).size(), 3u);
}

TEST_F(Hints, MarkObjectSixDuringTheSwitchThoughATapOnItIsStillAMiss) {
  start();
  for (int k = 1; k <= 5; ++k) tapObject(k);
  const HiddenObjectLevel& l = level();
  // The hint already looks at the second five here, although object 6 cannot be found until the
  // panel has moved on. Hence the later tap on it costs five: 50 - 5 = 45.
  tap(centreOf(*l.hintButton));
  const auto effects = hintEffects(l);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->position(), l.objects[5]->position());
  const engine::Vec2 markedAt = effects[0]->position();
  tapObject(6);
  EXPECT_EQ(l.levelScore, 50 - 5);

  // Once found, the object moves away and the sparkles stay behind.
  seconds(2.5);
  // The panel has moved on by now, so the same tap counts as a find.
  tapObject(6);
  EXPECT_EQ(l.objectState[5], 101);
  EXPECT_EQ(effects[0]->position(), markedAt);
}

TEST_F(Hints, AHintAfterAllTenAreFoundMarksNothingButIsUsedUp) {
  start();
  findFirstFive();
  for (int k = 6; k <= 10; ++k) tapObject(k);
  clearSounds();
  tap(centreOf(*level().hintButton));
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Button Tap.wav", "magical_stars.mp3"}));
  EXPECT_TRUE(hintEffects(level()).empty());
  // The hint is spent even though there was nothing to mark: 3 becomes 2.
  EXPECT_EQ(HINTS, 2);
  EXPECT_EQ(level().hintsLabel->text(), "2");
}

}  // namespace
