#pragma once
// The little pictures on buttons, drawn with paths in one colour.

#include <cairo.h>

#include "tools/assetgen/drawing/paint.h"

namespace assetgen {

enum class Icon {
  None,
  Play,
  Home,
  Restart,
  ArrowRight,
  ArrowLeft,
  Gear,
  Pause,
  SoundOn,
  SoundOff,
  Check,
  Cross,
  Grid
};

// Draws the icon filling a size x size square centred on (cx, cy), in `fill`, ringed by `outlineWidth` pixels
// of `outline` (none when the width is 0).
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgba fill, Rgba outline = {},
              double outlineWidth = 0);

// Paints `mask`'s shape in `colour`, grown outwards by `width` pixels, at (x, y): an outline drawn behind a picture.
void paintGrownMask(cairo_t* cr, cairo_surface_t* mask, double x, double y, double width, Rgba colour);

}  // namespace assetgen
