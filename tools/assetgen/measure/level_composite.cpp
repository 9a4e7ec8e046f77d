/*
 * Paints a level's background, draws its objects over it in number order, and keeps their separate
 * pictures, thumbnails and decoy pictures beside the finished scene for measuring.
 */
#include "tools/assetgen/measure/level_composite.h"

#include <cmath>
#include <cstring>

#include "content/level_content.h"
#include "tools/assetgen/scenes/level_art.h"
#include "tools/assetgen/scenes/level_objects.h"
#include "tools/assetgen/scenes/object_layout.h"
#include "tools/assetgen/scenes/scene_painting.h"
#include "tools/assetgen/ui/ui_layout.h"

namespace assetgen {

// Objects are numbered from 1. Design y runs upwards and picture rows downwards, hence the flip.
// Floor puts the box on whole pixels: a centre at 100 with side 45 starts at 77.5, so at 77, and
// -0.5 goes to -1 where a cast would give 0.
PixelRect objectPlace(int level, int object) {
  const HiddenObject& o = levelContent(level).hiddenObjects[static_cast<size_t>(object - 1)];
  const int side = objectPictureSide(level, object);
  const double left = o.designX - side / 2.0;
  const double top = (kDesignHeight - o.designY) - side / 2.0;
  return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), side, side};
}

ComposedLevel composeLevel(int level) {
  ComposedLevel composed{level, paintLevelBackground(level), {}, {}};
  cairo_t* cr = composed.scene.cr();
  for (int k = 1; k <= kObjectsPerLevel; ++k) {
    PaintedObject painted = paintLevelObject(level, k);
    const PixelRect place = objectPlace(level, k);
    cairo_set_source_surface(cr, painted.picture.surface(), place.left, place.top);
    cairo_paint(cr);
    // The picture is moved out only after it has been painted on the scene above.
    composed.objects.push_back(
        {k, place, std::move(painted.picture), std::move(painted.alone), paintLevelThumbnail(level, k)});
  }
  cairo_surface_flush(composed.scene.surface());
  for (const Decoy& decoy : levelDecoys(level)) {
    const PlacedThing& t = decoy.thing;
    const Area extent = extentOf(t);
    // The style's edge lies outside the ink's extent: a few pixels of room round it.
    Canvas picture(static_cast<int>(std::ceil(extent.w)) + 8, static_cast<int>(std::ceil(extent.h)) + 8);
    drawEmoji(picture.cr(), t.emoji, picture.width() / 2.0, picture.height() / 2.0, t.size, t.look,
              levelDesign(level).style);
    cairo_surface_flush(picture.surface());
    // Glyphs are compared by their text, not by pointer; equal text marks a recoloured copy. The
    // picture is centred on its own canvas, so the place in the scene is kept separately.
    composed.decoys.push_back({decoy.object, std::strcmp(t.emoji, levelObject(level, decoy.object).emoji) == 0, t.cx,
                               t.cy, std::move(picture)});
  }
  return composed;
}

}  // namespace assetgen
