/*
 * Takes the minimum and maximum over all four transformed corners, since rotation or a negative
 * scale can make any of them the outermost.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Rect transformedBox(const Affine& t, Size size) {
  const Vec2 corners[4] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({0, size.height}),
                           t.apply({size.width, size.height})};
  // Starting from a corner, not from zeros, keeps the origin from stretching the box.
  Rect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vec2& c : corners) {
    box.minX = std::min(box.minX, c.x);
    box.minY = std::min(box.minY, c.y);
    box.maxX = std::max(box.maxX, c.x);
    box.maxY = std::max(box.maxY, c.y);
  }
  return box;
}

}  // namespace engine
