// The scenes' clutter: things stand where they are put, and one of a level's own objects may appear among the
// clutter only recoloured far enough for a player to tell it from the object (an identical copy would make a
// wrong tap of a right guess).

#include "tools/assetgen/scenes/scene_clutter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "tools/assetgen/drawing/canvas.h"

namespace {

using namespace assetgen;

constexpr const char* kKey = "\U0001F511";     // level 1's first object
constexpr const char* kShell = "\U0001F41A";   // pale: a turned hue hardly shows on it
constexpr const char* kCarrot = "\U0001F955";  // strongly coloured
constexpr const char* kCandle = "\U0001F56F";
constexpr const char* kSnail = "\U0001F40C";  // level 2's, not level 1's

struct Painting {
  Canvas canvas{200, 200};
  SceneContext scene{canvas.cr(), Random(7), {}, 1, {}};

  // Opaque pixels in the rectangle [x0, x1) x [y0, y1).
  int ink(int x0, int y0, int x1, int y1) {
    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += data[y * stride + x * 4 + 3] > 128;
    return count;
  }
};

TEST(SceneClutter, OnlyAClearRecolouringMakesAVariant) {
  struct Case {
    const char* what;
    const char* emoji;
    EmojiLook look;
    bool tellable;
  };
  const Case cases[] = {
      {"the key as drawn", kKey, {}, false},
      {"the key turned and mirrored", kKey, turned(90, true), false},
      {"the key with its hue turned a little", kKey, hued(10), false},
      {"the key greyed", kKey, greyed(), true},
      {"the carrot turned purple", kCarrot, hued(-90), true},
      {"the pale shell with its hue turned", kShell, hued(120), false},
      {"the shell dyed red", kShell, dyed(hex(0xE05A4A)), true},
      {"the white candle dyed green", kCandle, dyed(hex(0x2E9E3E)), true},
  };
  for (const Case& c : cases) EXPECT_EQ(isTellableVariant(c.emoji, c.look), c.tellable) << c.what;
}

TEST(SceneClutter, ToneDifferenceGrowsWithTheChange) {
  EXPECT_NEAR(toneDifference(kCarrot, {}), 0, 1e-9);
  const double slight = toneDifference(kCarrot, hued(20).tone), strong = toneDifference(kCarrot, hued(120).tone);
  EXPECT_GT(slight, 0);
  EXPECT_GT(strong, slight);
}

TEST(SceneClutter, ACopyOfOneOfTheLevelsOwnObjectsIsRefused) {
  Painting p;
  EXPECT_THROW(prop(p.scene, kKey, 100, 100, 40), std::logic_error);
  EXPECT_THROW(prop(p.scene, kKey, 100, 100, 40, turned(45, true)), std::logic_error);
  EXPECT_THROW(heap(p.scene, {0, 0, 200, 200}, {kCandle}, 3, 20, 40, 180, 30), std::logic_error);
  EXPECT_NO_THROW(prop(p.scene, kKey, 100, 100, 40, greyed()));
  EXPECT_NO_THROW(prop(p.scene, kSnail, 100, 100, 40)) << "another level's object is plain clutter here";
}

TEST(SceneClutter, VariantsAreRecolouredEvenWhereTheHueHardlyShows) {
  Painting p;
  p.scene.level = 4;  // whose first object is the shell
  EXPECT_NO_THROW(variants(p.scene, {0, 0, 200, 200}, kShell, 12, 20, 40, 180));
  EXPECT_EQ(static_cast<int>(p.scene.placed.size()), 12);
}

// Standing things rest on the line: nothing opaque below it (the edge may reach a pixel or two), ink just above.
// Hanging things hang from theirs: nothing above it, ink just below.
TEST(SceneClutter, ShelfAndHangingRowsKeepToTheirLines) {
  constexpr int kLine = 100;
  {
    Painting p;
    p.scene.level = 0;
    shelfRow(p.scene, 10, 190, kLine, {kCarrot, kCandle, kShell, kSnail}, 30, 60);
    ASSERT_GT(static_cast<int>(p.scene.placed.size()), 2);
    EXPECT_EQ(p.ink(0, kLine + 3, 200, 200), 0) << "ink below the shelf";
    EXPECT_GT(p.ink(0, kLine - 4, 200, kLine - 3), 20);
  }
  {
    Painting p;
    p.scene.level = 0;
    hangingRow(p.scene, 10, 190, kLine, {kCarrot, kCandle, kShell, kSnail}, 30, 60);
    ASSERT_GT(static_cast<int>(p.scene.placed.size()), 2);
    EXPECT_EQ(p.ink(0, 0, 200, kLine - 2), 0) << "ink above the rail";
    EXPECT_GT(p.ink(0, kLine + 3, 200, kLine + 4), 20);
  }
}

// Strewn clutter leaves no cell of its grid bare, as a heap of as many things may; a nest rings its point and
// leaves the middle, where its object goes, to the object.
TEST(SceneClutter, StrewnThingsCoverTheAreaAndANestRingsItsPoint) {
  Painting strewn;
  strewn.scene.level = 0;
  strew(strewn.scene, {0, 0, 200, 200}, {kCarrot, kShell, kSnail}, 50, 30, 36, 30);
  EXPECT_EQ(static_cast<int>(strewn.scene.placed.size()), 16);
  for (int y = 0; y < 200; y += 50)
    for (int x = 0; x < 200; x += 50)
      EXPECT_GT(strewn.ink(x, y, x + 50, y + 50), 0) << "the cell at " << x << ", " << y << " is bare";

  Painting nested;
  nested.scene.level = 0;
  nest(nested.scene, 100, 100, 60, 70, {kCarrot, kShell, kSnail}, 10, 20, 24, 30);
  EXPECT_EQ(static_cast<int>(nested.scene.placed.size()), 10);
  EXPECT_EQ(nested.ink(75, 75, 125, 125), 0) << "the nest's middle is covered";
  for (const auto& [x, y] : {std::pair{0, 70}, {140, 70}, {70, 0}, {70, 140}})
    EXPECT_GT(nested.ink(x, y, x + 60, y + 60), 0) << "no side of the ring at " << x << ", " << y;
}

}  // namespace
