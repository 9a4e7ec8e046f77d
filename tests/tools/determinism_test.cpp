// The generator gives the same bytes every time: twice in this process, and as in the folder an earlier run of
// the generator wrote (a separate process, perhaps with another number of threads).

#include <gtest/gtest.h>

#include <string>

#include "tools/asset_folder.h"
#include "tools/assetgen/asset_makers.h"

namespace {

TEST(Determinism, RepresentativeAssetsComeOutTheSameEveryTime) {
  // A scene, an object, a thumbnail, a level card, the panel, a button, a particle effect, a WAV and an MP3.
  const char* names[] = {"L4_bg.png", "L7_object02.png", "L9_thum10.png", "L3.png",           "pnl.png",
                         "PLAY.png",  "right.plist",     "Wrong_tap.wav", "magical_stars.mp3"};
  const bool haveFolder = !asset_test::assetFolder().empty();
  for (const std::string name : names) {
    const auto first = assetgen::makeAsset(name);
    const auto second = assetgen::makeAsset(name);
    ASSERT_TRUE(first && second) << name << " is not made by the generator";
    ASSERT_FALSE(first->empty()) << name;
    EXPECT_TRUE(*first == *second) << name << " differs between two makes";
    if (haveFolder) {
      EXPECT_TRUE(*first == asset_test::readAsset(name)) << name << " differs from the generated folder's copy";
    }
  }
}

TEST(Determinism, UnknownNamesAreNotMade) { EXPECT_FALSE(assetgen::makeAsset("no_such_picture.png")); }

}  // namespace
