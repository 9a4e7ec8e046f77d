#pragma once
// Each level's painted scene, its ten objects and their thumbnails.

#include "tools/assetgen/asset_makers.h"

namespace assetgen {

void addLevelArt(AssetMakers& makers);

}  // namespace assetgen
