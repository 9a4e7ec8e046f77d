// Timed callbacks: the rules the game's timing rests on.

#include <gtest/gtest.h>

#include "engine/layer.h"
#include "engine/scene.h"
#include "support/headless_game.h"

namespace {

using testing_support::HeadlessGame;

class Clock : public engine::Layer {
 public:
  using engine::Layer::Layer;
  // The tests ask for calls from outside, as the node's own code would.
  using engine::Node::schedule;
  using engine::Node::scheduleOnce;
  void tick() {
    ticks.push_back(engine().director().time());
    if (outside) ++*outside;
  }
  void other() { ++others; }
  void requestTickAgain() {
    ++requests;
    scheduleOnce(&Clock::tick, 0.3);
  }
  std::vector<double> ticks;
  int others = 0;
  int requests = 0;
  int* outside = nullptr;  // counts ticks beyond the node's life
};

struct Fixture {
  HeadlessGame game;
  Clock* clock = nullptr;
  Fixture() {
    auto scene = engine::Scene::create(game.engine);
    clock = scene->addChild(std::make_unique<Clock>(game.engine));
    game.director().runWithScene(std::move(scene));
  }
};

TEST(ScheduledCalls, OneShotRunsOnceAfterItsDelay) {
  Fixture f;
  f.clock->scheduleOnce(&Clock::tick, 0.5);
  f.game.step(29);
  EXPECT_TRUE(f.clock->ticks.empty());
  f.game.step(1);
  ASSERT_EQ(f.clock->ticks.size(), 1u);
  f.game.step(120);
  EXPECT_EQ(f.clock->ticks.size(), 1u);
  EXPECT_FALSE(f.clock->isScheduled(&Clock::tick));
}

TEST(ScheduledCalls, RequestingAWaitingCallAgainDoesNotMoveIt) {
  Fixture f;
  f.clock->scheduleOnce(&Clock::tick, 0.3);  // frame 0: due after frame 18
  f.game.step(10);
  f.clock->scheduleOnce(&Clock::tick, 0.3);  // would be due after frame 28 if it moved
  f.game.step(8);
  ASSERT_EQ(f.clock->ticks.size(), 1u) << "the call keeps the time first requested";
  f.game.step(30);
  EXPECT_EQ(f.clock->ticks.size(), 1u) << "and the second request added no call";
}

TEST(ScheduledCalls, DifferentMethodsOfOneNodeAreSeparateCalls) {
  Fixture f;
  f.clock->scheduleOnce(&Clock::tick, 0.1);
  f.clock->scheduleOnce(&Clock::other, 0.1);
  EXPECT_EQ(f.clock->numberOfScheduledCalls(), 2u);
  f.game.step(6);
  EXPECT_EQ(f.clock->ticks.size(), 1u);
  EXPECT_EQ(f.clock->others, 1);
}

TEST(ScheduledCalls, DelayZeroRunsOnTheNextFrameNotInsideTheRequest) {
  Fixture f;
  f.game.step();
  f.clock->scheduleOnce(&Clock::tick, 0);
  EXPECT_TRUE(f.clock->ticks.empty());
  f.game.step();
  EXPECT_EQ(f.clock->ticks.size(), 1u);
}

TEST(ScheduledCalls, ACallMayRequestItselfAgainWhileRunning) {
  struct Again : Clock {
    using Clock::Clock;
    void chain() {
      ++runs;
      if (runs < 3) scheduleOnce(&Again::chain, 0);
    }
    int runs = 0;
  };
  HeadlessGame game;
  auto scene = engine::Scene::create(game.engine);
  Again* node = scene->addChild(std::make_unique<Again>(game.engine));
  game.director().runWithScene(std::move(scene));
  node->scheduleOnce(&Again::chain, 0);
  game.step();
  EXPECT_EQ(node->runs, 1) << "a request made by a running call waits for the next frame";
  game.step(5);
  EXPECT_EQ(node->runs, 3);
}

TEST(ScheduledCalls, RepeatingCallKeepsItsRhythmUntilCancelled) {
  Fixture f;
  f.clock->schedule(&Clock::tick, 1.0);
  f.game.step(60 * 3);
  ASSERT_EQ(f.clock->ticks.size(), 3u);
  // Frame k's time is (k - 1) / 60; the ticks fall on frames 60, 120 and 180.
  EXPECT_NEAR(f.clock->ticks[0], 59.0 / 60, 1e-9);
  EXPECT_NEAR(f.clock->ticks[2], 179.0 / 60, 1e-9);
  f.clock->unschedule(&Clock::tick);
  f.game.step(120);
  EXPECT_EQ(f.clock->ticks.size(), 3u);
}

TEST(ScheduledCalls, PausedDirectorHoldsCallsAndResumesThemWhereTheyStood) {
  Fixture f;
  f.clock->scheduleOnce(&Clock::tick, 0.5);
  f.game.step(20);
  f.game.director().pause();
  f.game.step(600);
  EXPECT_TRUE(f.clock->ticks.empty());
  f.game.director().resume();
  f.game.step(9);
  EXPECT_TRUE(f.clock->ticks.empty());
  f.game.step(1);
  EXPECT_EQ(f.clock->ticks.size(), 1u);
}

// A node class the scheduling node is not, and a class that is no node at all.
class SomeLayer : public engine::Layer {
 public:
  using engine::Layer::Layer;
  void tick() { ++ticks; }
  int ticks = 0;
};
struct NotANode {
  void tick() {}
};

template <class N, class Method>
concept CanScheduleOnce = requires(N& node, Method method) {
  node.scheduleOnce(method, 0.0);
};
template <class N, class Method>
concept CanSchedule = requires(N& node, Method method) {
  node.schedule(method, 1.0);
};

// plainNode->scheduleOnce(&SomeLayer::tick, 0) with an engine::Node* plainNode: the node's class is unknown
// there, and the request does not compile.
static_assert(!CanScheduleOnce<engine::Node, decltype(&SomeLayer::tick)>, "through a plain Node, no request compiles");
static_assert(!CanSchedule<engine::Node, decltype(&SomeLayer::tick)>);
static_assert(!CanScheduleOnce<SomeLayer, decltype(&SomeLayer::tick)>, "nor from outside a node's own code");
static_assert(CanScheduleOnce<Clock, decltype(&Clock::tick)>, "a method of the node's own class");
static_assert(CanScheduleOnce<Clock, void (engine::Node::*)()>, "a method of a base class");
static_assert(!CanScheduleOnce<Clock, void (NotANode::*)()>, "a class that is not a node does not compile");
static_assert(!CanSchedule<Clock, void (NotANode::*)()>);

// A node's own code that asks for a method of another node class compiles (the class of `this` is not known
// to the call), and stops the program before the method could ever run on an object of the wrong type.
class Confused : public Clock {
 public:
  using Clock::Clock;
  void mistakeOnce() { scheduleOnce(&SomeLayer::tick, 0); }
  void mistakeEvery() { schedule(&SomeLayer::tick, 1); }
};

TEST(ScheduledCallsDeathTest, AMethodOfAnotherNodeClassStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HeadlessGame game;
  auto scene = engine::Scene::create(game.engine);
  Confused* node = scene->addChild(std::make_unique<Confused>(game.engine));
  game.director().runWithScene(std::move(scene));
  EXPECT_DEATH(node->mistakeOnce(), "engine misuse: a node scheduled a method of a class it is not");
  EXPECT_DEATH(node->mistakeEvery(), "engine misuse: a node scheduled a method of a class it is not");
  node->scheduleOnce(&Clock::tick, 0);  // a class it is: fine
  game.step();
  EXPECT_EQ(node->ticks.size(), 1u);
}

TEST(ScheduledCalls, CallsEndWithTheirScene) {
  Fixture f;
  int ticks = 0;
  f.clock->outside = &ticks;
  f.clock->schedule(&Clock::tick, 0.1);
  f.clock->scheduleOnce(&Clock::other, 0.5);
  f.game.step(7);
  ASSERT_EQ(ticks, 1);
  f.game.director().replaceScene(engine::Scene::create(f.game.engine));
  f.game.step(60);  // the clock went with its scene: nothing ran on it (the sanitizer build checks this too)
  EXPECT_EQ(ticks, 1);
}

}  // namespace
