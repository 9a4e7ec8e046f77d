#pragma once
// Colours, shapes and gradients shared by all the painters.

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace assetgen {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB, with an opacity.
constexpr Rgba hex(std::uint32_t rgb, double alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}
// From a towards b by t (0 to 1), opacity included.
Rgba mix(Rgba a, Rgba b, double t);
inline Rgba lighter(Rgba c, double t) { return mix(c, Rgba{1, 1, 1, c.a}, t); }
inline Rgba darker(Rgba c, double t) { return mix(c, Rgba{0, 0, 0, c.a}, t); }
inline Rgba withAlpha(Rgba c, double alpha) { return {c.r, c.g, c.b, alpha}; }

void setColor(cairo_t* cr, Rgba c);

// Paths; they start a new sub-path and leave it for the caller to fill or stroke.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star of `points` tips, first tip straight up.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

// Fills the current path with a top-to-bottom gradient from y0 to y1 (keeps the path if `preserve`).
void fillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, bool preserve = false);
// A radial glow: `inner` at the centre fading to `outer` at radius.
void paintGlow(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer);

// A soft shadow of whatever `shape` fills, blurred by about `blur` pixels and moved by (dx, dy). It is painted
// onto cr now, so draw it before the shape itself. `shape` draws in cr's current user space.
void paintShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur,
                 Rgba colour);

// Blurs an A8 or ARGB32 image surface in place (three box passes, close to a Gaussian).
void blurSurface(cairo_surface_t* surface, int radius);

// A four-pointed twinkle with a soft halo.
void drawTwinkle(cairo_t* cr, double cx, double cy, double size, Rgba colour);

}  // namespace assetgen
