/*
 * Leaves the caller's AssetMakers as it was: addPanelArt registers nothing.
 */
#include "tools/assetgen/panel_art.h"

namespace assetgen {

void addPanelArt(AssetMakers&) {}

}  // namespace assetgen
