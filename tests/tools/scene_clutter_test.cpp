// The scenes' clutter: things stand where they are put, and one of a level's own objects may appear among the
// clutter only recoloured far enough for a player to tell it from the object (an identical copy would make a
// wrong tap of a right guess).

#include "tools/assetgen/scene_clutter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/assetgen/canvas.h"

namespace {

using namespace assetgen;

constexpr const char* kKey = "\U0001F511";     // level 1's first object
constexpr const char* kShell = "\U0001F41A";   // pale: a turned hue hardly shows on it
constexpr const char* kCarrot = "\U0001F955";  // strongly coloured
constexpr const char* kCandle = "\U0001F56F";
constexpr const char* kSnail = "\U0001F40C";  // level 2's, not level 1's

struct Painting {
  Canvas canvas{200, 200};
  SceneContext scene{canvas.cr(), Random(7), {}, 1};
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
  EXPECT_EQ(p.scene.propCount, 12);
}

// Standing things rest on the line: nothing opaque below it (the edge may reach a pixel or two), ink just above.
TEST(SceneClutter, AShelfRowStandsOnItsLine) {
  Painting p;
  p.scene.level = 0;
  constexpr int kBase = 150;
  shelfRow(p.scene, 10, 190, kBase, {kCarrot, kCandle, kShell, kSnail}, 30, 60);
  ASSERT_GT(p.scene.propCount, 2);
  cairo_surface_t* surface = p.canvas.surface();
  cairo_surface_flush(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  auto rowInk = [&](int y) {
    int ink = 0;
    for (int x = 0; x < 200; ++x) ink += data[y * stride + x * 4 + 3] > 128;
    return ink;
  };
  for (int y = kBase + 3; y < 200; ++y) EXPECT_EQ(rowInk(y), 0) << "ink below the shelf at y " << y;
  EXPECT_GT(rowInk(kBase - 4), 20);
}

}  // namespace
