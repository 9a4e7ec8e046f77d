// The look-alike search: a copy of a thing elsewhere is found, turned and resized too, at its place and pose;
// something of the same colour but another shape is not taken for it; a plain scene matches nothing.

#include "tools/assetgen/measure/template_match.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tools/assetgen/drawing/random.h"
#include "tools/measure_fixtures.h"

namespace {

using assetgen::hex;
using assetgen::Match;

constexpr int kWidth = 390, kHeight = 300;
constexpr double kSide = 60;

// A busy ground of small blocks in muted colours, the same every time.
void drawGround(cairo_t* cr) {
  assetgen::setColor(cr, hex(0x507060));
  cairo_paint(cr);
  assetgen::Random random(7);
  for (int i = 0; i < 900; ++i) {
    const double x = random.range(0, kWidth), y = random.range(0, kHeight), w = random.range(4, 20);
    measure_test::fillRect(cr, x, y, w, random.range(4, 20),
                           assetgen::mix(hex(0x405878), hex(0x90A070), random.uniform()));
  }
}

struct Fixture {
  assetgen::LabImage scene;
  assetgen::MatchTemplate key;
};

// The scene with the key at (80, 80) and whatever `extra` draws; the template is the key as the scene shows it.
Fixture withKey(const std::function<void(cairo_t*)>& extra) {
  const assetgen::Canvas canvas = measure_test::picture(kWidth, kHeight, [&](cairo_t* cr) {
    drawGround(cr);
    measure_test::drawKey(cr, 80, 80, kSide, 0);
    extra(cr);
  });
  const assetgen::Canvas alone =
      measure_test::picture(72, 72, [](cairo_t* cr) { measure_test::drawKey(cr, 36, 36, kSide, 0); });
  const assetgen::PixelMask own = assetgen::opaqueMask(alone.surface());
  const assetgen::LabImage scene = assetgen::labImageOf(canvas.surface());
  assetgen::LabImage crop(72, 72);
  for (int y = 0; y < 72; ++y) {
    for (int x = 0; x < 72; ++x) crop.set(x, y, scene.at(44 + x, 44 + y));
  }
  return {scene, {crop, assetgen::eroded(own, 1), assetgen::dilated(own, 3), 36, 36, 1}};
}

bool awayFromTheKey(const Match& m) { return std::hypot(m.x - 80, m.y - 80) > kSide; }

Match bestElsewhere(const Fixture& f) {
  const std::vector<Match> found =
      assetgen::SceneSearch(assetgen::LabSums(f.scene), kSide).search(f.key, {.allowed = awayFromTheKey});
  return found.empty() ? Match{} : found.front();
}

TEST(TemplateMatch, FindsACopyElsewhereAtItsPlaceAndPose) {
  struct Case {
    const char* what;
    double x, y, size, degrees;
  };
  const Case cases[] = {
      {"the same", 290, 210, kSide, 0},
      {"turned a quarter", 290, 200, kSide, 90},
      {"smaller and turned", 280, 80, 0.8 * kSide, 150},
      {"larger and turned between the tried turns", 200, 220, 1.2 * kSide, 200},
  };
  for (const Case& c : cases) {
    const Fixture f = withKey([&](cairo_t* cr) { measure_test::drawKey(cr, c.x, c.y, c.size, c.degrees); });
    const Match m = bestElsewhere(f);
    // Drawn again at another size or turn, a copy is not the same pixels; it still scores as a look-alike.
    EXPECT_GT(m.score, c.size == kSide && c.degrees == 0 ? 0.9 : 0.7) << c.what;
    EXPECT_NEAR(m.x, c.x, 3) << c.what;
    EXPECT_NEAR(m.y, c.y, 3) << c.what;
    EXPECT_NEAR(m.scale, c.size / kSide, 0.1) << c.what;
    EXPECT_NEAR(std::remainder(m.degrees - c.degrees, 360), 0, 10) << c.what;
  }
}

TEST(TemplateMatch, AThingOfTheSameColourButAnotherShapeIsNoLookAlike) {
  const Fixture copy = withKey([](cairo_t* cr) { measure_test::drawKey(cr, 290, 210, kSide, 0); });
  const Fixture disc = withKey([](cairo_t* cr) {
    assetgen::ellipse(cr, 290, 210, 24, 24);
    assetgen::setColor(cr, hex(0xE0B030));
    cairo_fill(cr);
  });
  const Fixture none = withKey([](cairo_t*) {});
  EXPECT_GT(bestElsewhere(copy).score, 0.9);
  EXPECT_LT(bestElsewhere(disc).score, 0.7);
  EXPECT_LT(bestElsewhere(none).score, 0.7);
}

TEST(TemplateMatch, APlainSceneMatchesNothing) {
  const Fixture f = withKey([](cairo_t*) {});
  const assetgen::LabImage plain = measure_test::field(kWidth, kHeight, hex(0xE0B030));
  const assetgen::SceneSearch search(assetgen::LabSums(plain), kSide);
  const std::vector<Match> found = search.search(f.key, {});
  EXPECT_TRUE(found.empty() || found.front().score <= 0) << found.front().score;
  EXPECT_DOUBLE_EQ(search.likenessAt(f.key, {0, 200, 150, 1, 0}), 0);
}

TEST(TemplateMatch, LikenessAtTheThingsOwnPlaceIsNearlyOne) {
  const Fixture f = withKey([](cairo_t*) {});
  const assetgen::SceneSearch search(assetgen::LabSums(f.scene), kSide);
  EXPECT_GT(search.likenessAt(f.key, {0, 80, 80, 1, 0}), 0.95);
  EXPECT_LT(search.likenessAt(f.key, {0, 80, 80, 1, 45}), 0.7);
  // Half off the scene it does not fit.
  EXPECT_EQ(search.likenessAt(f.key, {0, 8, 80, 1, 0}), -2);
}

}  // namespace
