#pragma once
// Each level's painted scene, its ten objects and their thumbnails.

#include "tools/assetgen/asset_makers.h"
#include "tools/assetgen/drawing/canvas.h"

namespace assetgen {

// An object's picture as the game draws it over the scene (its size is the object's touch box), and the object
// alone in the same place: whatever the picture shows beyond it (a leaf, a cushion's edge painted over a corner,
// which the scene shows at the same place too) is cover, not object.
struct PaintedObject {
  Canvas picture;
  Canvas alone;
};

// The scene of level `level` (1 to 9), 1024 x 768, without its objects.
Canvas paintLevelBackground(int level);
// Object `object` (1 to 10) of level `level`.
PaintedObject paintLevelObject(int level, int object);
// The panel's card for that object.
Canvas paintLevelThumbnail(int level, int object);

// Every level's scene, objects and thumbnails, under the names the level table gives.
void addLevelArt(AssetMakers& makers);

}  // namespace assetgen
