// Level 6, the workshop: a pegboard of hanging tools, shelves of jars, lamps and red tins, a cluttered workbench,
// a ladder among planks and brooms, a tool chest with an open drawer, and wood stacked in the corner.

#include "tools/assetgen/scene_painting.h"

namespace assetgen {
namespace {

const std::vector<const char*> kHangingTools = {"\u26CF",     "\U0001FA93", "\U0001F6E0", "\u2692",
                                                "\U0001F5DC", "\U0001FA9D", "\u26D3",     "\U0001F9F9"};
const std::vector<const char*> kMetalBits = {"\u2699",     "\U0001F517", "\U0001F4CE", "\U0001F9F7",
                                             "\U0001FA9D", "\u26D3",     "\U0001F5DD"};

void plank(cairo_t* cr, double x, double y, double w, double h, double degrees, Rgba wood) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, degrees * 3.14159265 / 180);
  cairo_rectangle(cr, -w / 2, -h / 2, w, h);
  fillVertical(cr, -h / 2, h / 2, lighter(wood, 0.15), darker(wood, 0.15), true);
  setColor(cr, darker(wood, 0.5));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  setColor(cr, withAlpha(darker(wood, 0.4), 0.6));
  cairo_set_line_width(cr, 1);
  for (double t = -0.3; t <= 0.3; t += 0.3) {
    cairo_move_to(cr, -w / 2 + 4, h * t);
    cairo_line_to(cr, w / 2 - 4, h * t + 2);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paintRoom(SceneContext& s) {
  cairo_t* cr = s.cr;
  wallGradient(cr, 0, 580, hex(0xB89468), hex(0x9A7448));
  setColor(cr, hex(0x6A4A2A, 0.55));
  cairo_set_line_width(cr, 2);
  for (double x = 0; x < 1024; x += 42) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 580);
  }
  cairo_stroke(cr);
  floorTiles(cr, 580, 64, hex(0x8A8A84), hex(0x7A7A74));
  // Sawdust and shavings.
  setColor(cr, hex(0xD8B880, 0.7));
  for (int i = 0; i < 120; ++i) {
    ellipse(cr, s.random.range(0, 1024), s.random.range(590, 768), s.random.range(2, 6), s.random.range(1, 3));
    cairo_fill(cr);
  }
  window(cr, {430, 40, 150, 120}, hex(0x9ED0EA), hex(0xDDEFF7), hex(0x6A6A6A), hex(0x4A6A8A));
}

void paintPegboard(SceneContext& s) {
  cairo_t* cr = s.cr;
  roundedRect(cr, 6, 24, 384, 250, 6);
  fillVertical(cr, 24, 274, hex(0xD8B888), hex(0xC0A070), true);
  setColor(cr, hex(0x6A4A2A));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  setColor(cr, hex(0x6A5030));
  for (double y = 38; y < 270; y += 18)
    for (double x = 20; x < 386; x += 18) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 2.2, 0, 6.2832);
    }
  cairo_fill(cr);
  // Tools hanging all over it, and saws and hammers of other colours.
  heap(s, {20, 40, 360, 220}, kHangingTools, 34, 34, 70, 60, 0);
  heap(s, {20, 40, 360, 220}, {"\U0001F9E4", "\U0001FAA2", "\U0001F9F7", "\U0001F4CE", "\u2699"}, 12, 24, 44, 90, 0);
  variants(s, {20, 140, 120, 100}, "\U0001FA9A", 2, 44, 60, 40);
  variants(s, {180, 60, 180, 80}, "\U0001F528", 2, 40, 54, 50);
  prop(s, "\u2702", 150, 220, 40, turned(30));
  prop(s, "\U0001F4CF", 350, 200, 50, hued(180, 70));
}

void paintLeftShelf(SceneContext& s) {
  shelf(s.cr, 150, 330, 250, hex(0x6A4A2A));
  // Red tins and things round the magnet.
  shelfRow(s, 160, 396, 330, {"\U0001F9EF", "\U0001F96B", "\U0001F6E2", "\U0001F96B", "\U0001FAA3", "\U0001F3A8"}, 30,
           56, 0, 0);
  standing(s, "\U0001F9F2", 360, 330, 34, hued(180));
}

void paintMiddleWall(SceneContext& s) {
  shelf(s.cr, 410, 230, 270, hex(0x6A4A2A));
  shelfRow(s, 414, 676, 230, {"\U0001F3A8", "\U0001FAD9", "\U0001F96B", "\U0001F9F4", "\U0001F6E2", "\U0001FAA3"}, 34,
           60, 0, 50);
  heap(s, {420, 250, 260, 150}, {"\U0001FAA2", "\u26D3", "\U0001F9E4", "\U0001F5D3", "\U0001F4C5", "\U0001FA9D"}, 10,
       36, 70, 30, 0);
  prop(s, "\U0001F570", 600, 300, 44);
  prop(s, "\U0001F4A1", 460, 190, 30);
  shelf(s.cr, 410, 380, 270, hex(0x6A4A2A));
  shelfRow(s, 414, 676, 380, {"\U0001F9EF", "\U0001FAD9", "\U0001F4E6", "\U0001F96B", "\U0001F9F4", "\U0001F5C3"}, 36,
           64, 0, 30);
}

void paintRightShelves(SceneContext& s) {
  shelf(s.cr, 690, 160, 334, hex(0x6A4A2A));
  // Jars of screws and bits round the nut and bolt.
  shelfRow(s, 700, 880, 160, {"\U0001FAD9", "\U0001F96B", "\U0001FAD9", "\U0001F9F4"}, 34, 56, 0, 30);
  heap(s, {700, 110, 170, 40}, kMetalBits, 12, 20, 36, 180, 0);
  // Lamps, bulbs and batteries round the torch.
  shelfRow(s, 880, 1022, 160, {"\U0001F4A1", "\U0001F50B", "\U0001F3EE", "\U0001F50C", "\U0001F56F", "\U0001FAAB"}, 30,
           52, 0, 0);
  shelf(s.cr, 690, 270, 334, hex(0x6A4A2A));
  shelfRow(s, 700, 1022, 270, {"\U0001F4E6", "\U0001FAA3", "\U0001F9F4", "\U0001F6E2", "\U0001F3A8", "\U0001F5C3"}, 34,
           60, 0, 40);
}

void paintBench(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Legs, the top seen from above the front, and a vice.
  for (double x : {190.0, 730.0}) {
    cairo_rectangle(cr, x, 570, 22, 100);
    setColor(cr, hex(0x5A3A1E));
    cairo_fill(cr);
  }
  cairo_move_to(cr, 186, 470);
  cairo_line_to(cr, 770, 470);
  cairo_line_to(cr, 786, 576);
  cairo_line_to(cr, 170, 576);
  cairo_close_path(cr);
  fillVertical(cr, 470, 576, hex(0xB88A54), hex(0x8A6034), true);
  setColor(cr, hex(0x4A2E14));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  setColor(cr, hex(0x6A4424, 0.5));
  for (double y = 486; y < 576; y += 16) {
    cairo_move_to(cr, 180, y);
    cairo_line_to(cr, 776, y);
  }
  cairo_stroke(cr);
  plank(cr, 420, 510, 180, 20, -8, hex(0xC89860));
  plank(cr, 640, 530, 150, 18, 12, hex(0xB08050));
  // Boxes and tool boxes at the back round the toolbox, tools and metal all over.
  shelfRow(s, 440, 640, 480, {"\U0001F4E6", "\U0001F5C3", "\U0001F6E2", "\U0001FAA3", "\U0001F4E6"}, 40, 66, 0, 0);
  standing(s, "\U0001F9F0", 610, 482, 48, hued(150));
  heap(s, {190, 490, 240, 80}, kMetalBits, 14, 22, 40, 180, 0);
  heap(s, {240, 500, 160, 60}, {"\U0001F5DC", "\u2699", "\U0001F6E0", "\u26D3", "\U0001F9F2"}, 0, 30, 46, 180, 0);
  heap(s, {240, 500, 160, 60}, {"\U0001F5DC", "\u2699", "\U0001F6E0", "\u26D3", "\U0001F5DD"}, 8, 30, 46, 180, 0);
  variants(s, {200, 500, 220, 60}, "\U0001F527", 2, 36, 50, 180);
  heap(s, {660, 490, 110, 80}, {"\U0001F4A1", "\u2702", "\U0001F9F7", "\U0001FAA1", "\U0001F58C"}, 8, 26, 44, 180, 0);
}

void paintLadderCorner(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Planks and brooms leaning on the wall round the ladder.
  for (int i = 0; i < 6; ++i) {
    plank(cr, 710 + i * 24, 440, 18, 260, -8 + i * 3, mix(hex(0xB08050), hex(0xD8B080), i / 6.0));
  }
  prop(s, "\U0001F9F9", 700, 430, 96, turned(-10));
  prop(s, "\U0001F9F9", 836, 420, 90, turned(8, true));
  prop(s, "\U0001FA9C", 832, 430, 70, hued(150, 10));
  prop(s, "\U0001FAA0", 690, 520, 56, turned(-20));
}

void paintToolChest(SceneContext& s) {
  cairo_t* cr = s.cr;
  cabinet(cr, {870, 470, 160, 190}, hex(0xB03A2E), 1);
  // The open drawer, full of small tools round the screwdriver.
  roundedRect(cr, 860, 530, 170, 70, 4);
  fillVertical(cr, 530, 600, hex(0x6A5A50), hex(0x5A4A40), true);
  setColor(cr, hex(0x8A2A20));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  heap(s, {866, 536, 160, 60}, {"\u270F", "\U0001F58C", "\U0001F58A", "\U0001F52A", "\U0001FAA1", "\U0001F9F7"}, 14, 28,
       48, 180, 0);
  variants(s, {870, 540, 150, 50}, "\U0001FA9B", 2, 40, 50, 180);
  shelfRow(s, 874, 1024, 470, {"\U0001F50B", "\U0001F9F4", "\U0001F96B", "\U0001F4FB"}, 30, 46, 0, 0);
}

void paintWoodStack(SceneContext& s) {
  cairo_t* cr = s.cr;
  for (int i = 0; i < 5; ++i)
    plank(cr, 40 + i * 20, 560, 20, 200, 10 - i * 4, mix(hex(0xC8A060), hex(0xA07040), i / 5.0));
  prop(s, "\U0001FAB5", 130, 620, 60, turned(-10));
  prop(s, "\U0001FAB5", 40, 640, 50, turned(20));
  prop(s, "\U0001F4D0", 120, 560, 48, turned(-20));
  prop(s, "\u270F", 20, 560, 40, turned(40));
  prop(s, "\u270F", 96, 600, 36, turned(-60));
  prop(s, "\U0001FAA3", 150, 660, 46);
  heap(s, {200, 600, 660, 70}, {"\U0001F6E2", "\U0001F4E6", "\U0001FAA3", "\U0001F9EF", "\U0001FAB5", "\U0001F9F9"}, 12,
       40, 80, 20, 0);
}

void paintWorkshop(SceneContext& s) {
  paintRoom(s);
  paintPegboard(s);
  paintLeftShelf(s);
  paintRightShelves(s);
  paintMiddleWall(s);
  paintLadderCorner(s);
  paintBench(s);
  paintToolChest(s);
  paintWoodStack(s);
}

}  // namespace

const LevelDesign kWorkshop{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0xC0A070, 0.14)}, .edge = hex(0x241E16, 0.6)},
    .paint = paintWorkshop,
    .objects = {{
        // hammer, on the pegboard among hammers and picks
        {.size = 56,
         .look = turned(-14),
         .covers = {{{.emoji = "\U0001FA9D", .dx = 16, .dy = 16, .size = 26, .look = {}},
                     {.emoji = "\u26D3", .dx = -18, .dy = -16, .size = 18, .look = {}}}}},
        // wrench, on the bench among clamps and gears
        {.size = 56,
         .look = turned(12),
         .covers = {{{.emoji = "\u2699", .dx = -16, .dy = 16, .size = 24, .look = {}}}}},
        // screwdriver, in the open drawer
        {.size = 56,
         .look = turned(-12),
         .covers = {{{.emoji = "\u270F", .dx = 16, .dy = 14, .size = 30, .look = turned(60)}}}},
        // magnet, among the red tins on the shelf
        {.size = 46,
         .look = turned(-16),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F96B", .dx = 18, .dy = 14, .size = 26, .look = {}},
                     {.emoji = "\U0001F96B", .dx = -20, .dy = -14, .size = 18, .look = {}}}}},
        // saw, on the pegboard among saws and axes
        {.size = 46,
         .look = turned(5),
         .covers = {{{.emoji = "\u26CF", .dx = 16, .dy = -16, .size = 28, .look = turned(10)}}}},
        // nut and bolt, among the screws and jars
        {.size = 48,
         .look = turned(8),
         .covers = {{{.emoji = "\U0001F517", .dx = -16, .dy = 16, .size = 24, .look = {}}}}},
        // ruler, leaning on the stacked wood
        {.size = 60,
         .look = turned(18),
         .covers = {{{.emoji = "\u270F", .dx = 14, .dy = 18, .size = 28, .look = turned(-20)}}}},
        // torch, among the lamps and batteries
        {.size = 52,
         .look = blended(-10, hex(0xA1835B), 0.25),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F50B", .dx = -16, .dy = 14, .size = 24, .look = {}},
                     {.emoji = "\U0001F4A1", .dx = 16, .dy = -14, .size = 20, .look = {}}}}},
        // toolbox, among the boxes on the bench
        {.size = 52,
         .look = blended(-4, hex(0x92846A), 0.2),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F4E6", .dx = 20, .dy = 16, .size = 28, .look = {}},
                     {.emoji = "\U0001FAA3", .dx = -20, .dy = -16, .size = 18, .look = {}}}}},
        // ladder, among the planks and brooms
        {.size = 74,
         .look = blended(-8, hex(0xE0C8A0), 0.3, 0.2),
         .covers = {{{.emoji = "\U0001F9F9", .dx = 14, .dy = 8, .size = 40, .look = turned(12)}}}},
    }},
};

}  // namespace assetgen
