#pragma once
// The sound effects and music.

#include "tools/assetgen/asset_makers.h"

namespace assetgen {

void addSoundAssets(AssetMakers& makers);

}  // namespace assetgen
