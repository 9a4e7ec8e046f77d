// The four homely rooms: living room, kitchen, library and workshop.

#include "tools/assetgen/scene_painting.h"

namespace assetgen {

void oldClutter(SceneContext& s, int level, const std::vector<Area>& areas);

// The furniture stands on the floor, so the desk and lamp are painted after the planks and rug.
// The bookcases mirror each other about x = 512: 10 to 260 on the left, 764 to 1014 on the right.
void paintLibrary(SceneContext& s) {
  cairo_t* cr = s.cr;
  wallGradient(cr, 0, 520, hex(0xE8D2A8), hex(0xC9A874));
  bookcase(s, {10, 40, 250, 480}, hex(0x7A4A25), 5);
  bookcase(s, {764, 40, 250, 480}, hex(0x7A4A25), 5);
  window(cr, {420, 50, 190, 230}, hex(0xFFC98A), hex(0xFFE9C4), hex(0x6A3E1E), hex(0x8E2F3A));
  skirting(cr, 520, hex(0x6A3E1E));
  floorPlanks(cr, 520, hex(0xB5804A), hex(0x7A4A25), s.random);
  rug(cr, 512, 630, 420, 90, hex(0x2F5D8A), hex(0xE2C58A));
  // A reading desk with a lamp glow.
  table(cr, {330, 420, 360, 26}, 120, hex(0x8A5A2A));
  // Both stops share one colour and differ only in opacity, so the light fades out without
  // changing tint.
  paintGlow(cr, 420, 380, 200, hex(0xFFF2C0, 0.45), hex(0xFFF2C0, 0));
  lampStand(cr, 300, 610, 190, hex(0x2E7D4F));
  shelf(cr, 290, 320, 120, hex(0x7A4A25));
  shelf(cr, 620, 320, 120, hex(0x7A4A25));
  oldClutter(s, 5, {{20, 20, 984, 630}});
}

void paintWorkshop(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Plank walls and a pegboard.
  wallGradient(cr, 0, 520, hex(0xD8B483), hex(0xB88A56));
  setColor(cr, hex(0x8A5E30, 0.5));
  cairo_set_line_width(cr, 2);
  // The board joints form one path, stroked once after the loop: 19 lines, from x = 0 to x = 1008.
  for (double x = 0; x < 1024; x += 56) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 520);
  }
  cairo_stroke(cr);
  roundedRect(cr, 300, 40, 430, 250, 8);
  fillVertical(cr, 40, 290, hex(0xE9D2A6), hex(0xD6B886));
  setColor(cr, hex(0x8A6A40));
  for (double y = 56; y < 285; y += 22)
    for (double x = 316; x < 725; x += 22) {
      // Without a new sub-path, cairo_arc would join each hole to the one before it by a line, and
      // the single fill after the loops would paint slivers between them.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 2.5, 0, 6.2832);
    }
  cairo_fill(cr);
  window(cr, {60, 60, 160, 140}, hex(0x9ED8FF), hex(0xE0F4FF), hex(0x6A6A6A), hex(0x3D7AB8));
  shelf(cr, 790, 120, 200, hex(0x6A4A2A));
  shelf(cr, 790, 260, 200, hex(0x6A4A2A));
  floorTiles(cr, 520, 64, hex(0x9AA3AD), hex(0x8791A0));
  // Workbench.
  table(cr, {200, 380, 620, 36}, 140, hex(0x9A6A3A));
  cabinet(cr, {860, 400, 150, 200}, hex(0xC0392B), 1);
  // Drawn last so that the clutter lies over the bench, chest and shelves.
  oldClutter(s, 6, {{20, 20, 984, 630}});
}

const LevelDesign kLibrary{.style = {}, .paint = paintLibrary, .objects = {}};
const LevelDesign kWorkshop{.style = {}, .paint = paintWorkshop, .objects = {}};

}  // namespace assetgen
