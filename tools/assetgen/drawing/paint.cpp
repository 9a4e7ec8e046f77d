/*
 * Drawing helpers over cairo: colour blending, path builders, gradient fills, a blur, and the
 * shadow and twinkle built from them. The path builders only add a closed subpath, so the caller
 * fills or strokes it afterwards. The painting helpers leave their colour or gradient as the
 * context's source, except the shadow, which restores the context's state.
 */
#include "tools/assetgen/drawing/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

// Alpha is blended like the colours, and t is not clamped, so values outside 0 to 1 run past the
// end colours.
Rgba mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void setColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Capping the radius keeps opposite corners from overlapping: a 40 by 10 box asked for radius 8
  // gets 5. Cairo joins the four arcs with the straight sides.
  const double r = std::min({radius, w / 2, h / 2});
  const double pi = std::numbers::pi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaling a unit circle gives the ellipse. The path survives the restore while the scale does
  // not, so a later stroke has an even width. Neither radius may be zero, as cairo rejects a
  // matrix that cannot be inverted.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    // Starts at the top and alternates outer and inner corners; 5 points give 10 corners, 36
    // degrees apart.
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, bool preserve) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, gradient);
  if (preserve) {
    cairo_fill_preserve(cr);
  } else {
    cairo_fill(cr);
  }
  cairo_pattern_destroy(gradient);
}

void paintGlow(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer) {
  cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(gradient, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, gradient);
  // Drops any path the caller had pending, which would otherwise be filled with the glow.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

namespace {

// One horizontal then one vertical running-sum box pass over one channel.
void boxPass(std::vector<float>& v, int width, int height, int radius) {
  // Results go to a separate line because the running sum still needs the unblurred values behind
  // it. Beyond the ends the edge pixel repeats. With radius 1, the row 0 0 9 0 0 becomes 0 3 3 3
  // 0.
  std::vector<float> line(static_cast<size_t>(std::max(width, height)));
  const float norm = 1.0f / (2 * radius + 1);
  for (int y = 0; y < height; ++y) {
    float sum = 0;
    float* row = &v[static_cast<size_t>(y) * width];
    for (int i = -radius; i <= radius; ++i) sum += row[std::clamp(i, 0, width - 1)];
    for (int x = 0; x < width; ++x) {
      line[x] = sum * norm;
      sum += row[std::min(x + radius + 1, width - 1)] - row[std::max(x - radius, 0)];
    }
    std::copy(line.begin(), line.begin() + width, row);
  }
  for (int x = 0; x < width; ++x) {
    float sum = 0;
    auto at = [&](int y) -> float& { return v[static_cast<size_t>(std::clamp(y, 0, height - 1)) * width + x]; };
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int y = 0; y < height; ++y) {
      line[y] = sum * norm;
      sum += at(y + radius + 1) - at(y - radius);
    }
    for (int y = 0; y < height; ++y) v[static_cast<size_t>(y) * width + x] = line[y];
  }
}

}  // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
  if (radius <= 0) return;
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const bool argb = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
  // ARGB32 has four bytes per pixel; any other format is handled as one, which suits A8 masks.
  const int channels = argb ? 4 : 1;
  const int passRadius = std::max(1, radius / 2);
  std::vector<float> plane(static_cast<size_t>(width) * height);
  for (int c = 0; c < channels; ++c) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) plane[static_cast<size_t>(y) * width + x] = data[y * stride + x * channels + c];
    // Three box passes come close to a Gaussian. Radius 12 gives passes of radius 6, spreading a
    // pixel up to 18 away.
    for (int pass = 0; pass < 3; ++pass) boxPass(plane, width, height, passRadius);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        data[y * stride + x * channels + c] =
            static_cast<unsigned char>(std::clamp(plane[static_cast<size_t>(y) * width + x] + 0.5f, 0.0f, 255.0f));
  }
  cairo_surface_mark_dirty(surface);
}

void paintShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur,
                 Rgba colour) {
  cairo_surface_t* target = cairo_get_target(cr);
  const int width = cairo_image_surface_get_width(target);
  const int height = cairo_image_surface_get_height(target);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* m = cairo_create(mask);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  // The mask matches the target's size and takes the caller's matrix, so the shape lands on the
  // same pixels. The shape must paint, not just add a path, and only its opacity counts.
  cairo_set_matrix(m, &matrix);
  cairo_set_source_rgba(m, 0, 0, 0, 1);
  shape(m);
  cairo_destroy(m);
  blurSurface(mask, static_cast<int>(std::lround(blur)));
  cairo_save(cr);
  // The mask is already in pixels, so the matrix is reset; dx and dy are therefore pixels too,
  // unaffected by the caller's scale or rotation.
  cairo_identity_matrix(cr);
  setColor(cr, colour);
  cairo_mask_surface(cr, mask, dx, dy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

void drawTwinkle(cairo_t* cr, double cx, double cy, double size, Rgba colour) {
  paintGlow(cr, cx, cy, size * 0.9, withAlpha(colour, colour.a * 0.45), withAlpha(colour, 0));
  const double r = size / 2, w = size * 0.09;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  // Both control points coincide near the centre, pulling the sides inward into thin rays. At size
  // 100 the tips lie 50 from the centre, the control points 9 along each axis, and the glow
  // reaches 90.
  cairo_curve_to(cr, cx + w, cy - w, cx + w, cy - w, cx + r, cy);
  cairo_curve_to(cr, cx + w, cy + w, cx + w, cy + w, cx, cy + r);
  cairo_curve_to(cr, cx - w, cy + w, cx - w, cy + w, cx - r, cy);
  cairo_curve_to(cr, cx - w, cy - w, cx - w, cy - w, cx, cy - r);
  cairo_close_path(cr);
  setColor(cr, lighter(colour, 0.6));
  cairo_fill(cr);
}

}  // namespace assetgen
