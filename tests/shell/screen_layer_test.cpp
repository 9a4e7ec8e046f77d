/*
 * Checks how a screen turns design points into window points, scales nodes, pops a pressed node,
 * plays the tap sound, follows touches and makes sprites and buttons from definitions. Each case
 * opens a headless game of a chosen size before it builds a MeasuredScreen, since the screen takes
 * its scale factors from the window as it is constructed. Tests that need frames or touches hand
 * the screen to a running scene and keep a raw pointer to it; the others use it as a local and
 * call it directly.
 */
#include "shell/screen_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "shell/globals.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "support/headless_game.h"
#include "support/screen_fixture.h"

namespace {

// A bare screen measured on its window, as every screen is when built.
class MeasuredScreen : public ScreenLayer {
 public:
  explicit MeasuredScreen(engine::Engine& engine) : ScreenLayer(engine) { measureWindow(); }
};

struct WindowCase {
  float width, height;
  float scaleX, scaleY;
  // Where design (512, 384) lands: the window centre.
  engine::Vec2 designCentre;
  // The uniform scale a pressed node settles at, (scaleX + scaleY) / 2.
  float settledScale;
};

// For 1280 x 720 the factors are 1280 / 1024 = 1.25 and 720 / 768 = 0.9375, so (512, 384) lands at
// (640, 360) and the mean is 1.09375. Every factor here is exact in binary, which lets the tests
// compare with EXPECT_EQ.
const WindowCase kWindows[] = {
    {1024, 768, 1.0f, 1.0f, {512, 384}, 1.0f},
    {2048, 1536, 2.0f, 2.0f, {1024, 768}, 2.0f},
    {1280, 720, 1.25f, 0.9375f, {640, 360}, 1.09375f},
};

using ScreenLayerTest = ScreenFixture;

TEST_F(ScreenLayerTest, ScalesAndPlacesByTheWindowMeasuredWhenBuilt) {
  for (const WindowCase& w : kWindows) {
    SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
    // Opening replaces the game of the previous pass, whose local screen and node are gone by
    // then, so neither outlives its engine.
    open(w.width, w.height);
    MeasuredScreen screen(game->engine);
    EXPECT_EQ(screen.winSize, (engine::Size{w.width, w.height}));
    EXPECT_EQ(screen.scaleX, w.scaleX);
    EXPECT_EQ(screen.scaleY, w.scaleY);
    EXPECT_EQ(screen.designPosition(512, 384), w.designCentre);
    EXPECT_EQ(screen.designPositionF(512, 384), w.designCentre);
    EXPECT_EQ(screen.windowCentre(), w.designCentre);

    engine::Node node(game->engine);
    screen.applyDesignScale(node);
    EXPECT_EQ(node.scaleX(), w.scaleX);
    EXPECT_EQ(node.scaleY(), w.scaleY);

    // A later change of window does not reach a screen already built.
    game->engine.sharedGLView().setFrameSize(w.width / 2, w.height / 2);
    EXPECT_EQ(screen.scaleX, w.scaleX);
    EXPECT_EQ(screen.designPosition(512, 384), w.designCentre);
  }
}

// The float scale factor is multiplied in double precision and the product rounded once. Each row has a
// coordinate that a single-precision product, or the exact quotient height / 768, would move by a few ulps.
TEST_F(ScreenLayerTest, DesignPositionMultipliesTheFloatScaleInDoublePrecision) {
  struct Case {
    float width, height;
    double x, y;
    float expectedX, expectedY;
  };
  // In the first row 1.25 * 1526.915771 = 1908.64471375, which lies just below the midpoint of two
  // neighbouring floats and rounds down to 1908.64465f. Rounding x to float first lifts the
  // product onto the midpoint, and it then rounds up.
  const Case cases[] = {
      {1280, 720, 1526.915771, 333.010773, 1908.64465f, 312.197601f},  // single: x 1908.64478
      {1024, 800, 526.915771, 333.010773, 526.915771f, 346.8862f},     // exact quotient: y 346.88623
      {2560, 1080, 613.492065, 84.630775, 1533.7301f, 119.012024f},    // single: 1533.73022, 119.012032
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    open(c.width, c.height);
    MeasuredScreen screen(game->engine);
    const engine::Vec2 placed = screen.designPosition(c.x, c.y);
    // Compared exactly, because a tolerance of a few ulps would hide the very difference these
    // rows are chosen for.
    EXPECT_EQ(placed.x, c.expectedX);
    EXPECT_EQ(placed.y, c.expectedY);
  }
}

TEST_F(ScreenLayerTest, PressedNodeSettlesAtTheMeanOfBothScales) {
  struct PopCase {
    double factor;
    float stepSeconds;
  };
  for (const WindowCase& w : kWindows) {
    for (const PopCase pop : {PopCase{1.2, 0.2f}, PopCase{1.1, 0.1f}}) {
      SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height) + " factor " + std::to_string(pop.factor));
      open(w.width, w.height);
      auto scene = engine::Scene::create(game->engine);
      MeasuredScreen* screen = scene->addChild(std::make_unique<MeasuredScreen>(game->engine));
      engine::Node* button = screen->addChild(std::make_unique<engine::Node>(game->engine));
      // The node starts with unequal scales where the window's proportions differ from the
      // design's, so settling at the mean is a visible change at 1280 x 720.
      screen->applyDesignScale(*button);
      // The scene moves to the director and still owns the screen and the button, so both raw
      // pointers stay usable while it runs.
      game->director().runWithScene(std::move(scene));

      screen->pressPop(*button, pop.factor, pop.stepSeconds);
      // The peak is followed on scaleY because scaleX can start above it: at 1280 x 720 with
      // factor 1.1 the peak is 1.09375 * 1.1 = 1.203125, while scaleX begins at 1.25.
      float peak = 0;
      // Sixty frames at 1/60 s make one second, long enough for the pop to end with either step
      // length.
      for (int frame = 0; frame < 60; ++frame) {
        game->step();
        peak = std::max(peak, button->scaleY());  // the smaller of the two as built
      }
      // The peak is the mean scale times the factor, for example 1.09375 * 1.2 = 1.3125, and is
      // only sampled once a frame, hence the tolerance. The resting scale below must be exact.
      EXPECT_NEAR(peak, w.settledScale * pop.factor, 1e-4);
      EXPECT_EQ(button->scaleX(), w.settledScale);
      EXPECT_EQ(button->scaleY(), w.settledScale);
      EXPECT_EQ(button->numberOfRunningActions(), 0u);
    }
  }
}

TEST_F(ScreenLayerTest, ButtonSoundPlaysOnlyWhenTheSoundIsOn) {
  struct Case {
    int music;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {1, {"playEffect Button Tap.wav"}}, {0, {}}, {2, {}},  // only 1 means on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("MUSIC " + std::to_string(c.music));
    // A fresh game for each value starts with no recorded sounds, so an earlier pass cannot add to
    // the list compared below.
    open();
    // Opening a game does not reset MUSIC, so each pass sets it; the fixture's guard restores 1
    // after the test.
    MUSIC = c.music;
    MeasuredScreen screen(game->engine);
    screen.clickedSound();
    EXPECT_EQ(soundCalls(), c.expected);
  }
}

TEST_F(ScreenLayerTest, TouchesMoveTheTouchPointAndEndingOneLogsIt) {
  open(1280, 720);
  auto scene = engine::Scene::create(game->engine);
  MeasuredScreen* screen = scene->addChild(std::make_unique<MeasuredScreen>(game->engine));
  screen->setTouchEnabled(true);
  game->director().runWithScene(std::move(scene));

  // Both touches are queued before a single step, so the point must end at the later one, and the
  // move must leave no log line.
  game->touch(engine::TouchPhase::Began, {100.5f, 200.25f});
  game->touch(engine::TouchPhase::Moved, {300, 20});
  game->step();
  EXPECT_EQ(screen->touchPoint, (engine::Vec2{300, 20}));
  EXPECT_EQ(game->countLogLines("x==>300.000000,y==>20.000000"), 0);

  game->touch(engine::TouchPhase::Ended, {640.5f, 719});
  game->step();
  EXPECT_EQ(screen->touchPoint, (engine::Vec2{640.5f, 719}));
  // The log carries the window point with its origin at the bottom left and six decimals, so 719
  // stays 719 near the top edge of a 720-high window.
  EXPECT_EQ(game->countLogLines("x==>640.500000,y==>719.000000"), 1);
}

// Every picture and button of the screens is made from a definition by these two, so a slip here would move,
// mis-scale or misname all of them at once. 1000 x 700 scales the two axes differently.
TEST_F(ScreenLayerTest, MakesPicturesAndButtonsFromTheirDefinitions) {
  open(1000, 700);
  MeasuredScreen screen(game->engine);
  struct Case {
    SpriteDefinition definition;
    engine::Vec2 position;
    float scaleX, scaleY;
  };
  // The rows cover a backdrop centred on the window, a scaled design point, and a picture whose
  // last field, false, keeps its scale at 1 while its position still follows the window: x is 320
  // * 0.9765625 = 312.5.
  const Case cases[] = {
      {{"main_bg.png", "backdrop", kFillsWindow, 3}, screen.windowCentre(), screen.scaleX, screen.scaleY},
      {{"PLAY.png", "play", DesignPoint{693.745422, 255.108292}, 2},
       screen.designPosition(693.745422, 255.108292),
       screen.scaleX,
       screen.scaleY},
      {{"yes_btn.png", "yes", DesignPoint{320, 192.283722}, 0, false}, screen.designPosition(320, 192.283722), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.definition.name));
    engine::Sprite* sprite = screen.addSprite(c.definition);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->parent(), &screen);
    EXPECT_EQ(sprite->fileName(), c.definition.picture);
    EXPECT_EQ(sprite->name(), c.definition.name);
    EXPECT_EQ(sprite->position(), c.position);
    EXPECT_EQ(sprite->scaleX(), c.scaleX);
    EXPECT_EQ(sprite->scaleY(), c.scaleY);
    EXPECT_EQ(sprite->zOrder(), c.definition.z);

    // This menu is separate from the screen, so the parent check shows that the button joins the
    // menu it was given.
    engine::Menu menu(game->engine);
    int presses = 0;
    engine::MenuItem* button = screen.addButton(menu, c.definition, [&](engine::MenuItem&) { ++presses; });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), &menu);
    EXPECT_EQ(button->normalImage()->fileName(), c.definition.picture);
    // A definition names one picture, which serves both the normal and the selected state.
    EXPECT_EQ(button->selectedImage()->fileName(), c.definition.picture);
    EXPECT_EQ(button->name(), c.definition.name);
    EXPECT_EQ(button->position(), c.position);
    EXPECT_EQ(button->scaleX(), c.scaleX);
    EXPECT_EQ(button->scaleY(), c.scaleY);
    // Activating the item directly runs its callback without a touch or a frame, and it must run
    // exactly once.
    button->activate();
    EXPECT_EQ(presses, 1);
  }
}

}  // namespace
