// Object picture sizes: as large as allowed, never so large that boxes meet.

#include "tools/assetgen/scenes/object_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/level_content.h"

namespace {

using assetgen::Box;
using assetgen::fitObjectSides;

// Centred far outside the window and only 10 across, so it limits no side in the cases that use
// it.
const Box kFarAway{-1000, -1000, 10, 10};

TEST(FitObjectSides, TakesTheLargestSideThatKeepsClear) {
  struct Case {
    const char* what;
    std::vector<DesignPoint> centres;
    Box keepClear;
    double expectedFirst;
  };
  // The expected sides are twice the tightest distance less 3, capped at 90. At x = 40 the left
  // edge gives 2 * 40 - 3 = 77; at y = 748 the top of the 768 window gives 2 * 20 - 3 = 37. Equal
  // neighbours 80 apart get 80 - 3 = 77, and the larger of the two axis distances counts, so 200
  // up leaves the full 90. A Box is centre then size: its top is 50 + 80 / 2 = 90, so y = 120
  // gives 2 * 30 - 3 = 57.
  const Case cases[] = {
      {"alone in the middle", {{512, 384}}, kFarAway, 90},
      {"near the left edge", {{40, 384}}, kFarAway, 77},
      {"near the top edge", {{512, 748}}, kFarAway, 37},
      {"a neighbour 80 to the right", {{300, 300}, {380, 300}}, kFarAway, 77},
      {"a neighbour 80 away on both axes", {{300, 300}, {380, 380}}, kFarAway, 77},
      {"a neighbour 80 right and 200 up", {{300, 300}, {380, 500}}, kFarAway, 90},
      {"just above the kept-clear box", {{100, 120}}, Box{100, 50, 80, 80}, 57},
      {"well above the kept-clear box", {{100, 200}}, Box{100, 50, 80, 80}, 90},
  };
  for (const Case& c : cases) {
    const std::vector<double> sides = fitObjectSides(c.centres, c.keepClear, 90, 3);
    ASSERT_EQ(sides.size(), c.centres.size()) << c.what;
    EXPECT_DOUBLE_EQ(sides[0], c.expectedFirst) << c.what;
  }
}

TEST(FitObjectSides, NeighboursNeverOverlap) {
  const std::vector<DesignPoint> centres = {{100, 100}, {150, 130}, {190, 100}, {120, 190}, {300, 300}};
  const std::vector<double> sides = fitObjectSides(centres, kFarAway, 90, 3);
  for (size_t i = 0; i < centres.size(); ++i) {
    for (size_t j = i + 1; j < centres.size(); ++j) {
      // Squares are clear of each other once their centres are half of both sides apart on either
      // axis; centres 0 and 1 differ by (50, 30), so their reach may be at most 50.
      const double reach = (sides[i] + sides[j]) / 2;
      const bool apart =
          std::abs(centres[i].x - centres[j].x) >= reach || std::abs(centres[i].y - centres[j].y) >= reach;
      EXPECT_TRUE(apart) << "objects " << i << " and " << j << " with sides " << sides[i] << " and " << sides[j];
    }
  }
}

// Every real object gets a picture the player can tap comfortably and that stays a modest size.
TEST(ObjectPictureSide, EveryLevelObjectIsBetween60And90) {
  for (int level = 1; level <= kLevelCount; ++level) {
    for (int k = 1; k <= kObjectsPerLevel; ++k) {
      const int side = assetgen::objectPictureSide(level, k);
      EXPECT_GE(side, 60) << "level " << level << " object " << k;
      EXPECT_LE(side, 90) << "level " << level << " object " << k;
    }
  }
}

// Objects near the bottom stay off the panel unless that would make them smaller than the smallest side.
TEST(ObjectPictureSide, ObjectsKeepOffThePanelWhenThereIsRoom) {
  // Design y grows upwards, so the panel's top is its centre plus half its height, and an object's
  // bottom is y - side / 2.
  const double panelTop = assetgen::kPanelCentre.y + assetgen::kPanelHeight / 2.0;
  for (int level = 1; level <= kLevelCount; ++level) {
    for (int k = 1; k <= kObjectsPerLevel; ++k) {
      const double y = levelContent(level).hiddenObjects[static_cast<size_t>(k - 1)].designY;
      const int side = assetgen::objectPictureSide(level, k);
      // Objects at the smallest side are exempt, since they cannot shrink further to clear the
      // panel.
      if (side > assetgen::kSmallestObjectSide) {
        EXPECT_GE(y - side / 2.0, panelTop) << "level " << level << " object " << k << " reaches into the panel";
      }
    }
  }
}

}  // namespace
