#include "tools/assetgen/level_art.h"

namespace assetgen {

void addLevelArt(AssetMakers&) {}

}  // namespace assetgen
