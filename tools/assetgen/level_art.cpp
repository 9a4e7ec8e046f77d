/*
 * Paints each level's background, objects and thumbnails, and registers them under the image names
 * in the level content. addLevelArt hands over one function per picture, and each paints on a
 * canvas of its own. Objects and thumbnails take their emoji from the same levelObject entry, so a
 * card shows the thing to be found.
 */
#include "tools/assetgen/level_art.h"

#include "content/level_content.h"
#include "tools/assetgen/emoji.h"
#include "tools/assetgen/level_objects.h"
#include "tools/assetgen/object_layout.h"
#include "tools/assetgen/paint.h"
#include "tools/assetgen/scene_painting.h"
#include "tools/assetgen/ui_layout.h"

namespace assetgen {

Canvas paintLevelBackground(int level) {
  Canvas canvas(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
  paintLevelScene(canvas.cr(), level);
  return canvas;
}

namespace {

// The object fills its touch box, with a faint shadow that lifts it off the scene.
Canvas paintObjectPicture(int level, int object) {
  const int side = objectPictureSide(level, object);
  Canvas canvas(side, side);
  const Thing& thing = levelObject(level, object);
  // A side of 100 gives an emoji of 90 and leaves 5 pixels all round, into which the shadow can
  // spread.
  const double c = side / 2.0, size = side * 0.9;
  // The shadow has a surface of its own because blurSurface works on a whole surface and would
  // soften the emoji too.
  cairo_surface_t* shadow = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
  cairo_t* sc = cairo_create(shadow);
  drawEmojiSilhouette(sc, thing.emoji, c, c, size, 0.1, 0.05, 0, 0.45);
  cairo_destroy(sc);
  blurSurface(shadow, 3);
  cairo_set_source_surface(canvas.cr(), shadow, 1.5, 2.5);
  cairo_paint(canvas.cr());
  cairo_surface_destroy(shadow);
  drawEmoji(canvas.cr(), thing.emoji, c, c, size);
  return canvas;
}

}  // namespace

// Both pictures come from the same steps, so comparing them, as objectPixels does, finds nothing
// covered.
PaintedObject paintLevelObject(int level, int object) {
  // Nothing covers an object yet: the object alone is the picture.
  return {paintObjectPicture(level, object), paintObjectPicture(level, object)};
}

// A card for the panel: the same emoji on a light tile with a golden edge.
Canvas paintLevelThumbnail(int level, int object) {
  Canvas canvas(kThumbnailSize, kThumbnailSize);
  cairo_t* cr = canvas.cr();
  const double s = kThumbnailSize;
  roundedRect(cr, 2, 2, s - 4, s - 4, 12);
  fillVertical(cr, 2, s - 2, hex(0xFFE9A6), hex(0xC98B2A));
  // This tile starts 4 pixels further in than the golden one, and what stays uncovered is the
  // edge.
  roundedRect(cr, 6, 6, s - 12, s - 12, 9);
  fillVertical(cr, 6, s - 6, hex(0xFFFFFF), hex(0xEAF2FF));
  drawEmoji(cr, levelObject(level, object).emoji, s / 2, s / 2, s * 0.72);
  return canvas;
}

void addLevelArt(AssetMakers& makers) {
  for (int level = 1; level <= kLevelCount; ++level) {
    const LevelContent& content = levelContent(level);
    // The lambdas capture level and k by value, so they don't depend on the loop variables still
    // existing when they run. Levels and objects count from 1, the content's arrays from 0.
    addPicture(makers, content.backgroundImage, [level] { return paintLevelBackground(level); });
    for (int k = 1; k <= kObjectsPerLevel; ++k) {
      addPicture(makers, content.hiddenObjects[static_cast<size_t>(k - 1)].image,
                 [level, k] { return paintLevelObject(level, k).picture; });
      addPicture(makers, content.thumbnailImages[static_cast<size_t>(k - 1)],
                 [level, k] { return paintLevelThumbnail(level, k); });
    }
  }
}

}  // namespace assetgen
