/*
 * Finds the edge pixels of a scene and sums up how busy the ring around an object is. edgePixels
 * takes a Sobel gradient at the inner pixels and then thins the result to ridges. clutterAround
 * counts those edges, and the coarse colour cubes, in the ring. The mask depends on the scene
 * alone, so one serves all the objects of a level.
 */
#include "tools/assetgen/measure/clutter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace assetgen {
namespace {

struct Gradient {
  double x2 = 0, y2 = 0;  // squared Sobel responses along x and y, summed over the channels, in ΔE per pixel
  double magnitude() const { return std::sqrt(x2 + y2); }
};

// Reads all eight neighbours, so (x, y) must lie at least one pixel inside the scene.
Gradient sobelAt(const LabImage& scene, int x, int y) {
  Gradient g;
  for (const std::vector<float>* plane : {&scene.L, &scene.a, &scene.b}) {
    auto p = [&](int dx, int dy) {
      return static_cast<double>((*plane)[static_cast<size_t>(scene.index(x + dx, y + dy))]);
    };
    // Divided by 8, the weights' total, a ramp of one unit a pixel gives 1.
    const double gx = (p(1, -1) + 2 * p(1, 0) + p(1, 1) - p(-1, -1) - 2 * p(-1, 0) - p(-1, 1)) / 8;
    const double gy = (p(-1, 1) + 2 * p(0, 1) + p(1, 1) - p(-1, -1) - 2 * p(0, -1) - p(1, -1)) / 8;
    g.x2 += gx * gx, g.y2 += gy * gy;
  }
  return g;
}

}  // namespace

PixelMask edgePixels(const LabImage& scene) {
  const int w = scene.width, h = scene.height;
  std::vector<double> magnitude(static_cast<size_t>(w) * static_cast<size_t>(h));
  std::vector<std::uint8_t> alongX(magnitude.size());
  // The outermost rows and columns keep magnitude 0 and never become edges, which also keeps the
  // neighbour reads of the second pass inside the vector.
  for (int y = 1; y + 1 < h; ++y) {
    for (int x = 1; x + 1 < w; ++x) {
      const Gradient g = sobelAt(scene, x, y);
      const auto i = static_cast<size_t>(scene.index(x, y));
      magnitude[i] = g.magnitude();
      alongX[i] = g.x2 >= g.y2;
    }
  }
  PixelMask edges(w, h);
  for (int y = 1; y + 1 < h; ++y) {
    for (int x = 1; x + 1 < w; ++x) {
      const auto i = static_cast<size_t>(scene.index(x, y));
      if (magnitude[i] < kEdgeGradient) continue;
      // One pixel sideways or one row down, whichever way the colour changes faster.
      const size_t step = alongX[i] ? 1 : static_cast<size_t>(w);
      // Strictly above the one side, so that a crisp border between two pixels, as steep at both, counts once.
      if (magnitude[i] > magnitude[i - step] && magnitude[i] >= magnitude[i + step]) edges.set(x, y);
    }
  }
  return edges;
}

Clutter clutterAround(const LabImage& scene, const PixelMask& edges, const PixelRect& place) {
  const int halfW = place.width / 2, halfH = place.height / 2;
  // A box 100 wide at left 300 gives a ring from 250 to 450.
  const int x0 = std::max(0, place.left - halfW), x1 = std::min(scene.width, place.right() + halfW);
  const int y0 = std::max(0, place.top - halfH), y1 = std::min(scene.height, place.bottom() + halfH);
  long pixels = 0, edgeCount = 0;
  std::map<std::tuple<int, int, int>, long> cubes;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (x >= place.left && x < place.right() && y >= place.top && y < place.bottom()) continue;
      ++pixels;
      edgeCount += edges.at(x, y);
      const Lab c = scene.at(x, y);
      // Rounded down, not towards zero: a cast alone would put -9 and 9 in one cube.
      ++cubes[{static_cast<int>(std::floor(c.L / 10)), static_cast<int>(std::floor(c.a / 10)),
               static_cast<int>(std::floor(c.b / 10))}];
    }
  }
  Clutter clutter;
  // A box that covers the whole scene leaves no ring to divide by.
  if (!pixels) return clutter;
  clutter.edgeDensity = static_cast<double>(edgeCount) / static_cast<double>(pixels);
  for (const auto& [cube, count] : cubes) clutter.colours += count * 100 >= pixels;
  return clutter;
}

}  // namespace assetgen
