#pragma once
// Small pictures for the findability measure's tests: flat fields, shapes painted with cairo, and the same as
// L*a*b* images and masks.

#include <cairo.h>

#include <functional>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/lab_image.h"
#include "tools/assetgen/paint.h"
#include "tools/assetgen/pixel_mask.h"

namespace measure_test {

// A transparent width x height picture with `draw` painted on it.
inline assetgen::Canvas picture(int width, int height, const std::function<void(cairo_t*)>& draw) {
  assetgen::Canvas canvas(width, height);
  draw(canvas.cr());
  cairo_surface_flush(canvas.surface());
  return canvas;
}

inline void fillRect(cairo_t* cr, double x, double y, double w, double h, assetgen::Rgba colour) {
  cairo_rectangle(cr, x, y, w, h);
  assetgen::setColor(cr, colour);
  cairo_fill(cr);
}

inline assetgen::LabImage field(int width, int height, assetgen::Rgba colour) {
  return assetgen::labImageOf(picture(width, height, [&](cairo_t* cr) {
                                assetgen::setColor(cr, colour);
                                cairo_paint(cr);
                              }).surface());
}

// The pixels of [left, left + w) x [top, top + h).
inline assetgen::PixelMask rectMask(int width, int height, int left, int top, int w, int h) {
  assetgen::PixelMask mask(width, height);
  for (int y = top; y < top + h; ++y) {
    for (int x = left; x < left + w; ++x) mask.set(x, y);
  }
  return mask;
}

}  // namespace measure_test
