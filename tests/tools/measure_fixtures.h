#pragma once
// Small pictures for the findability measure's tests: flat fields, shapes painted with cairo, and the same as
// L*a*b* images and masks.

#include <cairo.h>

#include <functional>

#include "tools/assetgen/drawing/canvas.h"
#include "tools/assetgen/measure/lab_image.h"
#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/measure/pixel_mask.h"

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

// A key-like thing about `size` across, turned by `degrees`: a gold ring with a dark hole and a bar with two teeth.
inline void drawKey(cairo_t* cr, double cx, double cy, double size, double degrees) {
  constexpr double kPi = 3.14159265358979323846;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * kPi / 180);
  cairo_scale(cr, size / 40, size / 40);
  assetgen::ellipse(cr, -10, 0, 10, 10);
  assetgen::setColor(cr, assetgen::hex(0xE0B030));
  cairo_fill(cr);
  assetgen::ellipse(cr, -10, 0, 4, 4);
  assetgen::setColor(cr, assetgen::hex(0x503010));
  cairo_fill(cr);
  fillRect(cr, -1, -3, 21, 6, assetgen::hex(0xC89020));
  fillRect(cr, 12, 3, 3, 6, assetgen::hex(0xC89020));
  fillRect(cr, 17, 3, 3, 8, assetgen::hex(0x8A5A10));
  cairo_restore(cr);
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
