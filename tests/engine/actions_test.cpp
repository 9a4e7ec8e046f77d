// Actions end exactly on their targets, easings have the shape the game relies on, and composites run
// their parts in the right order.

#include <gtest/gtest.h>

#include "engine/composite_actions.h"
#include "engine/ease.h"
#include "engine/interval_actions.h"
#include "engine/scene.h"
#include "support/headless_game.h"

namespace {

using engine::Vec2;
using testing_support::HeadlessGame;

// A running game with one plain node in its scene, the subject for the actions. The director owns
// the scene and the scene owns the node, so the pointer is good only while that scene lives. Each
// Stage has its own game and clock.
struct Stage {
  HeadlessGame game;
  engine::Node* node = nullptr;
  Stage() {
    auto scene = engine::Scene::create(game.engine);
    node = scene->addChild(std::make_unique<engine::Node>(game.engine));
    game.director().runWithScene(std::move(scene));
  }
};

TEST(Easing, SamplesAtKnownFractions) {
  struct Case {
    float t, bounce, elastic;
  };
  // Bounce-out lands at 1 by t = 1/2.75 and bounces under 1; elastic in-out is symmetric around (0.5, 0.5).
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f},
      {0.25f, 0.47265625f, -0.0078125f},
      {0.5f, 0.765625f, 0.5f},
      {1.0f, 1.0f, 1.0f},
  };
  // At t = 0.25 the bounce is still in its first fall, 7.5625 * 0.25 * 0.25 = 0.47265625. At 0.5
  // it has landed once and is on the first rebound, hence 0.765625 and not a value near 1.
  for (const Case& c : cases) {
    EXPECT_NEAR(engine::easeBounceOut(c.t), c.bounce, 1e-4) << "t=" << c.t;
    EXPECT_NEAR(engine::easeElasticInOut(c.t, 0.3f), c.elastic, 1e-4) << "t=" << c.t;
  }
  EXPECT_NEAR(engine::easeBounceOut(1.0f / 2.75f), 1.0f, 1e-5) << "the first fall lands at 1";
  // Symmetry around (0.5, 0.5) means that the values at t and 1 - t add up to 1, so half of the
  // curve is enough to check the other half.
  for (float t = 0.05f; t < 0.5f; t += 0.05f)
    EXPECT_NEAR(engine::easeElasticInOut(t, 0.3f) + engine::easeElasticInOut(1 - t, 0.3f), 1.0f, 1e-4) << t;
  // Samples the whole curve for its extremes, because the values in the table do not show the
  // overshoot past 1.
  float lowest = 1, highest = 0;
  for (float t = 0; t <= 1.0f; t += 0.01f) {
    lowest = std::min(lowest, engine::easeElasticInOut(t, 0.3f));
    highest = std::max(highest, engine::easeElasticInOut(t, 0.3f));
  }
  EXPECT_LT(lowest, 0.0f) << "it winds up below the start";
  EXPECT_GT(highest, 1.0f) << "and overshoots the end";
}

// The four actions change different properties of one node and run side by side. Each takes 0.7 s,
// or 42 frames: after 30 all are active, and after 50 all are gone. The exact comparisons demand
// that the last step sets the target itself and does not leave a sum of small steps. RotateBy is
// relative, so it ends at 15 - 360 = -345 without being wrapped into a full turn.
TEST(Actions, EachEndsExactlyOnItsTarget) {
  Stage s;
  s.node->setPosition(10, 20);
  s.node->setScale(0.3f);
  s.node->setRotation(15);
  s.node->runAction(engine::MoveTo::create(0.7f, {123.456f, -7.89f}));
  s.node->runAction(engine::ScaleTo::create(0.7f, 1.1f, 0.9f));
  s.node->runAction(engine::RotateBy::create(0.7f, -360));
  s.node->runAction(engine::FadeOut::create(0.7f));
  s.game.step(30);
  EXPECT_EQ(s.node->numberOfRunningActions(), 4u);
  s.game.step(20);
  EXPECT_EQ(s.node->position(), (Vec2{123.456f, -7.89f}));
  EXPECT_EQ(s.node->scaleX(), 1.1f);
  EXPECT_EQ(s.node->scaleY(), 0.9f);
  EXPECT_EQ(s.node->rotation(), 15.0f - 360.0f);
  EXPECT_EQ(s.node->opacity(), 0);
  EXPECT_EQ(s.node->numberOfRunningActions(), 0u);
}

// Actions count their time as scheduled calls do: an action of d seconds at steps of 1/60 s ends on frame
// 60 d, not one frame later because sixty float steps add up to a hair under a second.
TEST(Actions, EndOnTheFrameTheirTimeIsUp) {
  for (int tenths = 1; tenths <= 18; ++tenths) {
    const float duration = static_cast<float>(tenths) / 10.0f;
    // Each tenth of a second is 6 frames, so 0.7 s must still be moving on frame 41 and be done on
    // frame 42.
    const int frames = 6 * tenths;
    SCOPED_TRACE(duration);
    for (const bool inSequence : {false, true}) {
      SCOPED_TRACE(inSequence ? "the second half of a sequence" : "alone");
      Stage s;
      s.node->setPosition(0, 0);
      if (inSequence) {
        // Half the duration is also a whole number of frames, 3 for each tenth, so neither part
        // ends between two frames. Both variants finish at y = 100, which lets them share the
        // checks below.
        const float half = duration / 2;
        s.node->runAction(
            engine::Sequence::create(engine::MoveTo::create(half, {0, 50}), engine::MoveTo::create(half, {0, 100})));
      } else {
        s.node->runAction(engine::MoveTo::create(duration, {0, 100}));
      }
      s.game.step(frames - 1);
      EXPECT_LT(s.node->position().y, 100.0f) << "still moving on frame " << frames - 1;
      EXPECT_EQ(s.node->numberOfRunningActions(), 1u);
      s.game.step();
      EXPECT_EQ(s.node->position().y, 100.0f) << "on target on frame " << frames;
      EXPECT_EQ(s.node->numberOfRunningActions(), 0u) << "and done";
    }
  }
}

// The parts of a sequence hand over on the frame their own time is up, on the same clock.
TEST(Actions, SequencePartsEndOnTheFrameTheirTimeIsUp) {
  Stage s;
  s.node->setOpacity(255);
  // The fade takes no time, so it has to happen within the frame that ends the move. A sequence
  // that waited for the next frame to start its second part would leave the node visible on frame
  // 60.
  s.node->runAction(engine::Sequence::create(engine::MoveTo::create(1.0f, {0, 100}), engine::FadeOut::create(0)));
  s.game.step(59);
  EXPECT_EQ(s.node->opacity(), 255);
  s.game.step();
  EXPECT_EQ(s.node->position().y, 100.0f);
  EXPECT_EQ(s.node->opacity(), 0) << "the fade follows the move on its 60th frame";
}

TEST(Actions, EasedMovesStillEndOnTarget) {
  Stage bounce, elastic;
  bounce.node->setPosition(211.57695f, -48.47625f);
  bounce.node->runAction(engine::EaseBounceOut::create(engine::MoveTo::create(1.0f, {211.57695f, 48.47625f})));
  elastic.node->setPosition(-473.084229f, 333.010773f);
  elastic.node->runAction(
      engine::EaseElasticInOut::create(engine::MoveTo::create(1.0f, {526.915771f, 333.010773f}), 0.3f));
  bounce.game.step(61);
  elastic.game.step(61);
  EXPECT_EQ(bounce.node->position(), (Vec2{211.57695f, 48.47625f}));
  EXPECT_EQ(elastic.node->position(), (Vec2{526.915771f, 333.010773f}));
}

TEST(Actions, StartOnTheFrameAfterTheyAreRun) {
  Stage s;
  s.game.step();
  // Running an action only registers it, even when its duration is 0: the node keeps its opacity
  // until the next step.
  s.node->runAction(engine::FadeOut::create(0));
  EXPECT_EQ(s.node->opacity(), 255);
  s.game.step();
  EXPECT_EQ(s.node->opacity(), 0) << "a fade of duration 0 clears the node on its first step";
}

TEST(Actions, SequenceRunsItsPartsInTurnFromWhereTheLastLeftOff) {
  Stage s;
  s.node->setScale(1);
  s.node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f)));
  // Twelve frames finish the first part at 1.2, and six more are half of the second, midway
  // between 1.2 and 1.0. The second part must therefore read its starting scale when its turn
  // comes. Had it read the scale when it was created, it would go from 1 to 1 and never show 1.1.
  s.game.step(12);
  EXPECT_NEAR(s.node->scaleX(), 1.2f, 1e-5);
  s.game.step(6);
  EXPECT_NEAR(s.node->scaleX(), 1.1f, 1e-5);
  s.game.step(6);
  EXPECT_EQ(s.node->scaleX(), 1.0f);

  s.node->setPosition(100, 100);
  s.node->setOpacity(255);
  s.node->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, {100, 151}), engine::FadeOut::create(0)));
  // The move lasts 30 frames, so frame 29 is the last on which the fade has to wait.
  s.game.step(29);
  EXPECT_EQ(s.node->opacity(), 255) << "the fade waits for the move";
  s.game.step(2);
  EXPECT_EQ(s.node->position(), (Vec2{100, 151}));
  EXPECT_EQ(s.node->opacity(), 0);
}

TEST(Actions, SpawnRunsItsPartsTogether) {
  Stage s;
  s.node->runAction(engine::Spawn::create(engine::MoveTo::create(0.5f, {10, 10}), engine::RotateBy::create(0.5f, 180)));
  // Just past half of the 30 frames both properties have changed. Run one after the other, the
  // rotation would still be 0 here.
  s.game.step(16);
  EXPECT_GT(s.node->position().x, 0);
  EXPECT_GT(s.node->rotation(), 0);
  s.game.step(15);
  EXPECT_EQ(s.node->position(), (Vec2{10, 10}));
  EXPECT_EQ(s.node->rotation(), 180.0f);
}

TEST(Actions, PausedDirectorFreezesThem) {
  Stage s;
  s.node->runAction(engine::MoveTo::create(1.0f, {60, 0}));
  s.game.step(31);
  const Vec2 at = s.node->position();
  s.game.director().pause();
  // A hundred frames would be more than enough to finish the move, so an unchanged position shows
  // that a paused director gives actions no time. The 31 frames before and the 30 after make 61,
  // one more than the move needs, so the paused time is not made up for either.
  s.game.step(100);
  EXPECT_EQ(s.node->position(), at);
  s.game.director().resume();
  s.game.step(30);
  EXPECT_EQ(s.node->position(), (Vec2{60, 0}));
}

}  // namespace
