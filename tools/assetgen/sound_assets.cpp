#include "tools/assetgen/sound_assets.h"

namespace assetgen {

void addSoundAssets(AssetMakers&) {}

}  // namespace assetgen
