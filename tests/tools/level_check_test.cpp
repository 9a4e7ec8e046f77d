// The level check: with the generated pictures' sizes and the level table, every object of every level can be
// tapped (big enough, inside the window), and no two of a level's objects, nor an object and the hint button,
// claim the same spot. Objects under the side menu or over the panel are reported, not failed: the game lets the
// player fold the menu away, and the panel only covers the very bottom.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/level_content.h"
#include "tools/asset_folder.h"
#include "tools/png_size.h"

namespace {

constexpr double kWindowWidth = 1024;
constexpr double kWindowHeight = 768;
constexpr double kShortestTouchSide = 56;

struct DesignBox {
  double minX, minY, maxX, maxY;
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
};

// Overlapping means sharing some area; boxes that only touch along an edge do not.
bool overlap(const DesignBox& a, const DesignBox& b) {
  return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

std::string describe(const DesignBox& b) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f..%.1f, %.1f..%.1f)", b.minX, b.maxX, b.minY, b.maxY);
  return text;
}

// The box a picture covers when the game centres it on (x, y): its pixel size is its size in design points.
std::optional<DesignBox> pictureBox(const std::string& name, double x, double y) {
  const std::vector<std::uint8_t> bytes = asset_test::readAsset(name);
  const auto size = asset_test::pngSize(bytes);
  if (!size) return std::nullopt;
  return DesignBox{x - size->width / 2.0, y - size->height / 2.0, x + size->width / 2.0, y + size->height / 2.0};
}

struct PlacedObject {
  int number;  // 1 to 10
  std::string image;
  DesignBox box;
};

class LevelCheck : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(asset_test::assetFolder().empty()) << "HO_ASSETS is not set";
    const LevelContent& content = levelContent(GetParam());
    for (int k = 1; k <= kObjectsPerLevel; ++k) {
      const HiddenObject& o = content.hiddenObjects[static_cast<size_t>(k - 1)];
      const auto box = pictureBox(o.image, o.designX, o.designY);
      ASSERT_TRUE(box) << o.image << " is missing or is not a PNG picture";
      objects_.push_back({k, o.image, *box});
    }
  }
  std::string where(const PlacedObject& o) const {
    return "level " + std::to_string(GetParam()) + " object " + std::to_string(o.number) + " (" + o.image + ") " +
           describe(o.box);
  }
  std::vector<PlacedObject> objects_;
};

TEST_P(LevelCheck, EveryObjectIsBigEnoughToTap) {
  for (const PlacedObject& o : objects_) {
    EXPECT_GE(std::min(o.box.width(), o.box.height()), kShortestTouchSide)
        << where(o) << " is " << o.box.width() << " x " << o.box.height();
  }
}

TEST_P(LevelCheck, EveryObjectLiesInsideTheWindow) {
  for (const PlacedObject& o : objects_) {
    EXPECT_TRUE(o.box.minX >= 0 && o.box.minY >= 0 && o.box.maxX <= kWindowWidth && o.box.maxY <= kWindowHeight)
        << where(o) << " reaches outside the 1024 x 768 window";
  }
}

TEST_P(LevelCheck, NoTwoObjectsOverlap) {
  for (size_t i = 0; i < objects_.size(); ++i) {
    for (size_t j = i + 1; j < objects_.size(); ++j) {
      EXPECT_FALSE(overlap(objects_[i].box, objects_[j].box))
          << where(objects_[i]) << " overlaps " << where(objects_[j]);
    }
  }
}

TEST_P(LevelCheck, NoObjectCoversTheHintButton) {
  const auto hint = pictureBox("HINT.png", 102.789108, 51.475616);
  ASSERT_TRUE(hint) << "HINT.png is missing or is not a PNG picture";
  for (const PlacedObject& o : objects_) {
    EXPECT_FALSE(overlap(o.box, *hint)) << where(o) << " overlaps the hint button " << describe(*hint);
  }
}

// Not a failure: prints the objects the unfolded side menu or the panel would hide in part.
TEST_P(LevelCheck, ReportsObjectsUnderTheSideMenuOrPanel) {
  const auto lowest = pictureBox("setting_btn.png", 944.4, 49.5);
  const auto highest = pictureBox("sound_on_btn.png", 944.4, 260.1);
  const auto panel = pictureBox("pnl.png", 513.1, 53.5);
  ASSERT_TRUE(lowest && highest && panel) << "a side-menu button or the panel picture is missing";
  const DesignBox column{std::min(lowest->minX, highest->minX), lowest->minY, std::max(lowest->maxX, highest->maxX),
                         highest->maxY};
  for (const PlacedObject& o : objects_) {
    if (overlap(o.box, column)) {
      std::printf("note: %s is under the side menu %s\n", where(o).c_str(), describe(column).c_str());
    }
    if (overlap(o.box, *panel)) {
      std::printf("note: %s is over the panel %s\n", where(o).c_str(), describe(*panel).c_str());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelCheck, ::testing::Range(1, kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Level" + std::to_string(param.param);
                         });

// The rule itself, so that a broken overlap test cannot pass every level by accident.
TEST(LevelCheckRules, OverlapMeansSharedArea) {
  struct Case {
    DesignBox a, b;
    bool overlapping;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 15, 15}, true},      // corners cross
      {{0, 0, 10, 10}, {10, 0, 20, 10}, false},    // share an edge only
      {{0, 0, 10, 10}, {2, 2, 4, 4}, true},        // one inside the other
      {{0, 0, 10, 10}, {0, 11, 10, 20}, false},    // apart vertically
      {{0, 0, 10, 10}, {9.9, -5, 30, 0.1}, true},  // a sliver
  };
  for (const Case& c : cases) {
    EXPECT_EQ(overlap(c.a, c.b), c.overlapping) << describe(c.a) << " and " << describe(c.b);
    EXPECT_EQ(overlap(c.b, c.a), c.overlapping) << describe(c.b) << " and " << describe(c.a);
  }
}

}  // namespace
