/*
 * Turns the alpha of a cairo picture into a set of pixels, and grows, shrinks, subtracts, moves
 * and measures such sets. Growing and shrinking share one filter, which first asks extentOf for
 * the set's box and works only there. The operations return new masks and leave their inputs
 * alone. Reading a mask outside its picture gives false, but writing there is unchecked, so the
 * loops here keep their targets in range.
 */
#include "tools/assetgen/measure/pixel_mask.h"

#include <algorithm>
#include <numeric>

namespace assetgen {
namespace {

// A square neighbourhood in two passes of one dimension each: `grow` grows the set, otherwise it shrinks. Only
// the set's own extent (grown by the radius) can change, so only that is visited: an object's masks lie on the
// whole scene but cover a corner of it.
PixelMask squareFilter(const PixelMask& mask, int radius, bool grow) {
  PixelMask rows(mask.width, mask.height), out(mask.width, mask.height);
  const MaskExtent e = extentOf(mask);
  if (e.width == 0) return out;
  const int reach = grow ? radius : 0;
  const int x0 = std::max(0, e.left - reach), x1 = std::min(mask.width, e.left + e.width + reach);
  const int y0 = std::max(0, e.top - reach), y1 = std::min(mask.height, e.top + e.height + reach);
  auto pass = [&](const PixelMask& from, PixelMask& to, bool horizontal) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        bool result = !grow;
        // The first neighbour that settles the pixel ends the loop: one in the set when growing,
        // one outside it when shrinking. With radius 1, a run of five pixels grows to seven or
        // shrinks to its middle three.
        for (int d = -radius; d <= radius && result != grow; ++d) {
          // Beyond the picture counts as outside the set.
          result = from.at(horizontal ? x + d : x, horizontal ? y : y + d) == grow ? grow : result;
        }
        to.set(x, y, result);
      }
    }
  };
  pass(mask, rows, true);
  // Filtering the first pass's result down the columns covers the whole square: at radius 2, at
  // most 10 look-ups a pixel instead of 25.
  pass(rows, out, false);
  return out;
}

}  // namespace

long PixelMask::count() const { return std::accumulate(on.begin(), on.end(), 0L); }

PixelMask opaqueMask(cairo_surface_t* surface, double threshold) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // The default threshold of 0.5 makes 128 of 255 the least alpha that counts.
  const auto least = static_cast<std::uint32_t>(threshold * 255 + 0.5);
  PixelMask mask(width, height);
  for (int y = 0; y < height; ++y) {
    // The stride is in bytes, so the row is found before the cast to 32-bit pixels, whose top byte
    // is alpha.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) mask.set(x, y, (row[x] >> 24) >= least);
  }
  return mask;
}

PixelMask dilated(const PixelMask& mask, int radius) { return squareFilter(mask, radius, true); }
PixelMask eroded(const PixelMask& mask, int radius) { return squareFilter(mask, radius, false); }

PixelMask without(const PixelMask& a, const PixelMask& b) {
  PixelMask out(a.width, a.height);
  for (size_t i = 0; i < a.on.size(); ++i) out.on[i] = a.on[i] && !b.on[i];
  return out;
}

PixelMask placed(const PixelMask& mask, int left, int top, int width, int height) {
  PixelMask out(width, height);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const int tx = left + x, ty = top + y;
      if (mask.at(x, y) && tx >= 0 && ty >= 0 && tx < width && ty < height) out.set(tx, ty);
    }
  }
  return out;
}

MaskExtent extentOf(const PixelMask& mask) {
  int minX = mask.width, minY = mask.height, maxX = -1, maxY = -1;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (!mask.at(x, y)) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {};
  // Both ends belong to the set, hence the 1: columns 3 to 7 are 5 wide.
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace assetgen
