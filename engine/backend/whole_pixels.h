#pragma once
// Pictures shown one texel to a pixel land on whole pixels. The game lays pictures out at positions of its design
// (a level's thumbnail at x 171.6), where any renderer would sample the picture between its texels and soften it;
// an upright quad that shows its picture one texel to a pixel is moved instead, by under half a pixel to the
// nearest whole one, so that its pixels are the picture's own. Every desktop drawing role does the same.

#include <cmath>
#include <optional>

#include "engine/drawing_backend.h"
#include "engine/geometry.h"

namespace engine {

// The move for a quad that shows its picture one texel to a pixel, upright: its corners in window pixels (origin
// top-left, y down) and as the engine gave them (for their texture coordinates), in the engine's order
// (bottom-left, bottom-right, top-right, top-left), of a picture `width` x `height` texels. Nothing for a quad
// that is turned, flipped or scaled.
inline std::optional<Vec2> wholePixelMove(const Vec2 (&pixels)[4], const Vertex* corners, int width, int height) {
  const bool upright = pixels[0].y == pixels[1].y && pixels[2].y == pixels[3].y && pixels[0].x == pixels[3].x &&
                       pixels[1].x == pixels[2].x && pixels[0].x < pixels[1].x && pixels[3].y < pixels[0].y;
  if (!upright) return std::nullopt;
  const float texelsWide = (corners[1].u - corners[0].u) * static_cast<float>(width);
  const float texelsHigh = (corners[0].v - corners[3].v) * static_cast<float>(height);
  if (std::fabs(pixels[1].x - pixels[0].x - texelsWide) > 0.01f ||
      std::fabs(pixels[0].y - pixels[3].y - texelsHigh) > 0.01f)
    return std::nullopt;
  return Vec2{std::floor(pixels[3].x + 0.5f) - pixels[3].x, std::floor(pixels[3].y + 0.5f) - pixels[3].y};
}

}  // namespace engine
