/*
 * Computes the frame's place in the window once, in fit, and converts points both ways from that
 * scale and those offsets. A scale of 0 marks a box with nothing to show, which the conversions
 * from pixels check before using it.
 */
#include "engine/backend/letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::fit(Size frame, int pixelWidth, int pixelHeight) {
  Letterbox box;
  box.frame = frame;
  if (frame.width <= 0 || frame.height <= 0 || pixelWidth <= 0 || pixelHeight <= 0) {
    box.scale = 0;
    return box;
  }
  // The tighter side decides: a 480 x 320 frame in 1000 x 640 pixels gets min(2.08, 2) = 2,
  // leaving bars of 20 pixels left and right.
  box.scale = std::min(static_cast<float>(pixelWidth) / frame.width, static_cast<float>(pixelHeight) / frame.height);
  box.offsetX = (static_cast<float>(pixelWidth) - frame.width * box.scale) * 0.5f;
  box.offsetY = (static_cast<float>(pixelHeight) - frame.height * box.scale) * 0.5f;
  return box;
}

Vec2 Letterbox::toPixel(Vec2 windowPoint) const {
  // Subtracting from the height turns y up into y down.
  return {offsetX + windowPoint.x * scale, offsetY + (frame.height - windowPoint.y) * scale};
}

Vec2 Letterbox::toView(Vec2 pixel) const {
  // Avoids dividing by zero.
  if (scale <= 0) return {};
  return {std::clamp((pixel.x - offsetX) / scale, 0.0f, frame.width),
          std::clamp((pixel.y - offsetY) / scale, 0.0f, frame.height)};
}

bool Letterbox::onFrame(Vec2 pixel) const {
  if (scale <= 0) return false;
  return pixel.x >= offsetX - 0.5f && pixel.x <= offsetX + frame.width * scale + 0.5f && pixel.y >= offsetY - 0.5f &&
         pixel.y <= offsetY + frame.height * scale + 0.5f;
}

}  // namespace engine
