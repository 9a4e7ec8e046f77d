#pragma once
// How the game's frame (its size in points, fixed when the game started) sits in a window of any pixel size:
// scaled uniformly to fit and centred, with black bars on the sides that are left over.

#include "engine/geometry.h"

namespace engine {

struct Letterbox {
  float scale = 1;    // window pixels per frame point
  float offsetX = 0;  // pixels from the window's left edge to the frame's
  float offsetY = 0;  // pixels from the window's top edge to the frame's
  Size frame;         // the frame in points

  // The largest centred fit of `frame` into an output of `pixelWidth` x `pixelHeight`; scale 0 when either is empty.
  static Letterbox fit(Size frame, int pixelWidth, int pixelHeight);

  // A window point of the game (origin bottom-left, y up) to an output pixel (origin top-left, y down).
  Vec2 toPixel(Vec2 windowPoint) const;
  // True when an output pixel lies on the frame rather than on a bar (within half a pixel of its edge, so that the
  // outermost row of a window the frame fills exactly is on it). A touch that begins on a bar is not the game's.
  bool onFrame(Vec2 pixel) const;
  // An output pixel to the game's view coordinates (points from the frame's top-left, y down); points on the
  // bars are clamped to the frame's edge.
  Vec2 toView(Vec2 pixel) const;
};

}  // namespace engine
