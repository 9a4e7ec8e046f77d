// The particle descriptions read with the game's own parser, and each one's particle picture is there.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/asset_names.h"
#include "engine/particle_description.h"
#include "tools/asset_folder.h"

namespace {

TEST(ParticleAssets, EveryDescriptionParsesAndNamesAPictureThatExists) {
  ASSERT_FALSE(asset_test::assetFolder().empty()) << "HO_ASSETS is not set";
  for (const std::string& name : assets::particleEffectNames()) {
    const std::vector<std::uint8_t> bytes = asset_test::readAsset(name);
    ASSERT_FALSE(bytes.empty()) << name << " is missing";
    std::string error;
    const auto description = engine::parseParticleDescription(bytes, &error);
    ASSERT_TRUE(description) << name << ": " << error;
    EXPECT_TRUE(std::filesystem::is_regular_file(asset_test::assetFolder() / description->texture))
        << name << " names " << description->texture << ", which is not there";
    EXPECT_LE(description->maxParticles, 200) << name;
  }
}

// What each effect is for decides how long it may run: the burst and the sparkle end by themselves, the hint
// shimmer lasts a few seconds.
TEST(ParticleAssets, EffectsRunForTheirMoment) {
  struct Case {
    const char* name;
    double shortest, longest;
  };
  const Case cases[] = {{"Untitled 1.plist", 0.8, 2.0}, {"right.plist", 0.2, 1.0}, {"particle_hint.plist", 2.0, 4.0}};
  for (const Case& c : cases) {
    const auto description = engine::parseParticleDescription(asset_test::readAsset(c.name));
    ASSERT_TRUE(description) << c.name;
    EXPECT_GE(description->duration, c.shortest) << c.name;
    EXPECT_LE(description->duration, c.longest) << c.name;
  }
}

}  // namespace
