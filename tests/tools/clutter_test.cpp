// Clutter around an object: a plain field has no edges and one colour, stripes have an edge per stripe border
// (counted one pixel wide however soft) and as many colours as stripes.

#include "tools/assetgen/measure/clutter.h"

#include <gtest/gtest.h>

#include "tools/measure_fixtures.h"

namespace {

using assetgen::hex;

// Paints upright stripes over a 120-pixel square, taking the colours in turn and starting again
// when they run out: at width 10, four colours go round three times in twelve stripes.
assetgen::LabImage stripes(int width, std::initializer_list<std::uint32_t> colours, bool soft = false) {
  return assetgen::labImageOf(measure_test::picture(120, 120, [&](cairo_t* cr) {
                                int i = 0;
                                for (int x = 0; x < 120; x += width) {
                                  const auto c = colours.begin()[static_cast<size_t>(i++) % colours.size()];
                                  measure_test::fillRect(cr, x, 0, width, 120, hex(c));
                                }
                                // The blur has to come before the picture is read into Lab, so
                                // that the measure meets borders already spread over several
                                // pixels.
                                if (soft) assetgen::blurSurface(cairo_get_target(cr), 1);
                              }).surface());
}

TEST(Clutter, APlainFieldIsNotCluttered) {
  const assetgen::LabImage scene = measure_test::field(120, 120, hex(0x70A050));
  // The box covers 40 to 80 both ways, which leaves 40 pixels of the field on every side to
  // measure.
  const assetgen::Clutter c = assetgen::clutterAround(scene, assetgen::edgePixels(scene), {40, 40, 40, 40});
  EXPECT_DOUBLE_EQ(c.edgeDensity, 0);
  EXPECT_EQ(c.colours, 1);
}

TEST(Clutter, StripesGiveAnEdgePerBorder) {
  struct Case {
    const char* what;
    int width;
    bool soft;
    double density;  // borders per pixel across the stripes
  };
  // Stripes of 8 pixels have one border in every 8 columns, 0.125; softening them must not change
  // that figure.
  const Case cases[] = {
      {"8-pixel stripes", 8, false, 1.0 / 8},
      {"4-pixel stripes", 4, false, 1.0 / 4},
      {"8-pixel stripes, softened", 8, true, 1.0 / 8},
  };
  for (const Case& c : cases) {
    const assetgen::LabImage scene = stripes(c.width, {0x303030, 0xD0D0D0}, c.soft);
    const assetgen::Clutter clutter = assetgen::clutterAround(scene, assetgen::edgePixels(scene), {40, 40, 40, 40});
    // With 0.02 of slack, 8-pixel stripes pass from 0.105 to 0.145, so a border counted two pixels
    // wide (0.25) would fail.
    EXPECT_NEAR(clutter.edgeDensity, c.density, 0.02) << c.what;
  }
}

TEST(Clutter, CountsTheColoursThatMakeUpTheRing) {
  const assetgen::LabImage two = stripes(10, {0x303030, 0xD0D0D0});
  EXPECT_EQ(assetgen::clutterAround(two, assetgen::edgePixels(two), {40, 40, 40, 40}).colours, 2);
  const assetgen::LabImage four = stripes(10, {0xC02020, 0x20A020, 0x2040C0, 0xE0D020});
  EXPECT_EQ(assetgen::clutterAround(four, assetgen::edgePixels(four), {40, 40, 40, 40}).colours, 4);
}

}  // namespace
