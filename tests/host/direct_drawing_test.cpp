// The SDL backend's faster drawing (the fade and a board's backdrop blended straight into the window's pixels,
// upright pictures moved onto whole pixels) shows what SDL's own path shows, to within a pixel's rounding: each
// screen's frame is drawn both ways and compared.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "level/hidden_object_level.h"
#include "level/numbered_levels.h"
#include "levelselect/level_selection.h"
#include "menu/hello_world.h"
#include "support/headless_game.h"
#include "tests/host/sdl_window_fixture.h"

namespace {

// How far a pixel of `a` lies outside the colours of the pixel at the same place in `b` and its eight
// neighbours, channel by channel (0 when inside their range). A picture moved by under a pixel, or resampled
// between its pixels, stays inside that range; anything else drawn differently does not.
int differenceBeyondRounding(const engine::Image& a, const engine::Image& b, int x, int y) {
  int worst = 0;
  for (int c = 0; c < 3; ++c) {
    int low = 255, high = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int bx = x + dx, by = y + dy;
        if (bx < 0 || by < 0 || bx >= b.width || by >= b.height) continue;
        const int v = b.rgba[(static_cast<std::size_t>(by) * b.width + bx) * 4 + c];
        low = std::min(low, v);
        high = std::max(high, v);
      }
    const int v = a.rgba[(static_cast<std::size_t>(y) * a.width + x) * 4 + c];
    worst = std::max(worst, v < low ? low - v : v > high ? v - high : 0);
  }
  return worst;
}

struct Comparison {
  int samePlaceDifferent = 0;  // pixels that differ at all at the same place ("what moved")
  int beyondRounding = 0;      // pixels with no match within the tolerance at or next to their place
  int worst = 0;
};

Comparison compare(const engine::Image& fast, const engine::Image& reference, int tolerance) {
  Comparison result;
  for (int y = 0; y < fast.height; ++y)
    for (int x = 0; x < fast.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * fast.width + x) * 4;
      if (!std::equal(&fast.rgba[i], &fast.rgba[i] + 3, &reference.rgba[i])) ++result.samePlaceDifferent;
      const int d =
          std::max(differenceBeyondRounding(fast, reference, x, y), differenceBeyondRounding(reference, fast, x, y));
      result.worst = std::max(result.worst, d);
      if (d > tolerance) ++result.beyondRounding;
    }
  return result;
}

class DirectDrawing : public host_testing::SdlWindowTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(testing_support::generatedAssets() / "main_bg.png")) GTEST_SKIP() << "no assets";
    open(1024, 768, 1024, 768, testing_support::generatedAssets());
  }

  // The last frame drawn SDL's way and the fast way; the differences are printed as what moved.
  // Allowances beyond the tolerance: pixels, and the largest difference of any.
  void expectSameWithinRounding(const char* screen, int pixelsAllowed = 100, int worstAllowed = 24) {
    SCOPED_TRACE(screen);
    backend->setPlainDrawing(true);
    const engine::Image reference = screenshot();
    backend->setPlainDrawing(false);
    const engine::Image fast = screenshot();
    ASSERT_EQ(fast.width, reference.width);
    ASSERT_EQ(fast.height, reference.height);
    // One step in a channel is the blend's rounding; two allow for a rounding on each side of it. SDL resamples
    // a picture at a fractional position (a label's glyphs) where the fast path copies it whole: a few dozen
    // pixels of glyph edges come out up to a fifth of the range apart, which is the most allowed.
    constexpr int kTolerance = 2;
    const Comparison c = compare(fast, reference, kTolerance);
    std::printf("%s: %d pixels differ in place, %d beyond a pixel's rounding, worst difference %d\n", screen,
                c.samePlaceDifferent, c.beyondRounding, c.worst);
    EXPECT_LE(c.beyondRounding, pixelsAllowed);
    EXPECT_LE(c.worst, worstAllowed);
  }
};

TEST_F(DirectDrawing, EveryScreenAndAFadeLookAsSdlDrawsThem) {
  game->director().runWithScene(HelloWorld::scene(*game));
  frames(30);
  expectSameWithinRounding("main menu");

  game->director().replaceScene(LevelScene::scene(*game), 1.0f);
  frames(20);
  expectSameWithinRounding("fade frame, main menu darkening");
  frames(25);
  expectSameWithinRounding("fade frame, level selection coming in");
  frames(30);
  expectSameWithinRounding("level selection");

  game->director().replaceScene(buildLevelScene(*game, 1));
  frames(150);
  expectSameWithinRounding("level 1");

  // The effects of a find: flames and turning sparks, several hundred quads.
  engine::Scene& scene = *game->director().runningScene();
  for (const char* effect : {"Untitled 1.plist", "right.plist"}) {
    auto particles = engine::ParticleSystem::create(*game, effect);
    ASSERT_NE(particles, nullptr) << effect;
    particles->setPosition({512, 384});
    scene.addChild(std::move(particles), 10);
  }
  frames(40);
  // Turned and scaled sparks are sampled by the backend, not by SDL's triangles: a scaled texel's edge can land a
  // pixel from where SDL puts it, on a few thousand pixels of faint glow (0.3% of the window here).
  expectSameWithinRounding("level 1 with the effects of a find", 2400, 48);

  auto* level = dynamic_cast<HiddenObjectLevel*>(game->director().runningScene()->children().front().get());
  ASSERT_NE(level, nullptr);
  level->secondFiveFound = 5;
  level->LevelCompleted();
  frames(90);
  expectSameWithinRounding("completion board");

  // The pause popup over level 2: the side menu folds again, its buttons spinning under the setting button and
  // resting turned there (one by half a turn), drawn as triangles where SDL would copy the flipped one.
  game->director().replaceScene(buildLevelScene(*game, 2));
  frames(150);
  auto* second = dynamic_cast<HiddenObjectLevel*>(game->director().runningScene()->children().front().get());
  ASSERT_NE(second, nullptr);
  second->settings_Action(*second->settingItem);
  frames(90);
  second->settings_Action(*second->pauseItem);
  frames(90);
  ASSERT_NE(second->popupBoard, nullptr);
  expectSameWithinRounding("pause popup");
}

}  // namespace
