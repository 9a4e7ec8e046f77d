// The three outdoor levels: garden, beach and forest camp.

#include <cmath>

#include "tools/assetgen/scene_painting.h"

namespace assetgen {

void oldClutter(SceneContext& s, int level, const std::vector<Area>& areas);

void paintBeach(SceneContext& s) {
  cairo_t* cr = s.cr;
  sky(cr, 300, hex(0x4FB3F0), hex(0xC9EEFF));
  paintGlow(cr, 170, 90, 140, hex(0xFFF3A0, 1), hex(0xFFF3A0, 0));
  cloud(cr, 560, 80, 150, hex(0xFFFFFF, 0.95));
  cloud(cr, 860, 130, 110, hex(0xFFFFFF, 0.85));
  // Sea with bands of waves.
  cairo_rectangle(cr, 0, 260, 1024, 200);
  fillVertical(cr, 260, 460, hex(0x1E90C8), hex(0x5FD3E0));
  setColor(cr, hex(0xFFFFFF, 0.5));
  cairo_set_line_width(cr, 3);
  for (double y = 280; y < 450; y += 34) {
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= 1024; x += 16) cairo_line_to(cr, x, y + 4 * std::sin(x / 40 + y));
    cairo_stroke(cr);
  }
  // Sand with a wet edge.
  cairo_move_to(cr, 0, 440);
  cairo_curve_to(cr, 300, 410, 700, 470, 1024, 430);
  cairo_line_to(cr, 1024, 768);
  cairo_line_to(cr, 0, 768);
  cairo_close_path(cr);
  fillVertical(cr, 420, 768, hex(0xF7E3A8), hex(0xE8C277));
  setColor(cr, hex(0xC9A055, 0.5));
  for (int i = 0; i < 260; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, s.random.range(0, 1024), s.random.range(450, 768), s.random.range(1, 2.5), 0, 6.2832);
  }
  cairo_fill(cr);
  // A palm on the right and a striped towel.
  cairo_move_to(cr, 930, 600);
  cairo_curve_to(cr, 950, 450, 900, 300, 960, 180);
  cairo_line_to(cr, 980, 186);
  cairo_curve_to(cr, 930, 300, 980, 450, 960, 600);
  cairo_close_path(cr);
  fillVertical(cr, 180, 600, hex(0xB07A40), hex(0x7A4E2A));
  for (int i = 0; i < 6; ++i) {
    const double a = -2.8 + i * 0.55;
    cairo_move_to(cr, 968, 184);
    cairo_curve_to(cr, 968 + 90 * std::cos(a - 0.3), 184 + 90 * std::sin(a - 0.3), 968 + 150 * std::cos(a),
                   184 + 150 * std::sin(a) + 40, 968 + 170 * std::cos(a), 184 + 170 * std::sin(a) + 70);
    setColor(cr, hex(0x3E9E4A));
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 420, 560);
  cairo_rotate(cr, -0.12);
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, -150 + i * 50, -50, 50, 100);
    setColor(cr, i % 2 ? hex(0xFFFFFF) : hex(0xE8504D));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Most of the clutter lies on the ground; a little floats against the sky.
  oldClutter(s, 4, {{20, 20, 984, 240}, {20, 260, 984, 390}, {20, 260, 984, 390}, {20, 260, 984, 390}});
}

void paintForestCamp(SceneContext& s) {
  cairo_t* cr = s.cr;
  sky(cr, 380, hex(0xF7B267), hex(0xFDE3B0));
  hills(cr, 330, 90, hex(0x7E9F7A), s.random, 2);
  for (int i = 0; i < 9; ++i)
    pine(cr, 40 + i * 122 + s.random.range(-20, 20), 380, s.random.range(180, 260), hex(0x4F7F5A));
  cairo_rectangle(cr, 0, 370, 1024, 398);
  fillVertical(cr, 370, 768, hex(0xA8C77A), hex(0x6F9A4A));
  // A tent and a campfire ring.
  cairo_move_to(cr, 560, 520);
  cairo_line_to(cr, 700, 330);
  cairo_line_to(cr, 840, 520);
  cairo_close_path(cr);
  fillVertical(cr, 330, 520, hex(0xF08A3A), hex(0xB8561E), true);
  setColor(cr, hex(0x6A2A0A));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 700, 330);
  cairo_line_to(cr, 660, 520);
  cairo_line_to(cr, 740, 520);
  cairo_close_path(cr);
  setColor(cr, hex(0x5A2A0A));
  cairo_fill(cr);
  ellipse(cr, 320, 560, 90, 28);
  setColor(cr, hex(0x7A7068));
  cairo_fill(cr);
  ellipse(cr, 320, 556, 60, 16);
  setColor(cr, hex(0x3A2A1A));
  cairo_fill(cr);
  paintGlow(cr, 320, 530, 130, hex(0xFFD08A, 0.5), hex(0xFFD08A, 0));
  tree(cr, 90, 560, 340, hex(0x6A4024), hex(0x4E8A3A));
  pine(cr, 960, 600, 380, hex(0x3E6E4A));
  grassBlades(s, {0, 380, 1024, 280}, hex(0x557F38), 300);
  // Most of the clutter lies on the ground; a little floats against the sky.
  oldClutter(s, 7, {{20, 20, 984, 300}, {20, 320, 984, 330}, {20, 320, 984, 330}, {20, 320, 984, 330}});
}

const LevelDesign kBeach{.style = {}, .paint = paintBeach, .objects = {}};
const LevelDesign kForestCamp{.style = {}, .paint = paintForestCamp, .objects = {}};

}  // namespace assetgen
