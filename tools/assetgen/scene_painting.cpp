#include "tools/assetgen/scene_painting.h"

#include <cassert>
#include <string>

#include "content/level_content.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/level_composite.h"
#include "tools/assetgen/ui_layout.h"

namespace assetgen {
namespace {

const LevelDesign* const kDesigns[] = {&kLivingRoom, &kGarden,     &kKitchen,      &kBeach,     &kLibrary,
                                       &kWorkshop,   &kForestCamp, &kSpaceStation, &kCastleHall};

}  // namespace

const LevelDesign& levelDesign(int level) {
  assert(level >= 1 && level <= kLevelCount);
  return *kDesigns[level - 1];
}

void paintLevelScene(cairo_t* cr, int level) {
  // The scene is painted at full size on its own picture, so the level cards get exactly the same scene.
  Canvas canvas(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
  const LevelDesign& design = levelDesign(level);
  SceneContext scene{canvas.cr(), Random(seedFromName("scene " + std::to_string(level))), design.style, level};
  design.paint(scene);
  // What covers an object lies over everything else around it. It is placed from the whole pixel the game draws
  // the object's picture at, as the picture places it, so that the two copies coincide exactly.
  for (int k = 1; k <= kObjectsPerLevel; ++k) {
    const ObjectStaging& staging = design.objects[static_cast<size_t>(k - 1)];
    const PixelRect place = objectPlace(level, k);
    const double cx = place.left + place.width / 2.0 + staging.dx, cy = place.top + place.height / 2.0 + staging.dy;
    for (const Cover& cover : staging.covers) {
      if (cover.emoji) prop(scene, cover.emoji, cx + cover.dx, cy + cover.dy, cover.size, cover.look);
    }
  }
  cairo_save(cr);
  cairo_set_source_surface(cr, canvas.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
