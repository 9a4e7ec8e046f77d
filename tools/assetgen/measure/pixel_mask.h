#pragma once
// Sets of pixels of a picture (an object's silhouette, its visible part, the ring around it) and the few
// operations the findability measure needs on them.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

struct PixelMask {
  int width = 0, height = 0;
  std::vector<std::uint8_t> on;  // 1 for a pixel of the set, row after row

  PixelMask() = default;
  PixelMask(int w, int h) : width(w), height(h), on(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && on[static_cast<std::size_t>(y * width + x)];
  }
  void set(int x, int y, bool value = true) { on[static_cast<std::size_t>(y * width + x)] = value; }
  long count() const;
};

// The pixels at least `threshold` opaque (0 to 1).
PixelMask opaqueMask(cairo_surface_t* surface, double threshold = 0.5);

// The pixels within `radius` pixels of the set along both axes (a square neighbourhood), and the pixels whose
// whole square neighbourhood lies in the set.
PixelMask dilated(const PixelMask& mask, int radius);
PixelMask eroded(const PixelMask& mask, int radius);

// Pixels in `a` but not in `b` (same size).
PixelMask without(const PixelMask& a, const PixelMask& b);

// A mask of a picture placed with its top-left corner at (left, top) on a canvas of width x height; what falls
// outside the canvas is dropped.
PixelMask placed(const PixelMask& mask, int left, int top, int width, int height);

// The smallest upright rectangle around the set, in pixels (all zero for an empty set).
struct MaskExtent {
  int left = 0, top = 0, width = 0, height = 0;
};
MaskExtent extentOf(const PixelMask& mask);

}  // namespace assetgen
