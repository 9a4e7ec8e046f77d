#pragma once
// The title screen: its background, the game's title, the PLAY and MORE GAMES buttons and the detective.

#include "tools/assetgen/asset_makers.h"

namespace assetgen {

void addMenuArt(AssetMakers& makers);

}  // namespace assetgen
