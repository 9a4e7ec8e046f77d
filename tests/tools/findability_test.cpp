// The findability figures and fairness checks of whole objects on a small level of their own: a fair object
// passes; one mostly covered, one too small, one lost in its surround and one with a copy elsewhere each fail the
// check that says why.

#include "tools/assetgen/findability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/random.h"
#include "tools/measure_fixtures.h"

namespace {

using assetgen::hex;
using measure_test::fillRect;

constexpr int kBox = 72;

// The key of the look-alike tests, turned as a key lies on a table.
void drawKey(cairo_t* cr, double cx, double cy, double size) { measure_test::drawKey(cr, cx, cy, size, -30); }

assetgen::Canvas card(const std::function<void(cairo_t*)>& thing) {
  return measure_test::picture(80, 80, [&](cairo_t* cr) {
    assetgen::setColor(cr, hex(0xF4F0E4));
    cairo_paint(cr);
    thing(cr);
  });
}

struct ObjectDrawing {
  std::function<void(cairo_t*)> thing;  // in the object's box, kBox square
  std::function<void(cairo_t*)> cover = [](cairo_t*) {};
  std::function<void(cairo_t*)> onCard;
};

// A level of a busy ground, `under` painted into the scene, and the objects at their boxes (left to right).
struct Level {
  assetgen::ComposedLevel composed;
  std::vector<assetgen::ObjectFindability> figures;
};

Level levelOf(const std::vector<ObjectDrawing>& drawings, const std::function<void(cairo_t*)>& under) {
  assetgen::ComposedLevel level{
      1,
      measure_test::picture(560, 400,
                            [&](cairo_t* cr) {
                              assetgen::setColor(cr, hex(0x507060));
                              cairo_paint(cr);
                              assetgen::Random random(3);
                              for (int i = 0; i < 1500; ++i) {
                                fillRect(cr, random.range(0, 560), random.range(0, 400), random.range(4, 20),
                                         random.range(4, 20),
                                         assetgen::mix(hex(0x405878), hex(0x90A070), random.uniform()));
                              }
                              under(cr);
                            }),
      {}};
  for (size_t i = 0; i < drawings.size(); ++i) {
    const ObjectDrawing& d = drawings[i];
    const assetgen::PixelRect place{40 + static_cast<int>(i) * 100, 60, kBox, kBox};
    assetgen::Canvas alone = measure_test::picture(kBox, kBox, d.thing);
    assetgen::Canvas picture = measure_test::picture(kBox, kBox, [&](cairo_t* cr) {
      d.thing(cr);
      d.cover(cr);
    });
    cairo_set_source_surface(level.scene.cr(), picture.surface(), place.left, place.top);
    cairo_paint(level.scene.cr());
    level.objects.push_back({static_cast<int>(i) + 1, place, std::move(picture), std::move(alone), card(d.onCard)});
  }
  cairo_surface_flush(level.scene.surface());
  Level out{std::move(level), {}};
  out.figures = assetgen::measureLevel(out.composed);
  return out;
}

const ObjectDrawing kKey{[](cairo_t* cr) { drawKey(cr, kBox / 2.0, kBox / 2.0, 64); }, [](cairo_t*) {},
                         [](cairo_t* cr) { drawKey(cr, 40, 40, 50); }};

bool fails(const assetgen::ObjectFindability& o, const std::string& check) {
  const std::vector<std::string> failures = assetgen::fairnessFailures(o);
  return std::any_of(failures.begin(), failures.end(),
                     [&](const std::string& f) { return f.rfind(check + ":", 0) == 0; });
}

std::string failuresOf(const assetgen::ObjectFindability& o) {
  std::string all;
  for (const std::string& f : assetgen::fairnessFailures(o)) all += f + "; ";
  return all;
}

TEST(Findability, AKeyOnABusyGroundIsFair) {
  const Level level = levelOf({kKey}, [](cairo_t*) {});
  const assetgen::ObjectFindability& key = level.figures.at(0);
  EXPECT_TRUE(assetgen::fairnessFailures(key).empty()) << failuresOf(key);
  EXPECT_DOUBLE_EQ(key.visibleShare, 1);
  EXPECT_GT(key.thumbnail, 0.8);
  EXPECT_LT(key.lookAlike.score, assetgen::kLookAlikeScore);
  EXPECT_GT(key.surroundDeltaE, 15);
}

TEST(Findability, ACoveredObjectAndASmallOneFailTheirOwnChecks) {
  // A branch across the middle: the key still spans its whole box, but most of it is hidden.
  const ObjectDrawing covered{kKey.thing, [](cairo_t* cr) { fillRect(cr, 0, 24, kBox, 26, hex(0x2E6B30)); },
                              kKey.onCard};
  const assetgen::ObjectFindability c = levelOf({covered}, [](cairo_t*) {}).figures.at(0);
  EXPECT_LT(c.visibleShare, assetgen::kLeastVisibleShare);
  EXPECT_TRUE(fails(c, "visible")) << failuresOf(c);
  EXPECT_FALSE(fails(c, "size")) << failuresOf(c);

  const ObjectDrawing small{[](cairo_t* cr) { drawKey(cr, kBox / 2.0, kBox / 2.0, 36); }, [](cairo_t*) {},
                            [](cairo_t* cr) { drawKey(cr, 40, 40, 50); }};
  const assetgen::ObjectFindability s = levelOf({small}, [](cairo_t*) {}).figures.at(0);
  EXPECT_LT(std::min(s.visibleExtent.width, s.visibleExtent.height), assetgen::kLeastSide);
  EXPECT_TRUE(fails(s, "size")) << failuresOf(s);
  EXPECT_FALSE(fails(s, "visible")) << failuresOf(s);
  EXPECT_FALSE(fails(s, "outline")) << failuresOf(s);
}

TEST(Findability, AnObjectOnAFieldOfItsOwnColourHasNoContrastAndNoOutline) {
  // A plain tile on a patch of exactly its colour: nothing sets it apart.
  const ObjectDrawing tile{[](cairo_t* cr) { fillRect(cr, 16, 16, 40, 40, hex(0xB07040)); }, [](cairo_t*) {},
                           [](cairo_t* cr) { fillRect(cr, 18, 18, 44, 44, hex(0xB07040)); }};
  const Level level = levelOf({tile}, [](cairo_t* cr) { fillRect(cr, 10, 30, 132, 132, hex(0xB07040)); });
  const assetgen::ObjectFindability& t = level.figures[0];
  EXPECT_LT(t.surroundDeltaE, 1);
  EXPECT_LT(t.outline.shareAtLeast, 0.05);
  EXPECT_TRUE(fails(t, "outline")) << failuresOf(t);
}

TEST(Findability, ACopyElsewhereIsItsLookAlikeAndMakesTheThumbnailUnclear) {
  const Level level = levelOf({kKey}, [](cairo_t* cr) { drawKey(cr, 420, 300, 64); });
  const assetgen::ObjectFindability& key = level.figures[0];
  EXPECT_GT(key.lookAlike.score, 0.9);
  // The copy's centre: the key's visible centre, as far from the drawing's centre as in the object's box.
  const double offX = key.visibleExtent.left + key.visibleExtent.width / 2.0 - kBox / 2.0;
  const double offY = key.visibleExtent.top + key.visibleExtent.height / 2.0 - kBox / 2.0;
  EXPECT_NEAR(key.lookAlike.x, 420 + offX, 3);
  EXPECT_NEAR(key.lookAlike.y, 300 + offY, 3);
  EXPECT_TRUE(fails(key, "thumbnail")) << failuresOf(key);
}

// Cover is what the picture shows over the object that the object alone does not.
TEST(ObjectPixels, CoverIsWhereThePictureDiffersFromTheObjectAlone) {
  const assetgen::Canvas alone =
      measure_test::picture(20, 20, [](cairo_t* cr) { fillRect(cr, 0, 0, 20, 10, hex(0xFF0000)); });
  const assetgen::Canvas picture = measure_test::picture(20, 20, [](cairo_t* cr) {
    fillRect(cr, 0, 0, 20, 10, hex(0xFF0000));
    fillRect(cr, 0, 0, 5, 20, hex(0x00FF00));  // over a quarter of the object, and beyond it
  });
  const assetgen::ObjectPixels pixels = assetgen::objectPixels(picture, alone);
  EXPECT_EQ(pixels.own.count(), 200);
  EXPECT_EQ(pixels.visible.count(), 150);
  EXPECT_FALSE(pixels.visible.at(2, 5));
  EXPECT_TRUE(pixels.visible.at(10, 5));
  EXPECT_FALSE(pixels.own.at(2, 15));  // cover beyond the object is not the object
}

}  // namespace
