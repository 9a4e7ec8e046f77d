/*
 * Compares an object's mean colour with that of the scene around it, once for the whole object and
 * once at each pixel of its outline. Both measures shrink and grow the object's mask by one pixel
 * to keep clear of the blended edge, then average the scene's colours on either side. Masks and
 * scene share the same coordinates.
 */
#include "tools/assetgen/measure/surround_contrast.h"

#include <algorithm>
#include <vector>

namespace assetgen {
namespace {

LabMean meanOver(const LabImage& scene, const PixelMask& mask) {
  LabMean sum;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.at(x, y)) sum.add(scene.at(x, y));
    }
  }
  return sum;
}

bool besideOutside(const PixelMask& mask, int x, int y) {
  return !mask.at(x - 1, y) || !mask.at(x + 1, y) || !mask.at(x, y - 1) || !mask.at(x, y + 1);
}

}  // namespace

double surroundDeltaE(const LabImage& scene, const PixelMask& object, int ringWidth) {
  const PixelMask inside = eroded(object, 1);
  // With a ringWidth of 4 this keeps the pixels 2 to 5 away from the object.
  const PixelMask ring = without(dilated(object, 1 + ringWidth), dilated(object, 1));
  // A thing less than three pixels thick has nothing left after shrinking, so its full mask stands
  // in.
  const LabMean objectMean = meanOver(scene, inside.count() ? inside : object), ringMean = meanOver(scene, ring);
  if (!objectMean.count || !ringMean.count) return 0;
  return deltaE76(objectMean.mean(), ringMean.mean());
}

OutlineContrast outlineContrast(const LabImage& scene, const PixelMask& object, double least, int reach) {
  const PixelMask inside = eroded(object, 1);
  const PixelMask beyond = dilated(object, 1);  // outside this is scene, clear of the smoothed edge
  const MaskExtent e = extentOf(object);
  std::vector<double> across;
  for (int y = e.top; y < e.top + e.height; ++y) {
    for (int x = e.left; x < e.left + e.width; ++x) {
      if (!object.at(x, y) || !besideOutside(object, x, y)) continue;
      LabMean in, out;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const int sx = x + dx, sy = y + dy;
          // Past the picture `beyond` reads false too, which would pass for scene below.
          if (sx < 0 || sy < 0 || sx >= scene.width || sy >= scene.height) continue;
          if (inside.at(sx, sy)) in.add(scene.at(sx, sy));
          if (!beyond.at(sx, sy)) out.add(scene.at(sx, sy));
        }
      }
      // Outline pixels with no inner pixel in reach, as on thin parts, stay out of all three
      // figures.
      if (in.count && out.count) across.push_back(deltaE76(in.mean(), out.mean()));
    }
  }
  OutlineContrast contrast;
  contrast.outlinePixels = static_cast<long>(across.size());
  if (across.empty()) return contrast;
  contrast.shareAtLeast =
      static_cast<double>(std::count_if(across.begin(), across.end(), [&](double d) { return d >= least; })) /
      static_cast<double>(across.size());
  // Only the middle value needs its sorted place; of four values it is the third smallest.
  std::nth_element(across.begin(), across.begin() + static_cast<long>(across.size() / 2), across.end());
  contrast.median = across[across.size() / 2];
  return contrast;
}

}  // namespace assetgen
