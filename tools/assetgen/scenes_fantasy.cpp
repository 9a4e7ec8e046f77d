// The two far-away levels: a space station and a castle hall.

#include <cmath>

#include "tools/assetgen/scene_painting.h"

namespace assetgen {

// Declared by hand rather than through a header, so this signature must stay in step with the
// definition or the link fails.
void oldClutter(SceneContext& s, int level, const std::vector<Area>& areas);

// Paints from back to front: later steps cover earlier ones, so the wall comes first and the
// clutter last.
void paintCastleHall(SceneContext& s) {
  cairo_t* cr = s.cr;
  bricks(cr, {0, 0, 1024, 540}, 96, 48, hex(0xC9B89A), hex(0x8A7A62), s.random);
  // Tall arched windows with sunlight.
  for (double x : {190.0, 760.0}) {
    cairo_move_to(cr, x - 60, 360);
    cairo_line_to(cr, x - 60, 140);
    // With an end angle below the start, cairo adds a full turn, so the arc sweeps over the top
    // and peaks at 140 - 60 = 80, where the gradient begins.
    cairo_arc(cr, x, 140, 60, 3.1416, 0);
    cairo_line_to(cr, x + 60, 360);
    cairo_close_path(cr);
    fillVertical(cr, 80, 360, hex(0xBFE6FF), hex(0xFFF4D0), true);
    setColor(cr, hex(0x5A4A3A));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    paintGlow(cr, x, 300, 220, hex(0xFFF4C0, 0.35), hex(0xFFF4C0, 0));
  }
  // Red banners.
  for (double x : {420.0, 604.0}) {
    cairo_move_to(cr, x - 45, 40);
    cairo_line_to(cr, x + 45, 40);
    cairo_line_to(cr, x + 45, 300);
    // The middle of the hem sits 30 higher than its corners, cutting a V into the banner.
    cairo_line_to(cr, x, 270);
    cairo_line_to(cr, x - 45, 300);
    cairo_close_path(cr);
    fillVertical(cr, 40, 300, hex(0xD0383A), hex(0x8A1A22), true);
    setColor(cr, hex(0xE8C060));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // Stone floor and a long carpet.
  floorTiles(cr, 540, 80, hex(0xB8AA90), hex(0xA89A80));
  // Widens from 164 at the wall to 376 at the bottom, centred on 512, as if running towards the
  // viewer.
  cairo_move_to(cr, 430, 540);
  cairo_line_to(cr, 594, 540);
  cairo_line_to(cr, 700, 768);
  cairo_line_to(cr, 324, 768);
  cairo_close_path(cr);
  fillVertical(cr, 540, 768, hex(0xC0303A), hex(0x8A1A22));
  table(cr, {250, 470, 520, 30}, 90, hex(0x8A5A2A));
  for (double x : {60.0, 964.0}) {
    roundedRect(cr, x - 10, 300, 20, 60, 4);
    setColor(cr, hex(0x4A3A2A));
    cairo_fill(cr);
    paintGlow(cr, x, 280, 60, hex(0xFFC060, 0.8), hex(0xFFC060, 0));
  }
  oldClutter(s, 9, {{20, 20, 984, 630}});
}

const LevelDesign kCastleHall{.style = {}, .paint = paintCastleHall, .objects = {}};

}  // namespace assetgen
