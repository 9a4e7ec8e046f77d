// The things to find: all different and all drawable. (That no scene paints a copy of its own objects as clutter
// is checked as each scene is painted; see scene_clutter_test.cpp.)

#include "tools/assetgen/scenes/level_objects.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/assetgen/drawing/emoji.h"

namespace {

using assetgen::levelObject;

TEST(LevelObjects, AllNinetyObjectsAreDifferentThings) {
  std::set<std::string> seen;
  for (int level = 1; level <= 9; ++level) {
    for (int k = 1; k <= 10; ++k) {
      const auto& thing = levelObject(level, k);
      EXPECT_TRUE(seen.insert(thing.emoji).second)
          << "level " << level << " object " << k << " (" << thing.name << ") repeats an earlier object";
    }
  }
}

// A code point the font lacks would draw as nothing, leaving an invisible object.
TEST(LevelObjects, TheFontHasEveryObject) {
  for (int level = 1; level <= 9; ++level) {
    for (int k = 1; k <= 10; ++k) {
      EXPECT_TRUE(assetgen::emojiAvailable(levelObject(level, k).emoji))
          << "level " << level << " object " << k << " (" << levelObject(level, k).name << ")";
    }
  }
}

TEST(LevelObjects, EachLevelNamesItsOwnPlace) {
  std::set<std::string> names;
  for (int level = 1; level <= 9; ++level) {
    const std::string name = assetgen::levelPlaceName(level);
    EXPECT_FALSE(name.empty()) << "level " << level;
    EXPECT_TRUE(names.insert(name).second) << "level " << level << " repeats " << name;
  }
}

}  // namespace
