/*
 * Leaves the given map as it was, adding no makers.
 */
#include "tools/assetgen/board_art.h"

namespace assetgen {

void addBoardArt(AssetMakers&) {}

}  // namespace assetgen
