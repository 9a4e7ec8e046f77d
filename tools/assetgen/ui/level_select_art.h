#pragma once
// The level selection screen.

#include "tools/assetgen/asset_makers.h"

namespace assetgen {

void addLevelSelectArt(AssetMakers& makers);

}  // namespace assetgen
