/*
 * Defines addLevelSelectArt with an empty body: it adds no makers.
 */
#include "tools/assetgen/level_select_art.h"

namespace assetgen {

void addLevelSelectArt(AssetMakers&) {}

}  // namespace assetgen
