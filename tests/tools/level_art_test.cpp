// The levels' pictures as the game uses them: each scene covers the whole window (the game shows black through
// any gap), and the pieces that cover part of an object are painted twice, over the object in its picture and in
// the scene at the same place, so that when the found object flies away its cover stays where it was.

#include "tools/assetgen/scenes/level_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "content/level_content.h"
#include "tools/assetgen/measure/level_composite.h"

namespace {

using namespace assetgen;

std::uint32_t pixel(const Canvas& canvas, int x, int y) {
  const auto* row =
      cairo_image_surface_get_data(canvas.surface()) + y * cairo_image_surface_get_stride(canvas.surface());
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

int channelGap(std::uint32_t a, std::uint32_t b) {
  int gap = 0;
  for (int shift : {0, 8, 16})
    gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return gap;
}

TEST(LevelArt, ScenesAreOpaqueAndCoversLieInThemWhereThePicturesShowThem) {
  for (int level = 1; level <= kLevelCount; ++level) {
    const Canvas scene = paintLevelBackground(level);
    cairo_surface_flush(scene.surface());
    int seeThrough = 0;
    for (int y = 0; y < scene.height(); ++y)
      for (int x = 0; x < scene.width(); ++x) seeThrough += (pixel(scene, x, y) >> 24) < 255;
    EXPECT_EQ(seeThrough, 0) << "level " << level << "'s scene lets the window show through";
    for (int k = 1; k <= kObjectsPerLevel; ++k) {
      const PaintedObject painted = paintLevelObject(level, k);
      cairo_surface_flush(painted.picture.surface());
      cairo_surface_flush(painted.alone.surface());
      const PixelRect place = objectPlace(level, k);
      // Opaque cover over an empty part of the box: the scene must show the same colour there.
      int coverPixels = 0, matching = 0;
      for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
          const std::uint32_t p = pixel(painted.picture, x, y), alone = pixel(painted.alone, x, y);
          if ((alone >> 24) > 4 || (p >> 24) < 251) continue;
          ++coverPixels;
          matching += channelGap(p, pixel(scene, place.left + x, place.top + y)) <= 6;
        }
      }
      if (coverPixels == 0) continue;
      EXPECT_GE(matching, coverPixels * 95 / 100)
          << "level " << level << " object " << k << ": " << coverPixels - matching << " of " << coverPixels
          << " cover pixels differ from the scene under them";
    }
  }
}

}  // namespace
