// An object's colour against its surround, and its outline: camouflage reads as a small ΔE, a plain contrast as
// the distance between the two colours.

#include "tools/assetgen/measure/surround_contrast.h"

#include <gtest/gtest.h>

#include "tools/measure_fixtures.h"

namespace {

using assetgen::hex;
using assetgen::LabImage;
using measure_test::fillRect;

// A 60 x 60 field of `ground` with a 20 x 20 square of `thing` in the middle, and the square's mask.
struct SquareOnField {
  LabImage scene;
  assetgen::PixelMask square = measure_test::rectMask(60, 60, 20, 20, 20, 20);
  SquareOnField(assetgen::Rgba ground, assetgen::Rgba thing)
      : scene(assetgen::labImageOf(measure_test::picture(60, 60, [&](cairo_t* cr) {
                                     assetgen::setColor(cr, ground);
                                     cairo_paint(cr);
                                     fillRect(cr, 20, 20, 20, 20, thing);
                                   }).surface())) {}
};

TEST(SurroundDeltaE, IsTheDistanceBetweenTheObjectsColourAndTheRings) {
  const SquareOnField own(hex(0x806040), hex(0x806040));
  EXPECT_LT(assetgen::surroundDeltaE(own.scene, own.square, 6), 0.5);

  const SquareOnField near(hex(0x806040), hex(0x846244));
  const double close = assetgen::surroundDeltaE(near.scene, near.square, 6);
  EXPECT_GT(close, 0.5);
  EXPECT_LT(close, 5);

  const SquareOnField red(hex(0x00FF00), hex(0xFF0000));
  const double expected = assetgen::deltaE76(assetgen::labFromSrgb(1, 0, 0), assetgen::labFromSrgb(0, 1, 0));
  EXPECT_NEAR(assetgen::surroundDeltaE(red.scene, red.square, 6), expected, 0.5);
}

TEST(SurroundDeltaE, LooksOnlyAsFarAsTheRing) {
  // Something bright 8 pixels off the square is outside a ring of 6 but inside one of 15.
  LabImage scene = assetgen::labImageOf(measure_test::picture(60, 60, [](cairo_t* cr) {
                                          assetgen::setColor(cr, hex(0x405060));
                                          cairo_paint(cr);
                                          fillRect(cr, 48, 0, 12, 60, hex(0xFFFFFF));
                                        }).surface());
  const assetgen::PixelMask square = measure_test::rectMask(60, 60, 20, 20, 20, 20);
  EXPECT_LT(assetgen::surroundDeltaE(scene, square, 6), 0.5);
  EXPECT_GT(assetgen::surroundDeltaE(scene, square, 15), 5);
}

TEST(OutlineContrast, CountsTheShareOfTheOutlineThatCanBeSeen) {
  const SquareOnField plain(hex(0x202020), hex(0xE0E0E0));
  const assetgen::OutlineContrast seen = assetgen::outlineContrast(plain.scene, plain.square, 5);
  EXPECT_GT(seen.outlinePixels, 60);
  EXPECT_DOUBLE_EQ(seen.shareAtLeast, 1);
  EXPECT_GT(seen.median, 50);

  const SquareOnField lost(hex(0x808080), hex(0x818181));
  EXPECT_DOUBLE_EQ(assetgen::outlineContrast(lost.scene, lost.square, 5).shareAtLeast, 0);

  // The left half of the field is the square's own colour: about half its outline is lost in it.
  const LabImage half = assetgen::labImageOf(measure_test::picture(60, 60, [](cairo_t* cr) {
                                               assetgen::setColor(cr, hex(0x202020));
                                               cairo_paint(cr);
                                               fillRect(cr, 0, 0, 30, 60, hex(0xE0E0E0));
                                               fillRect(cr, 20, 20, 20, 20, hex(0xE0E0E0));
                                             }).surface());
  const double share = assetgen::outlineContrast(half, measure_test::rectMask(60, 60, 20, 20, 20, 20), 5).shareAtLeast;
  EXPECT_GT(share, 0.4);
  EXPECT_LT(share, 0.7);
}

}  // namespace
