#pragma once
// Words on buttons, titles and boards, in Liberation Sans Bold found through fontconfig.

#include <cairo.h>

#include <string>

#include "tools/assetgen/drawing/paint.h"

namespace assetgen {

struct TextStyle {
  double size = 32;  // font size in pixels
  Rgba top = hex(0xFFFFFF);
  Rgba bottom = hex(0xFFFFFF);  // the fill runs from top to bottom colour over the letters' height
  Rgba outline = hex(0x000000, 0);
  double outlineWidth = 0;  // pixels of outline outside the letters
  Rgba shadow = hex(0x000000, 0);
  double shadowOffset = 0;  // down and right
  double shadowBlur = 0;
};

// Draws `text` with its ink centred on (cx, cy). If it is wider than maxWidth the size shrinks to fit.
void drawCentredText(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style,
                     double maxWidth = 1e9);

// Width of the letters' ink at the given size.
double textWidth(cairo_t* cr, const std::string& text, double size);

}  // namespace assetgen
