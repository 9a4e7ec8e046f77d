// The three outdoor levels: garden, beach and forest camp.

#include <cmath>

#include "tools/assetgen/scene_painting.h"

namespace assetgen {

void oldClutter(SceneContext& s, int level, const std::vector<Area>& areas);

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

const LevelDesign kForestCamp{.style = {}, .paint = paintForestCamp, .objects = {}};

}  // namespace assetgen
