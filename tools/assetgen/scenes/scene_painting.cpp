#include "tools/assetgen/scenes/scene_painting.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "content/level_content.h"
#include "tools/assetgen/drawing/canvas.h"
#include "tools/assetgen/scenes/level_objects.h"
#include "tools/assetgen/scenes/object_layout.h"
#include "tools/assetgen/ui/ui_layout.h"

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

Area objectBox(int level, int object) {
  const auto [x, y] = drawnCentre(level, object);
  const double side = objectPictureSide(level, object);
  return {x - side / 2, y - side / 2, side, side};
}

Point objectCentre(int level, int object) {
  const auto [x, y] = drawnCentre(level, object);
  const ObjectStaging& staging = levelDesign(level).objects[static_cast<size_t>(object - 1)];
  return {x + staging.dx, y + staging.dy};
}

namespace {

// The scene painted at full size, with the pieces that cover its objects; `placed` gets the painter's record.
Canvas paintScene(int level, std::vector<PlacedThing>& placed) {
  Canvas canvas(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
  const LevelDesign& design = levelDesign(level);
  SceneContext scene{canvas.cr(), Random(seedFromName("scene " + std::to_string(level))), design.style, level, {}};
  design.paint(scene);
  // What covers an object lies over everything else around it. It is placed from the whole pixel the game draws
  // the object's picture at, as the picture places it, so that the two copies coincide exactly.
  for (int k = 1; k <= kObjectsPerLevel; ++k) {
    const Point centre = objectCentre(level, k);
    for (const Cover& cover : design.objects[static_cast<size_t>(k - 1)].covers) {
      if (cover.emoji) prop(scene, cover.emoji, centre.x + cover.dx, centre.y + cover.dy, cover.size, cover.look);
    }
  }
  cairo_surface_flush(canvas.surface());
  placed = std::move(scene.placed);
  return canvas;
}

// Each level's scene is painted once a run, however many pictures show it (the background, the level card, the
// measure's composite), whichever thread asks first. It is kept as plain pixels rather than as a cairo surface, so
// that nothing of cairo's is alive when the fonts are let go at the end (releaseFonts), and every user draws from a
// surface of its own.
struct ScenePixels {
  std::once_flag painted;
  std::vector<std::uint32_t> argb;  // premultiplied, rows of kDesignWidth
  std::vector<PlacedThing> placed;  // the painter's record
};

const ScenePixels& paintedScene(int level) {
  static std::array<ScenePixels, kLevelCount> scenes;
  ScenePixels& scene = scenes[static_cast<size_t>(level - 1)];
  std::call_once(scene.painted, [&] {
    const Canvas canvas = paintScene(level, scene.placed);
    const int width = canvas.width(), height = canvas.height();
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    scene.argb.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      std::memcpy(&scene.argb[static_cast<size_t>(y) * width], data + y * stride, sizeof(std::uint32_t) * width);
  });
  return scene;
}

}  // namespace

const std::vector<PlacedThing>& levelThings(int level) { return paintedScene(level).placed; }

std::vector<Decoy> levelDecoys(int level) {
  std::vector<Decoy> decoys;
  for (const PlacedThing& thing : levelThings(level)) {
    for (int k = 1; k <= kObjectsPerLevel; ++k) {
      if (isOfKind(levelObject(level, k), thing.emoji)) decoys.push_back({k, thing});
    }
  }
  return decoys;
}

void paintLevelScene(cairo_t* cr, int level) {
  const std::vector<std::uint32_t>& argb = paintedScene(level).argb;
  const int width = static_cast<int>(kDesignWidth), height = static_cast<int>(kDesignHeight);
  Canvas canvas(width, height);
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  for (int y = 0; y < height; ++y)
    std::memcpy(data + y * stride, &argb[static_cast<size_t>(y) * width], sizeof(std::uint32_t) * width);
  cairo_surface_mark_dirty(canvas.surface());
  cairo_save(cr);
  cairo_set_source_surface(cr, canvas.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
