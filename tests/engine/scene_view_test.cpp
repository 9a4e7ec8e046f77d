// The view of a layer's scene: its zoom stays within 1x to 3x, it never shows past the scene's edges, points go
// through it both ways; and its gestures: a finger's tap is held back only until it is plainly a tap, a pinch or
// a drag never reaches the layer, a pointer's touches and the layer's own buttons are never held back.

#include "engine/scene_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/render_queue.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/view_gestures.h"
#include "support/headless_game.h"
#include "support/test_pictures.h"

namespace {

using engine::Rect;
using engine::SceneView;
using engine::TouchPhase;
using engine::TouchSource;
using engine::Vec2;
using testing_support::HeadlessGame;

// A layer that counts what reaches it; the box at the bottom-left (0..100, 0..100) is a button it answers at once.
class Screen : public engine::Layer {
 public:
  explicit Screen(engine::Engine& e) : Layer(e) {
    setTouchEnabled(true);
    useSceneView();
  }
  void touchesBegan(const engine::TouchSet& t) override {
    for (const engine::Touch& touch : t) began.push_back(touch.locationInView);
    beganOnFrame.push_back(engine().director().frameNumber());
  }
  void touchesMoved(const engine::TouchSet& t) override { moved += static_cast<int>(t.size()); }
  void touchesEnded(const engine::TouchSet& t) override { ended += static_cast<int>(t.size()); }
  bool takesTouchAtOnce(Vec2 p) const override { return p.x < 100 && p.y < 100; }
  std::vector<Vec2> began;
  std::vector<std::uint64_t> beganOnFrame;
  int moved = 0;
  int ended = 0;
};

struct Stage {
  std::unique_ptr<HeadlessGame> game = std::make_unique<HeadlessGame>();
  Screen* screen = nullptr;
  std::vector<std::string> trace;
  Stage() {
    game->engine.trace().setSink([this](double, const std::string& line) {
      if (line.rfind("view", 0) == 0) trace.push_back(line);
    });
    auto scene = engine::Scene::create(game->engine);
    screen = scene->addChild(std::make_unique<Screen>(game->engine));
    game->director().runWithScene(std::move(scene));
    game->step();
  }
  SceneView& view() const { return *screen->sceneView(); }
  // Window points (origin bottom-left) of a 1024 x 768 frame.
  void finger(TouchPhase phase, Vec2 window, int id = 0) {
    game->engine.input().pushTouch(phase, id, game->toView(window), TouchSource::TouchScreen);
  }
};

struct PlaceCase {
  float zoom;
  Vec2 scenePoint;
  Vec2 windowPoint;
  float wantZoom;
  Vec2 wantCentre;  // the scene point at the window's centre afterwards
};

class ViewPlacing : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ViewPlacing, TheZoomStaysWithinOneToThreeAndTheViewWithinTheScene) {
  Stage s;
  const PlaceCase& c = GetParam();
  s.view().place(c.zoom, c.scenePoint, c.windowPoint);
  EXPECT_FLOAT_EQ(s.view().zoom(), c.wantZoom);
  EXPECT_NEAR(s.view().centre().x, c.wantCentre.x, 0.01);
  EXPECT_NEAR(s.view().centre().y, c.wantCentre.y, 0.01);
  const Rect shown = s.view().shownPart();
  EXPECT_GE(shown.minX, -0.01);
  EXPECT_GE(shown.minY, -0.01);
  EXPECT_LE(shown.maxX, 1024.01);
  EXPECT_LE(shown.maxY, 768.01);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewPlacing,
    ::testing::Values(PlaceCase{2, {512, 384}, {512, 384}, 2, {512, 384}},       // the middle, twice the size
                      PlaceCase{2, {300, 200}, {512, 384}, 2, {300, 200}},       // inside: as asked
                      PlaceCase{2, {10, 10}, {512, 384}, 2, {256, 192}},         // past the bottom-left corner
                      PlaceCase{3, {1020, 760}, {512, 384}, 3, {853.33f, 640}},  // past the top-right corner
                      PlaceCase{5, {512, 384}, {512, 384}, 3, {512, 384}},       // beyond 3x
                      PlaceCase{0.5f, {100, 100}, {900, 700}, 1, {512, 384}},    // below 1x: the whole scene
                      PlaceCase{2, {400, 300}, {200, 150}, 2, {556, 417}}));     // a pinch's middle off-centre

TEST(SceneView, PointsGoThroughTheViewBothWaysAndUntouchedAtRest) {
  Stage s;
  const Vec2 odd{123.456789f, 654.321f};
  EXPECT_TRUE(s.view().isAtRest());
  EXPECT_EQ(s.view().toScene(odd).x, odd.x);
  EXPECT_EQ(s.view().toScene(odd).y, odd.y);
  s.view().show(2.5f, {700, 300});
  const Vec2 back = s.view().toScene(s.view().toWindow(odd));
  EXPECT_NEAR(back.x, odd.x, 1e-3);
  EXPECT_NEAR(back.y, odd.y, 1e-3);
  // The window's centre shows the scene point asked for.
  const Vec2 centre = s.view().toWindow({700, 300});
  EXPECT_NEAR(centre.x, 512, 1e-3);
  EXPECT_NEAR(centre.y, 384, 1e-3);
  s.view().reset();
  EXPECT_TRUE(s.view().isAtRest());
}

TEST(SceneView, BringingABoxIntoViewMovesOnlyWhenItIsNotShownWhole) {
  Stage s;
  s.view().show(3, {200, 200});
  const Vec2 before = s.view().centre();
  s.view().bringIntoView({190, 190, 210, 210});
  EXPECT_EQ(s.view().centre().x, before.x);
  s.view().bringIntoView({800, 500, 860, 560});
  EXPECT_FLOAT_EQ(s.view().zoom(), 3);
  EXPECT_NEAR(s.view().centre().x, 830, 0.01);
  EXPECT_NEAR(s.view().centre().y, 530, 0.01);
  // Shown, but under a panel 150 points high: the box goes to the middle of what the panel leaves.
  s.view().show(3, {512, 400});
  ASSERT_LT(s.view().toWindow({510, 310}).y, 150);
  s.view().bringIntoView({500, 290, 520, 310}, 150);
  EXPECT_NEAR(s.view().toWindow({510, 300}).y, (768 + 150) / 2.0f, 0.01);
}

TEST(SceneView, TheTraceNamesTheViewOncePerFrameItMoved) {
  Stage s;
  s.game->engine.input().pushViewRequest({engine::ViewRequest::Kind::Show, 2, {300, 200}});
  s.game->engine.input().pushViewRequest({engine::ViewRequest::Kind::Show, 2, {310, 200}});
  s.game->step();
  s.game->step(5);
  EXPECT_EQ(s.trace, (std::vector<std::string>{"view 2.00 310.0 200.0"}));
  s.game->engine.input().pushViewRequest({engine::ViewRequest::Kind::Show, 1, {0, 0}});
  s.game->step();
  EXPECT_EQ(s.trace.back(), "view 1.00 512.0 384.0");
}

TEST(ViewGestures, APointersTouchesReachTheLayerAtOnceAsTheyCome) {
  Stage s;
  s.view().show(2, {512, 384});
  s.game->touch(TouchPhase::Began, {500, 400});
  s.game->step();
  EXPECT_EQ(s.screen->began.size(), 1u);
  s.game->touch(TouchPhase::Moved, {700, 400});
  s.game->step();
  s.game->touch(TouchPhase::Ended, {700, 400});
  s.game->step();
  EXPECT_EQ(s.screen->moved, 1);
  EXPECT_EQ(s.screen->ended, 1);
  EXPECT_NEAR(s.view().centre().x, 512, 0.01) << "a pointer's drag is not the view's";
}

// A finger that lifts before the wait is over is a tap on that frame; one held longer is a tap when the wait
// ends, judged where it landed.
TEST(ViewGestures, AFingersTapWaitsOnlyUntilItLiftsOrTheWaitIsOver) {
  Stage s;
  const std::uint64_t landed = s.game->director().frameNumber() + 1;
  s.finger(TouchPhase::Began, {500, 400});
  s.game->step(2);
  EXPECT_TRUE(s.screen->began.empty());
  s.finger(TouchPhase::Ended, {504, 400});
  s.game->step();
  ASSERT_EQ(s.screen->beganOnFrame.size(), 1u);
  EXPECT_EQ(s.screen->beganOnFrame[0], landed + 2);
  EXPECT_EQ(s.screen->ended, 1);

  s.finger(TouchPhase::Began, {300, 300}, 4);
  const std::uint64_t second = s.game->director().frameNumber() + 1;
  s.game->step(10);
  ASSERT_EQ(s.screen->beganOnFrame.size(), 2u);
  EXPECT_EQ(s.screen->beganOnFrame[1] - second + 1, 5u) << "held five frames (75 ms at 60 per second)";
  EXPECT_EQ(s.screen->began[1].x, 300);
}

TEST(ViewGestures, TheLayersButtonsAnswerAFingerAtOnce) {
  Stage s;
  s.finger(TouchPhase::Began, {50, 50});
  s.game->step();
  EXPECT_EQ(s.screen->began.size(), 1u);
}

TEST(ViewGestures, APinchZoomsAroundTheFingersMiddleAndNeverReachesTheLayer) {
  Stage s;
  s.finger(TouchPhase::Began, {400, 300}, 0);
  s.finger(TouchPhase::Began, {500, 300}, 1);
  s.game->step();
  s.finger(TouchPhase::Moved, {350, 300}, 0);
  s.finger(TouchPhase::Moved, {550, 300}, 1);
  s.game->step();
  EXPECT_FLOAT_EQ(s.view().zoom(), 2);
  // The scene point under the fingers' middle when they landed is under it still.
  const Vec2 middle = s.view().toWindow({450, 300});
  EXPECT_NEAR(middle.x, 450, 0.01);
  EXPECT_NEAR(middle.y, 300, 0.01);
  // Both fingers moved together: a two-finger drag.
  s.finger(TouchPhase::Moved, {250, 250}, 0);
  s.finger(TouchPhase::Moved, {450, 250}, 1);
  s.game->step();
  EXPECT_NEAR(s.view().toWindow({450, 300}).x, 350, 0.01);
  s.finger(TouchPhase::Ended, {250, 250}, 0);
  s.finger(TouchPhase::Ended, {450, 250}, 1);
  s.game->step(10);
  EXPECT_TRUE(s.screen->began.empty());
  EXPECT_EQ(s.screen->moved, 0);
  EXPECT_EQ(s.screen->ended, 0);
  EXPECT_FALSE(s.screen->viewGestures()->isGestureUnderWay());
}

// At 1x there is nothing to drag: a finger that moves is the layer's at once. Zoomed, it drags the view.
TEST(ViewGestures, AMovingFingerDragsTheViewOnlyWhileZoomed) {
  Stage s;
  s.finger(TouchPhase::Began, {500, 400});
  s.game->step();
  s.finger(TouchPhase::Moved, {540, 400});
  s.game->step();
  EXPECT_EQ(s.screen->began.size(), 1u);
  EXPECT_EQ(s.screen->moved, 1);
  s.finger(TouchPhase::Ended, {540, 400});
  s.game->step();

  s.view().show(2, {512, 384});
  s.finger(TouchPhase::Began, {500, 400}, 2);
  s.game->step();
  s.finger(TouchPhase::Moved, {540, 400}, 2);
  s.game->step();
  s.finger(TouchPhase::Ended, {540, 400}, 2);
  s.game->step(10);
  EXPECT_EQ(s.screen->began.size(), 1u) << "the drag never reached the layer";
  EXPECT_NEAR(s.view().centre().x, 512 - 20, 0.01);
}

// Beyond the fingers a hand has, a landing finger is the layer's at once and followed no further.
TEST(ViewGestures, FingersBeyondTenGoToTheLayerUntracked) {
  Stage s;
  for (int id = 0; id < 12; ++id) s.finger(TouchPhase::Began, {500.0f + 10.0f * static_cast<float>(id), 400}, id);
  s.game->step();
  EXPECT_EQ(s.screen->began.size(), 2u);
  EXPECT_TRUE(s.screen->viewGestures()->isGestureUnderWay());
  s.finger(TouchPhase::Ended, {610, 400}, 11);
  s.game->step();
  EXPECT_EQ(s.screen->ended, 1);
}

TEST(ViewGestures, ForgottenFingersAreSwallowedToTheirLifting) {
  Stage s;
  s.finger(TouchPhase::Began, {500, 400});
  s.game->step();
  s.screen->resetSceneView();
  s.game->step(10);
  s.finger(TouchPhase::Ended, {500, 400});
  s.game->step();
  EXPECT_TRUE(s.screen->began.empty());
  EXPECT_EQ(s.screen->ended, 0);
  // The same finger number lands afresh and is a tap again.
  s.finger(TouchPhase::Began, {500, 400});
  s.game->step();
  s.finger(TouchPhase::Ended, {500, 400});
  s.game->step();
  EXPECT_EQ(s.screen->began.size(), 1u);
}

}  // namespace

namespace {

// The widths of the frame's quads, in drawing order.
std::vector<float> quadWidths(const engine::RenderQueue& queue) {
  std::vector<float> widths;
  const auto v = queue.vertices();
  for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
    float low = v[i].x, high = v[i].x;
    for (std::size_t k = 1; k < 4; ++k) {
      low = std::min(low, v[i + k].x);
      high = std::max(high, v[i + k].x);
    }
    widths.push_back(high - low);
  }
  return widths;
}

// Zoomed, the scene's nodes lie beneath the layer's others whatever their z-orders (a zoomed object must not cover
// the panel); at rest the tree's order is the drawing order, as it always was.
TEST(SceneView, ZoomedTheSceneIsDrawnBeneathTheRestOfTheLayer) {
  testing_support::TestPictures pictures;
  pictures.write("a.png", 100, 100);
  pictures.write("b.png", 50, 50, 0xff0000ffu);
  HeadlessGame game(testing_support::GameDefinition{.assets = pictures.folder()});
  auto scene = engine::Scene::create(game.engine);
  Screen* screen = scene->addChild(std::make_unique<Screen>(game.engine));
  auto a = engine::Sprite::create(game.engine, "a.png");
  a->setPosition(300, 300);
  a->setDrawnThrough(screen->sceneView());
  auto b = engine::Sprite::create(game.engine, "b.png");
  b->setPosition(100, 100);
  screen->addChild(std::move(b), 0);
  screen->addChild(std::move(a), 2);
  game.director().runWithScene(std::move(scene));
  game.step();
  EXPECT_EQ(quadWidths(game.director().lastFrame()), (std::vector<float>{50, 100}));
  screen->sceneView()->show(2, {512, 384});
  game.step();
  EXPECT_EQ(quadWidths(game.director().lastFrame()), (std::vector<float>{200, 50}));
}

}  // namespace
