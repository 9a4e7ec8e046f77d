#pragma once
// Every file the game loads from its asset folder, named in one place: the generator makes exactly these,
// and the tests check that each one is there and decodes.

#include <string>
#include <vector>

namespace assetgen {

// The single particle pictures the effects name in their "texture" key.
inline constexpr const char* kFlameTexture = "particle_flame.png";
inline constexpr const char* kSparkTexture = "particle_spark.png";
inline constexpr const char* kGlowTexture = "particle_glow.png";

std::vector<std::string> pictureNames();        // .png: screens, buttons, boards, levels, particle pictures
std::vector<std::string> soundEffectNames();    // .wav
std::vector<std::string> musicNames();          // .mp3
std::vector<std::string> particleEffectNames(); // .plist
std::vector<std::string> allAssetNames();       // all of the above

}  // namespace assetgen
