/*
 * Draws small pictograms from paths and places them, with an optional even outline, on a caller's
 * picture. The shape routines work in a 100-unit box around the origin and use whatever source
 * colour is set. drawIcon scales that box onto a temporary surface, lets drawUnitIcon pick the
 * shape, stamps the result as a mask to make the outline and then paints the icon over it. The
 * routines change line, fill or transform settings freely, because the temporary context is
 * dropped after a single icon.
 */
#include "tools/assetgen/ui/icons.h"
#include "tools/assetgen/maths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

double rad(double degrees) { return degrees * kPi / 180; }

// Each icon is drawn in a 100 x 100 box centred on the origin, y down, with the current source.
void gear(cairo_t* cr) {
  const int teeth = 8;
  cairo_new_sub_path(cr);
  for (int i = 0; i < teeth; ++i) {
    // Each tooth covers 45 degrees around its middle angle a. For the first, the inner circle runs
    // from -22.5 to -12.4 degrees, the tip at radius 45 from -8.6 to 8.6, and the inner circle
    // again from 12.4 to 22.5, where the next tooth begins.
    const double a = i * 2 * kPi / teeth;
    const double half = kPi / teeth;
    cairo_arc(cr, 0, 0, 33, a - half, a - half * 0.55);
    cairo_line_to(cr, 45 * std::cos(a - half * 0.38), 45 * std::sin(a - half * 0.38));
    cairo_line_to(cr, 45 * std::cos(a + half * 0.38), 45 * std::sin(a + half * 0.38));
    cairo_arc(cr, 0, 0, 33, a + half * 0.55, a + half);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hole runs the opposite way to the outline, so the winding counts cancel and the middle
  // stays empty. Drawn in the same direction it would be filled.
  cairo_arc_negative(cr, 0, 0, 14, 2 * kPi, 0);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void home(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, -44, -2);
  cairo_line_to(cr, 0, -40);
  cairo_line_to(cr, 44, -2);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 24, -36, 10, 22);  // chimney
  cairo_fill(cr);
  // Under the even-odd rule the door, lying inside the wall rectangle, becomes a hole. Both
  // rectangles wind the same way, so the winding rule would fill it; that rule is put back
  // afterwards.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, -30, -6, 60, 42);
  cairo_rectangle(cr, -9, 12, 18, 24);  // door
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The direction is 1 for right or -1 for left and simply mirrors every x.
void arrow(cairo_t* cr, double direction) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, -34 * direction, -13);
  cairo_line_to(cr, 2 * direction, -13);
  cairo_line_to(cr, 2 * direction, -36);
  cairo_line_to(cr, 38 * direction, 0);
  cairo_line_to(cr, 2 * direction, 36);
  cairo_line_to(cr, 2 * direction, 13);
  cairo_line_to(cr, -34 * direction, 13);
  cairo_close_path(cr);
  // Stroking the outline before filling it rounds the corners and grows the shape by half the line
  // width, here 2.5 units.
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void restart(cairo_t* cr) {
  cairo_set_line_width(cr, 13);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Sweeps 275 degrees clockwise on screen, leaving an 85 degree gap at the upper left.
  cairo_arc(cr, 0, 2, 30, rad(-60), rad(215));
  cairo_stroke(cr);
  // Arrow head at the start of the arc, pointing along it (clockwise, towards the top).
  const double a = rad(-60);
  const double hx = 30 * std::cos(a), hy = 2 + 30 * std::sin(a);
  cairo_move_to(cr, hx + 22, hy - 12);
  cairo_line_to(cr, hx + 6, hy + 22);
  cairo_line_to(cr, hx - 18, hy - 8);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void speaker(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, -42, -14);
  cairo_line_to(cr, -24, -14);
  cairo_line_to(cr, 0, -36);
  cairo_line_to(cr, 0, 36);
  cairo_line_to(cr, -24, 14);
  cairo_line_to(cr, -42, 14);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void soundOn(cairo_t* cr) {
  // Shifting left makes room for the waves on the right. The shift is not undone, so the context
  // must not be reused for another icon.
  cairo_translate(cr, -6, 0);
  speaker(cr);
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double r : {16.0, 32.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 6, 0, r, rad(-48), rad(48));
    cairo_stroke(cr);
  }
}

// The half size reaches to the ends of the line, and the round caps add half the width. The plain
// cross icon, with 28 and 16, therefore extends 36 units from its centre.
void cross(cairo_t* cr, double cx, double cy, double half, double width) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - half, cy - half);
  cairo_line_to(cr, cx + half, cy + half);
  cairo_move_to(cr, cx + half, cy - half);
  cairo_line_to(cr, cx - half, cy + half);
  cairo_stroke(cr);
}

void soundOff(cairo_t* cr) {
  cairo_translate(cr, -8, 0);
  speaker(cr);
  cross(cr, 28, 0, 13, 9);
}

void play(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, -24, -34);
  cairo_line_to(cr, 36, 0);
  cairo_line_to(cr, -24, 34);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void pause(cairo_t* cr) {
  roundedRect(cr, -30, -34, 21, 68, 6);
  roundedRect(cr, 9, -34, 21, 68, 6);
  cairo_fill(cr);
}

void check(cairo_t* cr) {
  cairo_set_line_width(cr, 16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, -32, 2);
  cairo_line_to(cr, -10, 26);
  cairo_line_to(cr, 34, -26);
  cairo_stroke(cr);
}

void grid(cairo_t* cr) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) roundedRect(cr, -38 + col * 27, -38 + row * 27, 22, 22, 5);
  cairo_fill(cr);
}

// There is no default case: an icon added to the enum draws nothing until it gets a case here.
void drawUnitIcon(cairo_t* cr, Icon icon) {
  switch (icon) {
    case Icon::None:
      break;
    case Icon::Play:
      play(cr);
      break;
    case Icon::Home:
      home(cr);
      break;
    case Icon::Restart:
      restart(cr);
      break;
    case Icon::ArrowRight:
      arrow(cr, 1);
      break;
    case Icon::ArrowLeft:
      arrow(cr, -1);
      break;
    case Icon::Gear:
      gear(cr);
      break;
    case Icon::Pause:
      pause(cr);
      break;
    case Icon::SoundOn:
      soundOn(cr);
      break;
    case Icon::SoundOff:
      soundOff(cr);
      break;
    case Icon::Check:
      check(cr);
      break;
    case Icon::Cross:
      cross(cr, 0, 0, 28, 16);
      break;
    case Icon::Grid:
      grid(cr);
      break;
  }
}

}  // namespace

void paintGrownMask(cairo_t* cr, cairo_surface_t* mask, double x, double y, double width, Rgba colour) {
  if (width <= 0) return;
  setColor(cr, colour);
  // Stamping the shape around a circle grows it evenly; enough stamps that no gaps show at this width.
  const int steps = std::max(12, static_cast<int>(width * 6));
  for (int i = 0; i < steps; ++i) {
    const double a = i * 2 * kPi / steps;
    cairo_mask_surface(cr, mask, x + width * std::cos(a), y + width * std::sin(a));
  }
  // The ring of stamps can leave the middle of details smaller than the width hollow, so one more
  // goes at the centre.
  cairo_mask_surface(cr, mask, x, y);
}

void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgba fill, Rgba outline, double outlineWidth) {
  if (icon == Icon::None) return;
  // The extra pixels leave space around the shape for strokes and soft edges. A size of 43.68 with
  // an outline of 3.12 gives a margin of 6 and a box of 44 + 12 = 56.
  const int margin = static_cast<int>(std::ceil(outlineWidth)) + 2;
  const int box = static_cast<int>(std::ceil(size)) + 2 * margin;
  cairo_surface_t* shape = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box, box);
  cairo_t* s = cairo_create(shape);
  cairo_translate(s, box / 2.0, box / 2.0);
  cairo_scale(s, size / 100, size / 100);
  // The shape is drawn opaque so that the mask is solid. The fill's own alpha is applied once,
  // when the finished icon is painted.
  setColor(s, withAlpha(fill, 1));
  drawUnitIcon(s, icon);
  cairo_destroy(s);

  const double x = cx - box / 2.0, y = cy - box / 2.0;
  cairo_save(cr);
  paintGrownMask(cr, shape, x, y, outlineWidth, outline);
  cairo_set_source_surface(cr, shape, x, y);
  cairo_paint_with_alpha(cr, fill.a);
  cairo_restore(cr);
  cairo_surface_destroy(shape);
}

}  // namespace assetgen
