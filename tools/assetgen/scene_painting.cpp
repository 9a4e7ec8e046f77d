#include "tools/assetgen/scene_painting.h"

#include <cassert>
#include <string>

#include "content/level_content.h"
#include "tools/assetgen/canvas.h"

namespace assetgen {
namespace {

const LevelDesign* const kDesigns[] = {&kLivingRoom, &kGarden,     &kKitchen,      &kBeach,     &kLibrary,
                                       &kWorkshop,   &kForestCamp, &kSpaceStation, &kCastleHall};

std::vector<Box> objectBoxesInPixels(int level) {
  std::vector<Box> boxes;
  for (int k = 1; k <= kObjectsPerLevel; ++k) boxes.push_back(objectBoxInPixels(level, k));
  return boxes;
}

}  // namespace

const LevelDesign& levelDesign(int level) {
  assert(level >= 1 && level <= kLevelCount);
  return *kDesigns[level - 1];
}

Box objectBoxInPixels(int level, int object) {
  const HiddenObject& o = levelContent(level).hiddenObjects[static_cast<size_t>(object - 1)];
  const double side = objectPictureSide(level, object);
  return {o.designX, kDesignHeight - o.designY, side, side};
}

void paintLevelScene(cairo_t* cr, int level) {
  // The scene is painted at full size on its own picture, so the level cards get exactly the same scene.
  Canvas canvas(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
  const LevelDesign& design = levelDesign(level);
  SceneContext scene{canvas.cr(), Random(seedFromName("scene " + std::to_string(level))), objectBoxesInPixels(level),
                     design.style, level};
  design.paint(scene);
  // What covers an object lies over everything else around it.
  for (int k = 1; k <= kObjectsPerLevel; ++k) {
    const ObjectStaging& staging = design.objects[static_cast<size_t>(k - 1)];
    const Box& box = scene.objectBoxes[static_cast<size_t>(k - 1)];
    for (const Cover& cover : staging.covers) {
      if (!cover.emoji) continue;
      prop(scene, cover.emoji, box.cx + staging.dx + cover.dx, box.cy + staging.dy + cover.dy, cover.size, cover.look);
    }
  }
  cairo_save(cr);
  cairo_set_source_surface(cr, canvas.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
