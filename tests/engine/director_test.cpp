// Scene changes wait for the next frame, fades black out and back in while no input gets through,
// pausing stops time but not touches, and ending releases everything.

#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "support/headless_game.h"
#include "support/test_pictures.h"

namespace {

using engine::TouchPhase;
using testing_support::HeadlessGame;
using testing_support::TestPictures;

// A layer that counts what reaches it and says when it is destroyed.
class Probe : public engine::Layer {
 public:
  Probe(engine::Engine& e, std::string name, int* destroyed = nullptr)
      : Layer(e), label_(std::move(name)), destroyed_(destroyed) {
    setTouchEnabled(true);
    setKeypadEnabled(true);
  }
  ~Probe() override {
    if (destroyed_) ++*destroyed_;
  }
  std::string_view className() const override { return label_; }
  void touchesBegan(const engine::TouchSet& t) override { began += static_cast<int>(t.size()); }
  void touchesEnded(const engine::TouchSet& t) override { ended += static_cast<int>(t.size()); }
  void keyBackClicked() override { ++backs; }
  int began = 0, ended = 0, backs = 0;

 private:
  std::string label_;
  int* destroyed_;
};

std::unique_ptr<engine::Scene> sceneWith(HeadlessGame& game, const std::string& name, Probe** out,
                                         int* destroyed = nullptr) {
  auto scene = engine::Scene::create(game.engine);
  *out = scene->addChild(std::make_unique<Probe>(game.engine, name, destroyed));
  return scene;
}

// The alpha of the fade's black quad in the last frame, or -1 when there is none.
int blackAlpha(const HeadlessGame& game) {
  const auto& calls = game.backend.lastFrameCalls();
  for (const auto& call : calls)
    if (call.texture == 0) return game.backend.lastFrameVertices()[call.firstVertex].a;
  return -1;
}

TEST(Director, ReplacementWaitsForTheNextFrameEvenFromAButtonOfTheOldScene) {
  TestPictures pictures;
  pictures.write("button.png", 100, 50);
  HeadlessGame game({.assets = pictures.folder()});
  int destroyed = 0;
  Probe* first = nullptr;
  auto scene = sceneWith(game, "First", &first, &destroyed);
  auto menu = engine::Menu::create(game.engine);
  bool stillAliveInCallback = false;
  auto item = engine::MenuItem::create(game.engine, "button.png", "button.png", [&](engine::MenuItem& pressed) {
    Probe* next = nullptr;
    game.director().replaceScene(sceneWith(game, "Second", &next));
    pressed.setTag(7);  // the old scene must still be alive here
    stillAliveInCallback = destroyed == 0;
  });
  item->setPosition(200, 200);
  menu->addItem(std::move(item));
  scene->addChild(std::move(menu));
  game.director().runWithScene(std::move(scene));

  game.tap({200, 200});
  EXPECT_TRUE(stillAliveInCallback);
  EXPECT_EQ(destroyed, 0) << "the old scene lives until the next frame starts";
  EXPECT_EQ(game.director().runningScene()->className(), "First");
  game.step();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(game.director().runningScene()->className(), "Second");
}

// A layer that runs a new scene from its own code, then goes on using itself: the case that would read freed
// memory if the scene whose code is running were destroyed at once (the sanitizer tree checks it).
class Replacer : public Probe {
 public:
  enum class From { TouchHandler, ScheduledCall, Action };
  Replacer(HeadlessGame& game, From from, int* destroyed)
      : Probe(game.engine, "Old", destroyed), game_(game), from_(from) {}
  using engine::Node::scheduleOnce;  // the test asks for the call from outside
  void touchesBegan(const engine::TouchSet& t) override {
    Probe::touchesBegan(t);
    if (from_ == From::TouchHandler) replace();
  }
  void replace() {
    Probe* next = nullptr;
    game_.director().runWithScene(sceneWith(game_, "Next", &next));
    ++replacements;  // a member of the old scene's layer, right after the call
    runningAfterwards = std::string(game_.director().runningScene()->className());
  }
  int replacements = 0;
  std::string runningAfterwards;

 private:
  HeadlessGame& game_;
  From from_;
};

class ReplacingAction final : public engine::Action {
 public:
  void step(double) override {
    static_cast<Replacer*>(target())->replace();
    target()->setTag(3);  // the node the action runs on, after the call
    done_ = true;
  }
  bool isDone() const override { return done_; }

 private:
  bool done_ = false;
};

TEST(Director, RunningASceneFromInsideAFrameWaitsForTheNextFrame) {
  using From = Replacer::From;
  for (const From from : {From::TouchHandler, From::ScheduledCall, From::Action}) {
    SCOPED_TRACE(static_cast<int>(from));
    HeadlessGame game;
    int destroyed = 0;
    auto scene = engine::Scene::create(game.engine);
    Replacer* old = scene->addChild(std::make_unique<Replacer>(game, from, &destroyed));
    game.director().runWithScene(std::move(scene));
    game.step();
    if (from == From::TouchHandler) game.touch(TouchPhase::Began, {10, 10});
    if (from == From::ScheduledCall) old->scheduleOnce(&Replacer::replace, 0);
    if (from == From::Action) old->runAction(std::make_unique<ReplacingAction>());
    game.step();
    ASSERT_EQ(old->replacements, 1);
    EXPECT_EQ(old->runningAfterwards, "Old") << "the old scene still runs inside the frame that asked";
    EXPECT_EQ(destroyed, 0) << "and lives until the frame is over";
    game.step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(game.director().runningScene()->className(), "Next");
  }
}

TEST(Director, FadeGoesToBlackAndBackAndBlocksInput) {
  HeadlessGame game;
  Probe* outgoing = nullptr;
  Probe* incoming = nullptr;
  game.director().runWithScene(sceneWith(game, "Out", &outgoing));
  game.director().replaceScene(sceneWith(game, "In", &incoming), 1.0f);
  game.step();  // the fade starts here
  ASSERT_TRUE(game.director().isInTransition());

  game.step(29);  // 0.5 s into the fade: almost black, still the old scene
  EXPECT_GT(blackAlpha(game), 240);
  EXPECT_EQ(game.director().runningScene()->className(), "Out");
  game.touch(TouchPhase::Began, {10, 10});
  game.back();
  game.step();
  game.touch(TouchPhase::Ended, {10, 10});
  game.step(15);  // 46 frames into the fade: coming back from black, showing the new scene
  EXPECT_NEAR(blackAlpha(game), 255 * (1 - (46 / 60.0 - 0.5) / 0.5), 1.5);
  EXPECT_EQ(outgoing->began + outgoing->ended + outgoing->backs, 0);
  EXPECT_EQ(incoming->began + incoming->ended + incoming->backs, 0);

  game.step(15);  // the fade is over; the next frame hands over
  game.step();
  EXPECT_FALSE(game.director().isInTransition());
  EXPECT_EQ(game.director().runningScene()->className(), "In");
  EXPECT_EQ(blackAlpha(game), -1);
  game.tap({10, 10});
  EXPECT_EQ(incoming->began, 1);
}

// What a host whose pictures come late waits on: the time before the new scene is first drawn.
TEST(Director, TheTimeUntilANewSceneShowsRunsDownToTheFadesHalfWayPoint) {
  HeadlessGame game;
  Probe* probe = nullptr;
  game.director().runWithScene(sceneWith(game, "Out", &probe));
  game.step();
  EXPECT_EQ(game.director().secondsUntilIncomingShows(), 0.0) << "nothing coming: the next frame draws what is there";
  game.director().replaceScene(sceneWith(game, "In", &probe), 1.0f);
  EXPECT_DOUBLE_EQ(game.director().secondsUntilIncomingShows(), 0.5) << "asked for: half the fade";
  game.step(10);
  EXPECT_NEAR(game.director().secondsUntilIncomingShows(), 0.5 - 10 / 60.0, 1e-9);
  game.step(20);  // 30 frames: at the half-way point
  EXPECT_NEAR(game.director().secondsUntilIncomingShows(), 0.0, 1e-9);
  EXPECT_EQ(game.director().runningScene()->className(), "Out");
  game.step(10);
  EXPECT_EQ(game.director().secondsUntilIncomingShows(), 0.0) << "past the half-way point it shows";
  game.director().replaceScene(sceneWith(game, "Now", &probe));
  EXPECT_EQ(game.director().secondsUntilIncomingShows(), 0.0) << "a change without a fade shows on the next frame";
}

TEST(Director, ReplaceAtOnceHasNoFade) {
  HeadlessGame game;
  Probe* a = nullptr;
  Probe* b = nullptr;
  game.director().runWithScene(sceneWith(game, "A", &a));
  game.director().replaceScene(sceneWith(game, "B", &b));
  game.step();
  EXPECT_FALSE(game.director().isInTransition());
  EXPECT_EQ(game.director().runningScene()->className(), "B");
  EXPECT_EQ(blackAlpha(game), -1);
}

// The cache would otherwise keep every picture of every screen ever shown.
TEST(Director, PicturesOfAReleasedSceneLeaveTheCache) {
  TestPictures pictures;
  pictures.write("old.png", 8, 8);
  pictures.write("new.png", 8, 8);
  for (const float fade : {0.0f, 1.0f}) {
    SCOPED_TRACE(fade);
    HeadlessGame game({.assets = pictures.folder()});
    Probe* a = nullptr;
    Probe* b = nullptr;
    auto first = sceneWith(game, "A", &a);
    a->addChild(engine::Sprite::create(game.engine, "old.png"));
    game.director().runWithScene(std::move(first));
    auto second = sceneWith(game, "B", &b);
    b->addChild(engine::Sprite::create(game.engine, "new.png"));
    game.director().replaceScene(std::move(second), fade);
    game.step();
    if (fade > 0) {
      EXPECT_TRUE(game.engine.textureCache().contains("old.png")) << "the outgoing scene still shows it";
    }
    game.stepSeconds(fade + 0.1);
    EXPECT_EQ(game.director().runningScene()->className(), "B");
    EXPECT_FALSE(game.engine.textureCache().contains("old.png"));
    EXPECT_TRUE(game.engine.textureCache().contains("new.png"));
    EXPECT_EQ(game.backend.liveTextures(), 1u);
  }
}

TEST(Director, PauseStopsTimeButTouchesAndKeysStillArrive) {
  HeadlessGame game;
  Probe* probe = nullptr;
  game.director().runWithScene(sceneWith(game, "P", &probe));
  game.director().pause();
  game.tap({5, 5});
  game.back();
  game.step();
  EXPECT_EQ(probe->began, 1);
  EXPECT_EQ(probe->ended, 1);
  EXPECT_EQ(probe->backs, 1);
}

TEST(Director, TouchesAreOnlyDeliveredToLayersThatTakeThem) {
  HeadlessGame game;
  Probe* probe = nullptr;
  game.director().runWithScene(sceneWith(game, "P", &probe));
  probe->setTouchEnabled(false);
  probe->setKeypadEnabled(false);
  game.tap({5, 5});
  game.back();
  game.step();
  EXPECT_EQ(probe->began + probe->ended + probe->backs, 0);
}

TEST(Director, ConvertsViewPointsToWindowPointsAndBack) {
  HeadlessGame game({.width = 1280, .height = 720});
  EXPECT_EQ(game.director().convertToGL({100, 20}), (engine::Vec2{100, 700}));
  EXPECT_EQ(game.director().convertToView({100, 700}), (engine::Vec2{100, 20}));
  for (const engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{1279.5f, 0.25f}, engine::Vec2{640, 720}})
    EXPECT_EQ(game.director().convertToGL(game.director().convertToView(p)), p);
  EXPECT_EQ(game.director().winSize(), (engine::Size{1280, 720}));
}

TEST(Director, EndReleasesTheScenesOnTheNextFrame) {
  HeadlessGame game;
  int destroyed = 0;
  Probe* probe = nullptr;
  game.director().runWithScene(sceneWith(game, "P", &probe, &destroyed));
  game.director().end();
  EXPECT_FALSE(game.director().hasEnded());
  game.step();
  EXPECT_TRUE(game.director().hasEnded());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(game.director().runningScene(), nullptr);
}

}  // namespace
