// The things to find: all different, all drawable, and never copied into their own level's clutter.

#include "tools/assetgen/level_objects.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/assetgen/emoji.h"

namespace {

using assetgen::levelDecoys;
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

TEST(LevelObjects, NoDecoyIsOneOfItsLevelsObjects) {
  for (int level = 1; level <= 9; ++level) {
    std::set<std::string> objects;
    for (int k = 1; k <= 10; ++k) objects.insert(levelObject(level, k).emoji);
    ASSERT_GE(levelDecoys(level).size(), 8u) << "level " << level << " has too few kinds of clutter";
    for (const auto& decoy : levelDecoys(level)) {
      EXPECT_FALSE(objects.count(decoy.emoji)) << "level " << level << ": decoy " << decoy.name << " is an object";
    }
  }
}

// A code point the font lacks would draw as nothing, leaving an invisible object.
TEST(LevelObjects, TheFontHasEveryObjectAndDecoy) {
  for (int level = 1; level <= 9; ++level) {
    for (int k = 1; k <= 10; ++k) {
      EXPECT_TRUE(assetgen::emojiAvailable(levelObject(level, k).emoji))
          << "level " << level << " object " << k << " (" << levelObject(level, k).name << ")";
    }
    for (const auto& decoy : levelDecoys(level)) {
      EXPECT_TRUE(assetgen::emojiAvailable(decoy.emoji)) << "level " << level << " decoy " << decoy.name;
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
