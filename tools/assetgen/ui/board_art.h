#pragma once
// The boards at the end of a level and the pause and leave popups.

#include "tools/assetgen/asset_makers.h"

namespace assetgen {

void addBoardArt(AssetMakers& makers);

}  // namespace assetgen
