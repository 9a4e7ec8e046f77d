#include "tools/assetgen/scene_painting.h"

#include <cassert>
#include <cmath>
#include <string>
#include <utility>

#include "content/level_content.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/object_layout.h"
#include "tools/assetgen/ui_layout.h"

namespace assetgen {
namespace {

const LevelDesign* const kDesigns[] = {&kLivingRoom, &kGarden,     &kKitchen,      &kBeach,     &kLibrary,
                                       &kWorkshop,   &kForestCamp, &kSpaceStation, &kCastleHall};

// The centre, in the scene's pixels, of object `object`'s picture as the game draws it: the picture's top-left
// corner lands on the whole pixel it lies in.
std::pair<double, double> drawnCentre(int level, int object) {
  const HiddenObject& o = levelContent(level).hiddenObjects[static_cast<size_t>(object - 1)];
  const double side = objectPictureSide(level, object);
  return {std::floor(o.designX - side / 2) + side / 2, std::floor(kDesignHeight - o.designY - side / 2) + side / 2};
}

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
    const auto [x, y] = drawnCentre(level, k);
    const double cx = x + staging.dx, cy = y + staging.dy;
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
