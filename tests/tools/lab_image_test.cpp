// Colours in L*a*b*: the reference values of the sRGB primaries and greys, and distances between them.

#include "tools/assetgen/measure/lab_image.h"

#include <gtest/gtest.h>

#include "tools/measure_fixtures.h"

namespace {

using assetgen::Lab;
using assetgen::labFromSrgb;

TEST(LabColour, SrgbColoursHaveTheirReferenceValues) {
  struct Case {
    const char* name;
    double r, g, b;
    Lab lab;
  };
  // Published CIE L*a*b* (D65) values of these sRGB colours.
  const Case cases[] = {
      {"white", 1, 1, 1, {100, 0, 0}},
      {"black", 0, 0, 0, {0, 0, 0}},
      {"mid grey", 0.5, 0.5, 0.5, {53.39, 0, 0}},
      {"red", 1, 0, 0, {53.24, 80.09, 67.20}},
      {"green", 0, 1, 0, {87.73, -86.18, 83.18}},
      {"blue", 0, 0, 1, {32.30, 79.19, -107.86}},
      {"dark near black", 0.02, 0.02, 0.02, {1.40, 0, 0}},
  };
  for (const Case& c : cases) {
    const Lab lab = labFromSrgb(c.r, c.g, c.b);
    EXPECT_NEAR(lab.L, c.lab.L, 0.05) << c.name;
    EXPECT_NEAR(lab.a, c.lab.a, 0.05) << c.name;
    EXPECT_NEAR(lab.b, c.lab.b, 0.05) << c.name;
  }
}

TEST(LabColour, DeltaE76IsTheStraightDistance) {
  EXPECT_DOUBLE_EQ(assetgen::deltaE76({50, 10, -20}, {50, 10, -20}), 0);
  EXPECT_DOUBLE_EQ(assetgen::deltaE76({50, 0, 0}, {53, 4, 0}), 5);
  EXPECT_DOUBLE_EQ(assetgen::deltaE76({0, 3, 0}, {0, 0, 4}), 5);
}

// Cairo keeps colours premultiplied; a half-transparent red still reads as red, not as a darker red.
TEST(LabImage, TranslucentPixelsReadAsTheirOwnColour) {
  const assetgen::Canvas canvas = measure_test::picture(2, 1, [](cairo_t* cr) {
    measure_test::fillRect(cr, 0, 0, 1, 1, assetgen::hex(0xFF0000, 0.5));
    measure_test::fillRect(cr, 1, 0, 1, 1, assetgen::hex(0xFF0000));
  });
  const assetgen::LabImage image = assetgen::labImageOf(canvas.surface());
  EXPECT_LT(assetgen::deltaE76(image.at(0, 0), image.at(1, 0)), 1.5);
  EXPECT_NEAR(image.at(1, 0).L, 53.24, 0.05);
}

}  // namespace
