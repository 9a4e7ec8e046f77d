// The look-alikes of every level are misses. The game counts any tap inside an object's box (its whole picture) as
// the find, so a look-alike drawn inside or against a box would be a wrong tap rewarded, or a neighbour credited.
// The painter's record says where each look-alike lies; each is checked against every box and then tapped in a
// level played in-process, while the first five are sought and again once the panel shows the second five.

#include <gtest/gtest.h>

#include <string>

#include "content/level_content.h"
#include "level/level_fixture.h"
#include "tools/assetgen/scenes/level_objects.h"
#include "tools/assetgen/scenes/scene_painting.h"
#include "tools/assetgen/ui/ui_layout.h"

namespace {

std::string describe(int level, const assetgen::Decoy& decoy) {
  const assetgen::PlacedThing& t = decoy.thing;
  return "level " + std::to_string(level) + ": the look-alike of object " + std::to_string(decoy.object) + " (" +
         assetgen::levelObject(level, decoy.object).name + ") at (" + std::to_string(static_cast<int>(t.cx)) + ", " +
         std::to_string(static_cast<int>(t.cy)) + "), " + std::to_string(static_cast<int>(t.size)) + " px";
}

bool near(const assetgen::Area& a, const assetgen::Area& b, double margin) {
  return a.x < b.x + b.w + margin && b.x < a.x + a.w + margin && a.y < b.y + b.h + margin && b.y < a.y + a.h + margin;
}

class Decoys : public LevelFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The window point (origin bottom-left) of a decoy's centre; the window is the design frame.
  static engine::Vec2 windowPointOf(const assetgen::Decoy& decoy) {
    return {static_cast<float>(decoy.thing.cx), static_cast<float>(assetgen::kDesignHeight - decoy.thing.cy)};
  }

  // Taps every decoy once: each must cost a miss and find nothing.
  void tapEach(const std::vector<assetgen::Decoy>& decoys) {
    for (const assetgen::Decoy& decoy : decoys) {
      const std::array<int, 10> before = level().objectState;
      const int score = level().levelScore;
      tap(windowPointOf(decoy));
      EXPECT_EQ(level().objectState, before) << describe(GetParam(), decoy) << " is counted as a find";
      EXPECT_EQ(level().levelScore, score - 5) << describe(GetParam(), decoy) << " is not a miss";
    }
  }
};

TEST_P(Decoys, KeepClearOfEveryObjectsBox) {
  const int levelNumber = GetParam();
  for (const assetgen::Decoy& decoy : assetgen::levelDecoys(levelNumber)) {
    const assetgen::Area extent = assetgen::extentOf(decoy.thing);
    for (int k = 1; k <= kObjectsPerLevel; ++k) {
      EXPECT_FALSE(near(extent, assetgen::objectBox(levelNumber, k), assetgen::kDecoyMargin))
          << describe(levelNumber, decoy) << " touches the box of object " << k << " ("
          << assetgen::levelObject(levelNumber, k).name << ")";
    }
  }
}

TEST_P(Decoys, EachTapIsAMissThatCreditsNoObject) {
  const std::vector<assetgen::Decoy> decoys = assetgen::levelDecoys(GetParam());
  start(GetParam());
  tapEach(decoys);
  findFirstFive();
  ASSERT_EQ(level().firstFiveFound, HiddenObjectLevel::kSecondFiveInPlay);
  tapEach(decoys);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, Decoys, ::testing::Range(1, kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Level" + std::to_string(param.param);
                         });

}  // namespace
