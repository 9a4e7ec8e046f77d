#include "tools/assetgen/scenes/scene_broadleaf_trees.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {
namespace {

struct Clump {
  double x, y, r;
};

void clumpPath(cairo_t* cr, const std::vector<Clump>& clumps, double grow = 0) {
  cairo_new_path(cr);
  for (const Clump& c : clumps) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, c.r + grow, 0, 2 * std::numbers::pi);
  }
}

// The leaf mass of `clumps`: outlined once round the union (the stroke goes first and the fill covers its inner
// part), then, inside it, shade toward the bottom, lit clumps toward the top and short strokes of leaves.
void leafMass(cairo_t* cr, const std::vector<Clump>& clumps, double top, double bottom, Rgba leaf, Random& random) {
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  clumpPath(cr, clumps);
  setColor(cr, darker(leaf, 0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  clumpPath(cr, clumps);
  fillVertical(cr, top, bottom, lighter(leaf, 0.08), darker(leaf, 0.3), true);
  cairo_clip(cr);
  // Lit clumps on the upper left of each, darker hollows on the lower right, without outlines.
  for (const Clump& c : clumps) {
    ellipse(cr, c.x - c.r * 0.25, c.y - c.r * 0.3, c.r * 0.62, c.r * 0.5);
    setColor(cr, withAlpha(lighter(leaf, 0.22), 0.55));
    cairo_fill(cr);
    ellipse(cr, c.x + c.r * 0.35, c.y + c.r * 0.45, c.r * 0.5, c.r * 0.32);
    setColor(cr, withAlpha(darker(leaf, 0.35), 0.45));
    cairo_fill(cr);
  }
  // Leaves: small tilted strokes over the whole mass, lighter above and darker below.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.2);
  for (const Clump& c : clumps) {
    const int leaves = static_cast<int>(c.r * 0.9);
    for (int i = 0; i < leaves; ++i) {
      const double a = random.range(0, 2 * std::numbers::pi), d = c.r * std::sqrt(random.uniform());
      const double x = c.x + std::cos(a) * d, y = c.y + std::sin(a) * d, turn = random.range(-1.2, 1.2);
      cairo_move_to(cr, x - 3 * std::cos(turn), y - 3 * std::sin(turn));
      cairo_line_to(cr, x + 3 * std::cos(turn), y + 3 * std::sin(turn));
      const double depth = (y - top) / std::max(1.0, bottom - top);
      setColor(cr, withAlpha(depth < 0.5 ? lighter(leaf, 0.3) : darker(leaf, 0.4), 0.5));
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace

void broadleafTree(cairo_t* cr, double x, double groundY, double height, double crownWidth, Rgba leaf, Rgba bark,
                   Random& random) {
  const double crownTop = groundY - height, crownBottom = groundY - height * 0.45;
  const double trunk = std::max(8.0, crownWidth * 0.09);
  // The trunk: roots spread at the ground, narrowing up into two boughs that vanish in the crown.
  cairo_new_path(cr);
  cairo_move_to(cr, x - trunk * 1.9, groundY);
  cairo_curve_to(cr, x - trunk * 0.9, groundY - trunk * 0.3, x - trunk * 0.55, groundY - trunk, x - trunk * 0.5,
                 groundY - height * 0.25);
  cairo_curve_to(cr, x - trunk * 0.45, crownBottom + 10, x - trunk * 1.6, crownBottom - 10, x - crownWidth * 0.22,
                 crownBottom - height * 0.12);
  cairo_line_to(cr, x - crownWidth * 0.16, crownBottom - height * 0.16);
  cairo_curve_to(cr, x - trunk * 0.6, crownBottom - 6, x, crownBottom - 4, x + crownWidth * 0.18,
                 crownBottom - height * 0.17);
  cairo_line_to(cr, x + crownWidth * 0.22, crownBottom - height * 0.12);
  cairo_curve_to(cr, x + trunk * 1.4, crownBottom - 6, x + trunk * 0.5, crownBottom + 12, x + trunk * 0.5,
                 groundY - height * 0.25);
  cairo_curve_to(cr, x + trunk * 0.55, groundY - trunk, x + trunk * 0.9, groundY - trunk * 0.3, x + trunk * 2.1,
                 groundY);
  cairo_close_path(cr);
  cairo_pattern_t* shade = cairo_pattern_create_linear(x - trunk, 0, x + trunk, 0);
  cairo_pattern_add_color_stop_rgb(shade, 0, lighter(bark, 0.15).r, lighter(bark, 0.15).g, lighter(bark, 0.15).b);
  cairo_pattern_add_color_stop_rgb(shade, 1, darker(bark, 0.3).r, darker(bark, 0.3).g, darker(bark, 0.3).b);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  setColor(cr, darker(bark, 0.55));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Bark: furrows up the trunk.
  cairo_set_line_width(cr, 1.4);
  for (int i = 0; i < 5; ++i) {
    const double fx = x + trunk * random.range(-0.35, 0.35), y0 = groundY - random.range(2, trunk);
    cairo_move_to(cr, fx, y0);
    cairo_curve_to(cr, fx + random.range(-3, 3), y0 - height * 0.12, fx + random.range(-3, 3), y0 - height * 0.2, fx,
                   y0 - height * random.range(0.22, 0.32));
    setColor(cr, withAlpha(darker(bark, 0.5), 0.7));
    cairo_stroke(cr);
  }
  // The crown: clumps over an ellipse, rounder and fuller at the top.
  std::vector<Clump> clumps;
  const double cx = x, cy = (crownTop + crownBottom) / 2, rx = crownWidth / 2, ry = (crownBottom - crownTop) / 2;
  const int count = 9 + static_cast<int>(crownWidth / 14);
  for (int i = 0; i < count; ++i) {
    const double a = random.range(0, 2 * std::numbers::pi), d = std::sqrt(random.uniform()) * 0.72;
    const double r = random.range(0.26, 0.4) * std::min(rx, ry) * 1.4;
    clumps.push_back({cx + std::cos(a) * d * (rx - r * 0.4), cy + std::sin(a) * d * (ry - r * 0.4), r});
  }
  leafMass(cr, clumps, crownTop, crownBottom, leaf, random);
}

void hedge(cairo_t* cr, double x0, double x1, double topY, double groundY, Rgba leaf, Random& random) {
  std::vector<Clump> clumps;
  const double depth = groundY - topY;
  // The body, a band of clumps down to the ground, and a lumpy top of smaller ones along it.
  for (double x = x0; x < x1; x += depth * 0.5) {
    clumps.push_back({x + random.range(-6, 6), topY + depth * 0.62, depth * random.range(0.42, 0.5)});
    clumps.push_back({x + depth * 0.25 + random.range(-8, 8), topY + depth * random.range(0.18, 0.3),
                      depth * random.range(0.22, 0.3)});
  }
  cairo_save(cr);
  // The foot is straight, where the hedge meets the ground.
  cairo_rectangle(cr, x0 - depth, topY - depth, x1 - x0 + 2 * depth, groundY - topY + depth);
  cairo_clip(cr);
  leafMass(cr, clumps, topY, groundY, leaf, random);
  cairo_restore(cr);
}

}  // namespace assetgen
