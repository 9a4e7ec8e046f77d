// Masks: growing and shrinking by square neighbourhoods, the picture's edge as outside, extents and placing.

#include "tools/assetgen/measure/pixel_mask.h"

#include <gtest/gtest.h>

#include "tools/measure_fixtures.h"

namespace {

using assetgen::PixelMask;
using measure_test::rectMask;

TEST(PixelMask, GrowsAndShrinksBySquareNeighbourhoods) {
  const PixelMask dot = rectMask(9, 9, 4, 4, 1, 1);
  const assetgen::MaskExtent grown = assetgen::extentOf(assetgen::dilated(dot, 2));
  EXPECT_EQ(grown.left, 2);
  EXPECT_EQ(grown.top, 2);
  EXPECT_EQ(grown.width, 5);
  EXPECT_EQ(grown.height, 5);
  EXPECT_EQ(assetgen::dilated(dot, 2).count(), 25);

  const PixelMask block = rectMask(9, 9, 2, 2, 5, 5);
  EXPECT_EQ(assetgen::eroded(block, 2).count(), 1);
  EXPECT_TRUE(assetgen::eroded(block, 2).at(4, 4));
  EXPECT_EQ(assetgen::eroded(block, 3).count(), 0);
}

TEST(PixelMask, BeyondThePictureIsOutside) {
  // A mask filling the whole picture shrinks from its borders; one at a corner grows only inwards.
  EXPECT_EQ(assetgen::eroded(rectMask(6, 6, 0, 0, 6, 6), 1).count(), 16);
  EXPECT_EQ(assetgen::dilated(rectMask(6, 6, 0, 0, 1, 1), 1).count(), 4);
}

TEST(PixelMask, WithoutPlacedAndExtent) {
  const PixelMask ring = assetgen::without(rectMask(5, 5, 0, 0, 5, 5), rectMask(5, 5, 1, 1, 3, 3));
  EXPECT_EQ(ring.count(), 16);
  EXPECT_FALSE(ring.at(2, 2));

  // Placed half off the right edge: the part beyond is dropped.
  const PixelMask moved = assetgen::placed(rectMask(4, 4, 0, 0, 4, 4), 8, 3, 10, 10);
  EXPECT_EQ(moved.count(), 8);
  const assetgen::MaskExtent e = assetgen::extentOf(moved);
  EXPECT_EQ(e.left, 8);
  EXPECT_EQ(e.top, 3);
  EXPECT_EQ(e.width, 2);
  EXPECT_EQ(e.height, 4);
  EXPECT_EQ(assetgen::extentOf(PixelMask(3, 3)).width, 0);
}

}  // namespace
