#include "tools/assetgen/scenes/level_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/level_content.h"
#include "tools/assetgen/drawing/emoji.h"
#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/scenes/level_objects.h"
#include "tools/assetgen/scenes/object_layout.h"
#include "tools/assetgen/scenes/scene_painting.h"
#include "tools/assetgen/ui/ui_layout.h"

namespace assetgen {

Canvas paintLevelBackground(int level) {
  Canvas canvas(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
  paintLevelScene(canvas.cr(), level);
  return canvas;
}

namespace {

// The object as its level stages it, drawn in the level's style like everything around it, with its covers
// over it or not. Nothing lifts it off the scene: no shadow, no light that the clutter does not get too.
Canvas paintObject(int level, int object, bool withCovers) {
  const int side = objectPictureSide(level, object);
  Canvas canvas(side, side);
  const LevelDesign& design = levelDesign(level);
  const ObjectStaging& staging = design.objects[static_cast<size_t>(object - 1)];
  const double cx = side / 2.0 + staging.dx, cy = side / 2.0 + staging.dy;
  drawEmoji(canvas.cr(), levelObject(level, object).emoji, cx, cy, staging.size, staging.look, design.style);
  if (withCovers) {
    for (const Cover& cover : staging.covers) {
      if (cover.emoji)
        drawEmoji(canvas.cr(), cover.emoji, cx + cover.dx, cy + cover.dy, cover.size, cover.look, design.style);
    }
  }
  return canvas;
}

}  // namespace

PaintedObject paintLevelObject(int level, int object) {
  return {paintObject(level, object, true), paintObject(level, object, false)};
}

// A card for the panel: the object as the scene shows it (its colours, its turn) on a light tile with a golden
// edge, so the card is plainly the thing to look for. The scene's edge line is left off: it knits a thing into a
// crowded scene, and on a plain card it would only thicken the outline.
Canvas paintLevelThumbnail(int level, int object) {
  Canvas canvas(kThumbnailSize, kThumbnailSize);
  cairo_t* cr = canvas.cr();
  const double s = kThumbnailSize;
  roundedRect(cr, 2, 2, s - 4, s - 4, 12);
  fillVertical(cr, 2, s - 2, hex(0xFFE9A6), hex(0xC98B2A));
  roundedRect(cr, 6, 6, s - 12, s - 12, 9);
  fillVertical(cr, 6, s - 6, hex(0xFFFFFF), hex(0xEAF2FF));
  const LevelDesign& design = levelDesign(level);
  const ObjectStaging& staging = design.objects[static_cast<size_t>(object - 1)];
  const char* emoji = levelObject(level, object).emoji;
  // As large as the scene shows it, or smaller where the tile would not hold it once turned as in the scene.
  const double aspect = emojiAspect(emoji), turn = staging.look.degrees * std::numbers::pi / 180;
  const double w = 1 / std::max(1.0, aspect), h = aspect / std::max(1.0, aspect);
  const double c = std::abs(std::cos(turn)), sn = std::abs(std::sin(turn));
  const double size = std::min(staging.size, s * 0.74 / std::max(w * c + h * sn, w * sn + h * c));
  const EmojiStyle card{.tone = design.style.tone, .edge = hex(0x000000, 0)};
  drawEmoji(cr, emoji, s / 2, s / 2, size, staging.look, card);
  return canvas;
}

void addLevelArt(AssetMakers& makers) {
  for (int level = 1; level <= kLevelCount; ++level) {
    const LevelContent& content = levelContent(level);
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
