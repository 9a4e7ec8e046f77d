// The findability figures and fairness checks of whole objects on a small level of their own: a fair object
// passes; one mostly covered, one too small, one lost in its surround, one with a copy elsewhere and one with a
// decoy of its own glyph too close in colour (to any eye, or to a deuteranope's) each fail the check that says
// why. The share of its box an object fills, and colours as a deuteranope sees them.

#include "tools/assetgen/measure/findability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/measure/colour_vision.h"
#include "tools/assetgen/drawing/random.h"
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

// A thing of the scene that could be taken for object 1: a square tile of one colour.
struct DecoyTile {
  bool ownGlyph;
  assetgen::Rgba colour;
};

// A level of a busy ground, `under` painted into the scene, and the objects at their boxes (left to right).
struct Level {
  assetgen::ComposedLevel composed;
  std::vector<assetgen::ObjectFindability> figures;
};

Level levelOf(const std::vector<ObjectDrawing>& drawings, const std::function<void(cairo_t*)>& under,
              const std::vector<DecoyTile>& decoys = {}) {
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
      {},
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
  for (const DecoyTile& d : decoys) {
    level.decoys.push_back({1, d.ownGlyph, 400, 300,
                            measure_test::picture(30, 30, [&](cairo_t* cr) { fillRect(cr, 5, 5, 20, 20, d.colour); })});
  }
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

// The fill share is the object's visible pixels over its whole box: what shows of it, not what is drawn.
TEST(Findability, AnObjectFillsTheShareOfItsBoxThatShows) {
  const auto tile = [](cairo_t* cr) { fillRect(cr, 18, 18, 36, 36, hex(0xE0B030)); };  // a quarter of the box
  const ObjectDrawing whole{tile, [](cairo_t*) {}, tile};
  EXPECT_DOUBLE_EQ(levelOf({whole}, [](cairo_t*) {}).figures[0].fillShare, 0.25);
  // A leaf over a third of the tile, and over the empty box beside it: only the tile's hidden part counts.
  const ObjectDrawing covered{tile, [](cairo_t* cr) { fillRect(cr, 0, 18, kBox, 12, hex(0x2E6B30)); }, tile};
  EXPECT_DOUBLE_EQ(levelOf({covered}, [](cairo_t*) {}).figures[0].fillShare, 36.0 * 24 / (kBox * kBox));
}

// A copy of its own glyph must differ by kTellableDifference in mean colour to every eye; a kin of another shape is
// told apart by its shape, and only reported.
TEST(Findability, ADecoyOfItsOwnGlyphCloseInColourIsUnfairToAnyEye) {
  const auto red = [](cairo_t* cr) { fillRect(cr, 16, 16, 40, 40, hex(0xC83C32)); };
  const ObjectDrawing redTile{red, [](cairo_t*) {}, red};
  struct Case {
    const char* what;
    DecoyTile decoy;
    bool fair;
  } cases[] = {
      {"a copy a little lighter", {true, hex(0xD8564A)}, false},
      {"a copy turned to green of the same lightness, one colour to a deuteranope", {true, hex(0x5A8C3C)}, false},
      {"a copy turned to blue", {true, hex(0x3C78C8)}, true},
      {"a kin of another shape in nearly its colour", {false, hex(0xD8564A)}, true},
  };
  for (const Case& c : cases) {
    const assetgen::ObjectFindability o = levelOf({redTile}, [](cairo_t*) {}, {c.decoy}).figures[0];
    EXPECT_EQ(fails(o, "decoy"), !c.fair) << c.what << ": " << failuresOf(o);
    EXPECT_EQ(o.closestDecoy.count, 1) << c.what;
    EXPECT_EQ(o.closestCopy.count, c.decoy.ownGlyph ? 1 : 0) << c.what;
  }
  // The green copy: far apart to most eyes, close to a deuteranope's.
  const assetgen::ObjectFindability green = levelOf({redTile}, [](cairo_t*) {}, {{true, hex(0x5A8C3C)}}).figures[0];
  EXPECT_GT(green.closestDecoy.difference.normal, 60);
  EXPECT_LT(green.closestDecoy.difference.deuteranope, 15);
  // With no decoy at all there is nothing to tell apart.
  EXPECT_EQ(levelOf({redTile}, [](cairo_t*) {}).figures[0].closestDecoy.count, 0);
}

// Conspicuity runs from 1, a strong colour on a plain ground among the most eye-catching places, to 0, lost in a
// busy surround of its own colours at an ordinary place; each part moves it the way it should.
TEST(Findability, ConspicuityFallsWithCamouflageAndClutter) {
  using assetgen::conspicuityOf;
  EXPECT_DOUBLE_EQ(conspicuityOf(60, 0, {0, 0}), 1);
  EXPECT_DOUBLE_EQ(conspicuityOf(0, 0.7, {0.3, 30}), 0);
  const double middle = conspicuityOf(20, 0.25, {0.125, 12});
  EXPECT_NEAR(middle, (0.5 + 0.5 + (1 - (0.5 + 0.48) / 2)) / 3, 1e-9);
  EXPECT_LT(conspicuityOf(10, 0.25, {0.125, 12}), middle);  // closer in colour to its surround
  EXPECT_LT(conspicuityOf(20, 0.40, {0.125, 12}), middle);  // an ordinary place
  EXPECT_LT(conspicuityOf(20, 0.25, {0.200, 12}), middle);  // more edges round it
  EXPECT_LT(conspicuityOf(20, 0.25, {0.125, 20}), middle);  // more colours round it
}

// Known colours through the deuteranope's eye (Machado et al. 2009, full severity).
TEST(ColourVision, ADeuteranopeSeesGreysAsTheyAreAndRedsAndGreensAsYellows) {
  for (const double grey : {0.0, 0.2, 0.5, 1.0}) {
    EXPECT_LT(
        assetgen::deltaE76(assetgen::deuteranopeLabFromSrgb(grey, grey, grey), assetgen::labFromSrgb(grey, grey, grey)),
        0.1)
        << grey;
  }
  // Pure red reads as a dark olive, sRGB (163, 144, 0); pure green as a light yellow, (239, 214, 58).
  EXPECT_LT(
      assetgen::deltaE76(assetgen::deuteranopeLabFromSrgb(1, 0, 0), assetgen::labFromSrgb(163 / 255.0, 144 / 255.0, 0)),
      1);
  EXPECT_LT(assetgen::deltaE76(assetgen::deuteranopeLabFromSrgb(0, 1, 0),
                               assetgen::labFromSrgb(239 / 255.0, 214 / 255.0, 58 / 255.0)),
            1);
  // A brick red and a leaf green of one lightness: far apart to most eyes, one colour to a deuteranope. Blue
  // against yellow stays as far apart.
  struct Pair {
    assetgen::Rgba x, y;
    double normalAtLeast, deuteranopeAtMost, deuteranopeAtLeast;
  } pairs[] = {{hex(0xB4503C), hex(0x6E823C), 50, 5, 0}, {hex(0x3C78C8), hex(0xE6C83C), 100, 1000, 100}};
  for (const Pair& p : pairs) {
    auto seen = [](assetgen::Rgba c) {
      return std::pair{assetgen::labFromSrgb(c.r, c.g, c.b), assetgen::deuteranopeLabFromSrgb(c.r, c.g, c.b)};
    };
    const auto [xn, xd] = seen(p.x);
    const auto [yn, yd] = seen(p.y);
    EXPECT_GT(assetgen::deltaE76(xn, yn), p.normalAtLeast);
    EXPECT_LT(assetgen::deltaE76(xd, yd), p.deuteranopeAtMost);
    EXPECT_GT(assetgen::deltaE76(xd, yd), p.deuteranopeAtLeast);
  }
}

// The mean colours of a picture are over its opaque pixels only, each way of seeing.
TEST(ColourVision, MeanColoursAreOverTheOpaquePixels) {
  const assetgen::Canvas half = measure_test::picture(20, 20, [](cairo_t* cr) {
    fillRect(cr, 0, 0, 10, 20, hex(0xFF0000));
    fillRect(cr, 10, 0, 10, 20, assetgen::Rgba{0, 0, 1, 0.2});  // too faint to count
  });
  const assetgen::MeanColours m = assetgen::meanColoursOf(half.surface());
  EXPECT_EQ(m.pixels, 200);
  EXPECT_LT(assetgen::deltaE76(m.normal, assetgen::labFromSrgb(1, 0, 0)), 0.01);
  EXPECT_LT(assetgen::deltaE76(m.deuteranope, assetgen::deuteranopeLabFromSrgb(1, 0, 0)), 0.01);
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
