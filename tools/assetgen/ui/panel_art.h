#pragma once
// The level scene's bottom panel, hint button and side menu.

#include "tools/assetgen/asset_makers.h"

namespace assetgen {

void addPanelArt(AssetMakers& makers);

}  // namespace assetgen
