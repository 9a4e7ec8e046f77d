// Every screen as the two drawings draw it, fed the same frames through a tee: the one the window chooses (in
// software on the dummy video driver's software renderer; SDL's GL renderer with HO_TEST_RENDERER=opengl) and the
// other one in a second window. They agree to within a pixel's rounding, and every picture a frame shows at its own
// size on whole pixels (a level's background and thumbnails among them) is its picture's pixels exactly, on the
// GL renderer and in software.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "host/tee_drawing.h"
#include "level/hidden_object_level.h"
#include "level/numbered_levels.h"
#include "levelselect/level_selection.h"
#include "menu/hello_world.h"
#include "support/headless_game.h"
#include "support/sdl_window_fixture.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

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
  int samePlaceDifferent = 0;  // pixels that differ at all at the same place
  int beyondRounding = 0;      // pixels with no match within the tolerance at or next to their place
  int worst = 0;
};

Comparison compare(const engine::Image& a, const engine::Image& b, int tolerance) {
  Comparison result;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
      if (!std::equal(&a.rgba[i], &a.rgba[i] + 3, &b.rgba[i])) ++result.samePlaceDifferent;
      const int d = std::max(differenceBeyondRounding(a, b, x, y), differenceBeyondRounding(b, a, x, y));
      result.worst = std::max(result.worst, d);
      if (d > tolerance) ++result.beyondRounding;
    }
  return result;
}

// A quad of the frame that shows its picture one texel to a pixel, untinted and upright: drawn on the nearest whole
// pixels.
struct CopiedQuad {
  int left, top, width, height;  // window pixels
  int fromX, fromY;              // texel of its top-left pixel
  const engine::Image* picture;
};

// The quad as a copy of its picture, when it is one (the frame fills the window one point to a pixel).
std::optional<CopiedQuad> asCopy(const engine::Vertex* q, const engine::Image* picture) {
  if (!picture) return std::nullopt;
  for (int i = 0; i < 4; ++i)
    if ((q[i].r & q[i].g & q[i].b & q[i].a) != 255) return std::nullopt;
  // Corners from the bottom-left, counter-clockwise in window points.
  const bool upright = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x &&
                       q[1].x > q[0].x && q[3].y > q[0].y;
  const auto whole = [](float v, int& out) {
    out = static_cast<int>(std::lround(v));
    return std::fabs(v - static_cast<float>(out)) < 1e-3f;
  };
  CopiedQuad c{};
  c.picture = picture;
  if (!upright || !whole(q[3].u * picture->width, c.fromX) || !whole(q[3].v * picture->height, c.fromY) ||
      !whole((q[1].u - q[0].u) * picture->width, c.width) || !whole((q[0].v - q[3].v) * picture->height, c.height) ||
      std::fabs(q[1].x - q[0].x - static_cast<float>(c.width)) > 0.01f ||
      std::fabs(q[3].y - q[0].y - static_cast<float>(c.height)) > 0.01f || c.width <= 0 || c.height <= 0)
    return std::nullopt;
  c.left = static_cast<int>(std::floor(q[3].x + 0.5f));
  c.top = static_cast<int>(std::floor(kHeight - q[3].y + 0.5f));
  return c;
}

struct CopyCheck {
  std::vector<CopiedQuad> checked;  // the quads whose pixels were compared
  int pixels = 0;                   // compared
  int wrong = 0;                    // unlike their picture's
};

// Every copied quad's opaque texels that no later quad draws over (by its box, a pixel wider each way) against the
// shot's pixels.
CopyCheck checkCopies(const engine::RenderQueue& frame, const host_testing::TeeDrawing& tee,
                      const engine::Image& shot) {
  CopyCheck result;
  std::vector<bool> coveredLater(static_cast<std::size_t>(kWidth) * kHeight, false);
  const auto vertices = frame.vertices();
  const auto runs = frame.runs();
  for (auto run = runs.rbegin(); run != runs.rend(); ++run)
    for (std::uint32_t k = run->vertexCount; k >= 4; k -= 4) {
      const engine::Vertex* q = &vertices[run->firstVertex + k - 4];
      if (const auto copy = run->blend == engine::Blend::Normal ? asCopy(q, tee.picture(run->texture)) : std::nullopt) {
        bool any = false;
        for (int y = std::max(copy->top, 0); y < std::min(copy->top + copy->height, kHeight); ++y)
          for (int x = std::max(copy->left, 0); x < std::min(copy->left + copy->width, kWidth); ++x) {
            if (coveredLater[static_cast<std::size_t>(y) * kWidth + x]) continue;
            const std::uint8_t* texel =
                &copy->picture->rgba[(static_cast<std::size_t>(copy->fromY + y - copy->top) * copy->picture->width +
                                      copy->fromX + x - copy->left) *
                                     4];
            if (texel[3] != 255) continue;
            const std::uint8_t* pixel = &shot.rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            ++result.pixels;
            result.wrong += std::equal(texel, texel + 3, pixel) ? 0 : 1;
            any = true;
          }
        if (any) result.checked.push_back(*copy);
      }
      float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
      for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, q[i].x), maxX = std::max(maxX, q[i].x);
        minY = std::min(minY, q[i].y), maxY = std::max(maxY, q[i].y);
      }
      const int left = std::max(0, static_cast<int>(std::floor(minX)) - 1);
      const int right = std::min(kWidth, static_cast<int>(std::ceil(maxX)) + 1);
      const int top = std::max(0, static_cast<int>(std::floor(kHeight - maxY)) - 1);
      const int bottom = std::min(kHeight, static_cast<int>(std::ceil(kHeight - minY)) + 1);
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) coveredLater[static_cast<std::size_t>(y) * kWidth + x] = true;
    }
  return result;
}

// A game in a window of the test drivers, drawn through a tee that keeps its pictures, and with compareToOther()
// a second window drawing the other way (in software where the first draws through SDL's renderer, and the reverse).
class ScreenDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(testing_support::generatedAssets() / "main_bg.png")) GTEST_SKIP() << "no assets";
    chosen = host_testing::openTestWindow({.width = kWidth, .height = kHeight, .messages = quiet});
    ASSERT_NE(chosen, nullptr);
  }

  void TearDown() override { game.reset(); }

  static void quiet(const std::string&) {}

  void start(bool compareToOther) {
    if (compareToOther) {
      const engine::DrawingChoice otherWay =
          chosen->drawsInSoftware() ? engine::DrawingChoice::Renderer : engine::DrawingChoice::Software;
      other =
          host_testing::openTestWindow({.width = kWidth, .height = kHeight, .drawing = otherWay, .messages = quiet});
      ASSERT_NE(other, nullptr);
    }
    tee = std::make_unique<host_testing::TeeDrawing>(chosen->drawing(), other ? &other->drawing() : nullptr);
    game = std::make_unique<engine::Engine>(engine::Backend{*tee, chosen->text(), chosen->sound(), chosen->platform()},
                                            engine::EngineConfig{.assetRoot = testing_support::generatedAssets()});
    game->sharedGLView().setFrameSize(kWidth, kHeight);
    game->director().setOpenGLView(&game->sharedGLView());
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game->director().frame(engine::kFrameStep);
  }

  static std::string nameOf(const engine::SdlBackend& window) {
    return (window.drawsInSoftware() ? "in software through " : "by ") + window.rendererName();
  }

  // The pictures the last frame shows at their own size, as the window shows them: their own pixels.
  CopyCheck expectCopiesExact(const char* screen, engine::SdlBackend& window) {
    const CopyCheck copies = checkCopies(game->director().lastFrame(), *tee, host_testing::screenshotOf(window));
    std::printf("%s, drawn %s: %zu pictures at their own size, %d of their pixels compared, %d unlike them\n", screen,
                nameOf(window).c_str(), copies.checked.size(), copies.pixels, copies.wrong);
    EXPECT_EQ(copies.wrong, 0) << screen << ", drawn " << nameOf(window);
    return copies;
  }

  // The last frame as both windows show it, alike to within a pixel's rounding but for the allowances: pixels
  // beyond it, and the largest difference of any.
  void expectAlike(const char* screen, int pixelsAllowed, int worstAllowed) {
    SCOPED_TRACE(screen);
    const engine::Image mine = host_testing::screenshotOf(*chosen), theirs = host_testing::screenshotOf(*other);
    ASSERT_EQ(mine.width, kWidth);
    ASSERT_EQ(theirs.width, kWidth);
    // One step in a channel is the blend's rounding; two allow for a rounding on each side of it.
    constexpr int kTolerance = 2;
    const Comparison c = compare(mine, theirs, kTolerance);
    std::printf("%s, drawn %s and %s: %d pixels differ in place, %d beyond a pixel's rounding, worst %d\n", screen,
                nameOf(*chosen).c_str(), nameOf(*other).c_str(), c.samePlaceDifferent, c.beyondRounding, c.worst);
    EXPECT_LE(c.beyondRounding, pixelsAllowed);
    EXPECT_LE(c.worst, worstAllowed);
  }

  static bool wasChecked(const CopyCheck& check, const engine::Node& node) {
    const engine::Rect box = node.worldBoundingBox();
    return std::any_of(check.checked.begin(), check.checked.end(), [&](const CopiedQuad& q) {
      return q.left == static_cast<int>(std::floor(box.minX + 0.5f)) &&
             q.top == static_cast<int>(std::floor(kHeight - box.maxY + 0.5f)) && q.width == std::lround(box.width()) &&
             q.height == std::lround(box.height());
    });
  }

  // Every screen, a fade each way, a level with the effects of a find, the completion board and the pause popup;
  // `look` is called on each, named.
  void tour(const std::function<void(const char*)>& look) {
    game->director().runWithScene(HelloWorld::scene(*game));
    frames(30);
    look("main menu");
    game->director().replaceScene(LevelScene::scene(*game), 1.0f);
    frames(20);
    look("fade frame, main menu darkening");
    frames(25);
    look("fade frame, level selection coming in");
    frames(30);
    look("level selection");

    game->director().replaceScene(buildLevelScene(*game, 1));
    frames(150);
    look("level 1");
    // The effects of a find: flames and turning sparks, several hundred quads.
    engine::Scene& scene = *game->director().runningScene();
    for (const char* effect : {"Untitled 1.plist", "right.plist"}) {
      auto particles = engine::ParticleSystem::create(*game, effect);
      ASSERT_NE(particles, nullptr) << effect;
      particles->setPosition({512, 384});
      scene.addChild(std::move(particles), 10);
    }
    frames(40);
    look("level 1 with the effects of a find");
    auto* first = levelOnShow();
    ASSERT_NE(first, nullptr);
    first->secondFiveFound = 5;
    first->LevelCompleted();
    frames(90);
    look("completion board");

    // The pause popup over level 2: the side menu folds again, its buttons spinning under the setting button and
    // resting turned there (one by half a turn).
    game->director().replaceScene(buildLevelScene(*game, 2));
    frames(150);
    auto* second = levelOnShow();
    ASSERT_NE(second, nullptr);
    second->settings_Action(*second->settingItem);
    frames(90);
    second->settings_Action(*second->pauseItem);
    frames(90);
    ASSERT_NE(second->popupBoard, nullptr);
    look("pause popup");
  }

  HiddenObjectLevel* levelOnShow() {
    return dynamic_cast<HiddenObjectLevel*>(game->director().runningScene()->children().front().get());
  }

  std::unique_ptr<engine::SdlBackend> chosen, other;
  std::unique_ptr<host_testing::TeeDrawing> tee;
  std::unique_ptr<engine::Engine> game;
};

// In software and on the GL renderer alike, whatever a frame shows at its own size is its picture's pixels exactly:
// a level's background and its thumbnails among them, though the game lays the thumbnails out between pixels.
TEST_F(ScreenDrawing, EveryScreenShowsItsPicturesAtTheirOwnSizeExactly) {
  start(false);
  int screens = 0;
  tour([&](const char* screen) {
    ++screens;
    const CopyCheck copies = expectCopiesExact(screen, *chosen);
    if (std::string(screen) != "level 1") return;
    HiddenObjectLevel* level = levelOnShow();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(wasChecked(copies, *level->background)) << "the background at its own size";
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(wasChecked(copies, *level->thumbnails[i])) << "thumbnail " << i + 1;
  });
  EXPECT_EQ(screens, 8);
}

// Drawn in software, every screen looks as SDL's GL renderer draws it, to within a few steps where a resampled
// picture's edge meets transparency (sparks, a turned button): SDL's renderer filters straight colours, the
// software drawing premultiplied ones. (SDL's own software renderer is no reference: the environment of the software
// run has nothing else to compare with.)
TEST_F(ScreenDrawing, OnGlEveryScreenLooksAsDrawnInSoftware) {
  if (chosen->drawsInSoftware()) GTEST_SKIP() << "no GL renderer here to compare with";
  start(true);
  tour([&](const char* screen) {
    expectAlike(screen, 50, 8);
    expectCopiesExact(screen, *other);
  });
}

}  // namespace
