#include "tools/assetgen/scene_painting.h"

#include <algorithm>
#include <string>

#include "content/level_content.h"
#include "tools/assetgen/canvas.h"

namespace assetgen {
namespace {

using Painter = void (*)(SceneContext&);
constexpr Painter kPainters[] = {paintLivingRoom, paintGarden,     paintKitchen,      paintBeach,     paintLibrary,
                                 paintWorkshop,   paintForestCamp, paintSpaceStation, paintCastleHall};

std::vector<Box> objectBoxesInPixels(int level) {
  std::vector<Box> boxes;
  const LevelContent& content = levelContent(level);
  for (int k = 1; k <= kObjectsPerLevel; ++k) {
    const HiddenObject& o = content.hiddenObjects[static_cast<size_t>(k - 1)];
    const double side = objectPictureSide(level, k);
    boxes.push_back({o.designX, kDesignHeight - o.designY, side, side});
  }
  return boxes;
}

// Mean brightness (0 to 1) of a box of the picture.
double brightness(cairo_surface_t* surface, const Box& box) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int x0 = std::max(0, static_cast<int>(box.cx - box.width / 2));
  const int x1 = std::min(width, static_cast<int>(box.cx + box.width / 2));
  const int y0 = std::max(0, static_cast<int>(box.cy - box.height / 2));
  const int y1 = std::min(height, static_cast<int>(box.cy + box.height / 2));
  double sum = 0;
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = row[x];
      sum += (0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF)) / 255;
      ++count;
    }
  }
  return count ? sum / count : 1;
}

}  // namespace

void paintLevelScene(cairo_t* cr, int level) {
  // The scene is painted at full size on its own picture, so the level cards get exactly the same scene.
  Canvas canvas(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
  SceneContext scene{
      canvas.cr(), Random(seedFromName("scene " + std::to_string(level))), objectBoxesInPixels(level), {}};
  kPainters[level - 1](scene);
  // Objects must stand out: any box that came out dark gets a soft pool of light behind it.
  constexpr double kBrightEnough = 0.5;
  for (const Box& box : scene.objectBoxes) {
    const double dark = kBrightEnough - brightness(canvas.surface(), box);
    if (dark > 0) {
      paintGlow(canvas.cr(), box.cx, box.cy, box.width * 0.85, hex(0xFFF4DC, std::min(0.8, dark * 2.2)),
                hex(0xFFF4DC, 0));
    }
  }
  cairo_save(cr);
  cairo_set_source_surface(cr, canvas.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
