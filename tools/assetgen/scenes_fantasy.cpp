// The two far-away levels: a space station and a castle hall.

#include <cmath>

#include "tools/assetgen/scene_painting.h"

namespace assetgen {

void oldClutter(SceneContext& s, int level, const std::vector<Area>& areas);

void paintSpaceStation(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Light metal panels, so that the objects read well; space shows through the portholes.
  wallGradient(cr, 0, 768, hex(0xDCE4F0), hex(0xAAB6C8));
  setColor(cr, hex(0x8894A8, 0.6));
  cairo_set_line_width(cr, 2);
  for (double x = 0; x < 1024; x += 128) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 768);
  }
  for (double y = 0; y < 768; y += 160) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 1024, y);
  }
  cairo_stroke(cr);
  setColor(cr, hex(0x6A7488));
  for (double x = 8; x < 1024; x += 128)
    for (double y = 8; y < 768; y += 160)
      for (double dx : {0.0, 112.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + dx, y, 2.5, 0, 6.2832);
      }
  cairo_fill(cr);
  for (double cx : {250.0, 520.0, 790.0}) {
    const double cy = 150;
    ellipse(cr, cx, cy, 92, 92);
    fillVertical(cr, cy - 92, cy + 92, hex(0xE8EEF6), hex(0x7A869A), true);
    setColor(cr, hex(0x4A5468));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, cx, cy, 74, 74);
    fillVertical(cr, cy - 74, cy + 74, hex(0x0B1030), hex(0x2A1A5A));
    cairo_save(cr);
    ellipse(cr, cx, cy, 74, 74);
    cairo_clip(cr);
    setColor(cr, hex(0xFFFFFF, 0.9));
    for (int i = 0; i < 30; ++i) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + s.random.range(-74, 74), cy + s.random.range(-74, 74), s.random.range(0.6, 2), 0, 6.2832);
    }
    cairo_fill(cr);
    if (cx == 520.0) {
      ellipse(cr, cx + 30, cy + 40, 50, 50);
      fillVertical(cr, cy - 10, cy + 90, hex(0x5FB4FF), hex(0x2A6A3A));
    }
    cairo_restore(cr);
  }
  // Consoles with glowing buttons along the floor.
  for (double x : {40.0, 380.0, 720.0}) {
    roundedRect(cr, x, 420, 270, 200, 14);
    fillVertical(cr, 420, 620, hex(0xF2F5FA), hex(0x9AA6B8), true);
    setColor(cr, hex(0x5A6478));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, x + 20, 440, 230, 60, 8);
    setColor(cr, hex(0x16324A));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
      const Rgba lights[] = {hex(0xFF5A5A), hex(0x5AFF8A), hex(0xFFD35A), hex(0x5AC8FF)};
      ellipse(cr, x + 40 + i * 27, 530, 7, 7);
      setColor(cr, lights[(i + static_cast<int>(x)) % 4]);
      cairo_fill(cr);
    }
  }
  oldClutter(s, 8, {{20, 20, 984, 630}});
}

void paintCastleHall(SceneContext& s) {
  cairo_t* cr = s.cr;
  bricks(cr, {0, 0, 1024, 540}, 96, 48, hex(0xC9B89A), hex(0x8A7A62), s.random);
  // Tall arched windows with sunlight.
  for (double x : {190.0, 760.0}) {
    cairo_move_to(cr, x - 60, 360);
    cairo_line_to(cr, x - 60, 140);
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

const LevelDesign kSpaceStation{.style = {}, .paint = paintSpaceStation, .objects = {}};
const LevelDesign kCastleHall{.style = {}, .paint = paintCastleHall, .objects = {}};

}  // namespace assetgen
