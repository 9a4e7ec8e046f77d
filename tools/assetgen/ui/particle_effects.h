#pragma once
// The particle effects and their particle pictures.

#include "tools/assetgen/asset_makers.h"

namespace assetgen {

void addParticleEffects(AssetMakers& makers);

}  // namespace assetgen
