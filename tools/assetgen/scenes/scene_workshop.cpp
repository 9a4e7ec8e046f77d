// Level 6, the workshop: a pegboard of tools each hung on its peg, shelves of jars, lamps and red tins, a cluttered
// workbench, a ladder among planks and brooms, a tool chest with an open drawer, and wood stacked in the corner.
// Each object hangs or lies among things of its metal and colours but of other kinds (the hammer among picks and
// axes, the wrench among clamps and gears); the one look-alike of its kind hangs or stands somewhere else.

#include <algorithm>
#include <cmath>

#include "tools/assetgen/scenes/scene_clearance.h"
#include "tools/assetgen/scenes/scene_painting.h"

namespace assetgen {
namespace {

// Tools with a handle and a head, none of an object's kind.
const std::vector<const char*> kHangingTools = {"\u26CF",     "\U0001FA93", "\U0001F5DC", "\u2702",
                                                "\U0001FA9D", "\U0001F52A", "\U0001F9E4", "\u26CF"};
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

// A rail on the wall with things hanging from it.
void toolRail(SceneContext& s, double x0, double x1, double y, const std::vector<const char*>& kinds, double minSize,
              double maxSize) {
  roundedRect(s.cr, x0, y - 4, x1 - x0, 8, 3);
  fillVertical(s.cr, y - 4, y + 4, hex(0x8A8A8A), hex(0x4A4A4A));
  hangingRow(s, x0 + 4, x1 - 4, y, withoutLookAlikes(s.level, kinds), minSize, maxSize, 14, 0);
}

// The walls round the shelves hung with coils, ropes, saws and cloths, so that no stretch of boards is bare.
void paintWallRails(SceneContext& s) {
  s.random = Random(seedFromName("workshop: WallRails"));
  const std::vector<const char*> hung = {"\U0001FAA2", "\U0001F9E4", "\u26D3",     "\U0001FA9D", "\U0001F9F9",
                                         "\U0001F6E0", "\u26CF",     "\U0001F9F5", "\U0001FA96", "\U0001F97D"};
  toolRail(s, 690, 1020, 14, hung, 34, 60);
  toolRail(s, 620, 690, 14, hung, 30, 44);
  toolRail(s, 0, 150, 300, hung, 34, 54);
  toolRail(s, 150, 404, 360, hung, 32, 52);
  toolRail(s, 870, 1020, 300, hung, 34, 56);
  toolRail(s, 870, 1020, 380, {"\U0001F9EF", "\U0001F4FB", "\U0001F50C", "\U0001FAAB", "\U0001F9F4"}, 30, 44);
}

// A peg in the board: a dark stub with a hook's light edge.
void peg(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x, y, 3.5, 0, 6.2832);
  setColor(cr, hex(0x3A3A3A));
  cairo_fill(cr);
  cairo_move_to(cr, x - 3, y + 1);
  cairo_curve_to(cr, x - 3, y + 6, x + 3, y + 6, x + 3, y + 1);
  setColor(cr, hex(0x9A9A9A));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A tool hanging from a peg at (x, y), swinging by `degrees`.
void hangOnPeg(SceneContext& s, const char* emoji, double x, double y, double size, double degrees) {
  const double aspect = emojiAspect(emoji);
  const double height = size * std::min(1.0, aspect);
  peg(s.cr, x, y);
  prop(s, emoji, x, y + height / 2 + 1, size, turned(degrees, s.random.uniform() < 0.4));
}

void paintPegboard(SceneContext& s) {
  s.random = Random(seedFromName("workshop: Pegboard"));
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
  // Tools each hung from its peg in rows, the hammer and the saw among picks, axes, clamps and shears; a
  // screwdriver, a ruler and a set square of other colours than the objects hang among them.
  const Point hammer = objectCentre(s.level, 1), saw = objectCentre(s.level, 5);
  for (double pegY : {34.0, 90.0, 146.0, 200.0}) {
    for (double pegX = 30 + s.random.range(0, 14); pegX < 376; pegX += s.random.range(32, 42)) {
      const double size = s.random.range(34, 54);
      const bool overObject = (std::abs(pegX - hammer.x) < 30 && std::abs(pegY + size / 2 - hammer.y) < 44) ||
                              (std::abs(pegX - saw.x) < 30 && std::abs(pegY + size / 2 - saw.y) < 44);
      if (overObject || pegY + size > 262) continue;
      hangOnPeg(s, kHangingTools[static_cast<size_t>(s.random.below(static_cast<int>(kHangingTools.size())))], pegX,
                pegY, size, s.random.range(-12, 12));
    }
  }
  // The objects' own pegs, just above them.
  peg(s.cr, hammer.x + 4, hammer.y - kWorkshop.objects[0].size / 2 + 2);
  peg(s.cr, saw.x, saw.y - kWorkshop.objects[4].size * emojiAspect("\U0001FA9A") / 2 + 2);
  lookAlike(s, "\U0001FA9B", 362, 214, 40, {.degrees = 10, .tone = {.lightness = -0.2, .dye = hex(0x3A6AC8, 0.95)}});
  lookAlike(s, "\U0001F4D0", 150, 236, 36, {.degrees = -8, .tone = {.lightness = -0.1, .dye = hex(0x3A6AC8, 0.95)}});
}

void paintLeftShelf(SceneContext& s) {
  s.random = Random(seedFromName("workshop: LeftShelf"));
  shelf(s.cr, 150, 330, 250, hex(0x6A4A2A));
  // Red tins and things round the magnet.
  shelfRow(s, 160, 396, 330, {"\U0001F9EF", "\U0001F96B", "\U0001F6E2", "\U0001F96B", "\U0001FAA3", "\U0001F3A8"}, 30,
           56, 0, 0);
  const Point magnet = objectCentre(s.level, 4);
  standing(s, "\U0001F9EF", magnet.x - 42, 330, 50);
  standing(s, "\U0001F3A8", magnet.x + 44, 330, 40, turned(10));
  standing(s, "\U0001F96B", magnet.x + 10, 314, 34, turned(8));
}

void paintMiddleWall(SceneContext& s) {
  s.random = Random(seedFromName("workshop: MiddleWall"));
  shelf(s.cr, 410, 230, 270, hex(0x6A4A2A));
  shelfRow(s, 414, 676, 230, {"\U0001F3A8", "\U0001FAD9", "\U0001F96B", "\U0001F9F4", "\U0001F6E2", "\U0001FAA3"}, 34,
           60, 0, 50);
  standing(s, "\U0001F4A1", 460, 230, 30);
  // Ropes, chains, gloves and hooks hang from a rail under the upper shelf; a clock stands on the lower one.
  toolRail(s, 420, 670, 246, {"\U0001FAA2", "\u26D3", "\U0001F9E4", "\U0001FA9D", "\U0001F9F7", "\U0001FA9D"}, 34, 60);
  shelf(s.cr, 410, 380, 270, hex(0x6A4A2A));
  shelfRow(s, 414, 676, 380, {"\U0001F9EF", "\U0001FAD9", "\U0001F4E6", "\U0001F96B", "\U0001F9F4", "\U0001F5C3"}, 36,
           64, 0, 30);
  standing(s, "\U0001F570", 600, 380, 40);
}

void paintRightShelves(SceneContext& s) {
  s.random = Random(seedFromName("workshop: RightShelves"));
  shelf(s.cr, 690, 160, 334, hex(0x6A4A2A));
  // Jars of screws and bits round the nut and bolt.
  shelfRow(s, 700, 880, 160, {"\U0001FAD9", "\u2699", "\U0001F5DC", "\U0001F96B", "\U0001F517"}, 30, 50, 0, 30);
  heap(s, {700, 110, 170, 40}, kMetalBits, 12, 20, 36, 180, 0);
  // Lamps, bulbs and batteries round the torch.
  shelfRow(s, 880, 1022, 160, {"\U0001F4A1", "\U0001F50B", "\U0001F3EE", "\U0001F50C", "\U0001F56F", "\U0001FAAB"}, 30,
           52, 0, 0);
  heap(s, {890, 100, 130, 56}, {"\U0001F50B", "\U0001FAAB", "\U0001F4A1", "\U0001F50C", "\U0001F56F"}, 10, 22, 36, 60,
       0);
  toolRail(s, 884, 1020, 178, {"\U0001F50C", "\U0001FAA2", "\U0001F9E4", "\U0001F517", "\U0001F50C"}, 24, 40);
  shelf(s.cr, 690, 270, 334, hex(0x6A4A2A));
  shelfRow(s, 700, 1022, 270, {"\U0001F4E6", "\U0001FAA3", "\U0001F9F4", "\U0001F6E2", "\U0001F3A8", "\U0001F5C3"}, 34,
           60, 0, 40);
}

void paintBench(SceneContext& s) {
  s.random = Random(seedFromName("workshop: Bench"));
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
  heap(s, {190, 490, 240, 80}, kMetalBits, 14, 22, 40, 180, 0);
  // The wrench among clamps, gears, chains and a key: no other wrench or hammer on the bench.
  heap(s, {240, 500, 160, 60}, {"\U0001F5DC", "\u2699", "\U0001F5DC", "\u26D3", "\U0001F5DD"}, 8, 30, 46, 180, 0);
  heap(s, {660, 490, 110, 80}, {"\U0001F4A1", "\u2702", "\U0001F9F7", "\U0001FAA1", "\U0001F58C"}, 8, 26, 44, 180, 0);
}

void paintLadderCorner(SceneContext& s) {
  s.random = Random(seedFromName("workshop: LadderCorner"));
  cairo_t* cr = s.cr;
  // Planks and brooms leaning on the wall round the ladder.
  for (int i = 0; i < 6; ++i) {
    plank(cr, 710 + i * 24, 440, 18, 260, -8 + i * 3, mix(hex(0xB08050), hex(0xD8B080), i / 6.0));
  }
  prop(s, "\U0001F9F9", 700, 430, 96, turned(-10));
  prop(s, "\U0001F9F9", 836, 420, 90, turned(8, true));
  prop(s, "\U0001FAA0", 690, 520, 56, turned(-20));
}

void paintToolChest(SceneContext& s) {
  s.random = Random(seedFromName("workshop: ToolChest"));
  cairo_t* cr = s.cr;
  cabinet(cr, {870, 470, 150, 190}, hex(0xB03A2E), 1);
  // The open drawer, full of small tools round the screwdriver.
  roundedRect(cr, 860, 530, 160, 70, 4);
  fillVertical(cr, 530, 600, hex(0x6A5A50), hex(0x5A4A40), true);
  setColor(cr, hex(0x8A2A20));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  heap(s, {866, 536, 150, 60}, {"\u270F", "\U0001F58C", "\U0001F58D", "\U0001F52A", "\U0001FAA1", "\U0001F9F7"}, 22, 24,
       48, 180, 0);
  shelfRow(s, 874, 1020, 470, {"\U0001F50B", "\U0001F9F4", "\U0001F96B", "\U0001F4FB"}, 30, 46, 0, 0);
}

void paintWoodStack(SceneContext& s) {
  s.random = Random(seedFromName("workshop: WoodStack"));
  cairo_t* cr = s.cr;
  strew(s, {160, 596, 850, 70},
        {"\U0001FAB5", "\U0001F4E6", "\u2699", "\U0001F4CE", "\U0001F9F7", "\U0001F517", "\U0001F9FB", "\U0001FAA3",
         "\U0001F9E4"},
        48, 22, 40, 90, 0);
  for (int i = 0; i < 5; ++i)
    plank(cr, 40 + i * 20, 560, 20, 200, 10 - i * 4, mix(hex(0xC8A060), hex(0xA07040), i / 5.0));
  prop(s, "\U0001FAB5", 130, 620, 60, turned(-10));
  prop(s, "\U0001FAB5", 40, 640, 50, turned(20));
  prop(s, "\u270F", 20, 560, 40, turned(40));
  prop(s, "\u270F", 96, 600, 36, turned(-60));
  heap(s, {10, 530, 120, 100}, {"\U0001FAB5", "\u270F", "\U0001F9F7", "\U0001F4CE", "\U0001FAA2"}, 9, 20, 36, 90, 0);
  prop(s, "\U0001FAA3", 150, 660, 46);
  heap(s, {200, 600, 660, 70}, {"\U0001F6E2", "\U0001F4E6", "\U0001FAA3", "\U0001F9EF", "\U0001FAB5", "\U0001F9F9"}, 12,
       40, 80, 20, 0);
}

// One look-alike of the hammer, the wrench, the saw, the magnet, the torch and the toolbox, each far from its
// object and another colour, hung on a rail or set on a shelf.
void paintLookAlikes(SceneContext& s) {
  lookAlike(s, "\U0001F528", 186, 390, 40, {.degrees = 8, .tone = {.lightness = -0.3, .dye = hex(0x2A4A9A, 0.95)}});
  lookAlike(s, "\U0001F527", 940, 330, 38, {.degrees = -10, .tone = {.lightness = -0.2, .dye = hex(0x3A6AC8, 0.9)}});
  lookAlike(s, "\U0001FA9A", 640, 300, 44, {.degrees = 6, .tone = {.lightness = -0.25, .dye = hex(0x3A5AA8, 0.9)}});
  lookAlike(s, "\U0001F9F2", 996, 250, 30, {.degrees = 0, .tone = {.lightness = 0.1, .dye = hex(0x3A6AC8, 0.95)}});
  lookAlike(s, "\U0001F526", 470, 360, 36, {.degrees = -20, .tone = {.lightness = 0.4, .dye = hex(0x3A7AE0, 0.95)}});
  lookAlike(s, "\U0001F9F0", 760, 250, 36, {.degrees = 0, .tone = {.lightness = -0.25, .dye = hex(0x3A6AC8, 0.95)}});
}

void paintWorkshop(SceneContext& s) {
  // Each part draws its random choices from its own sequence, so that changing one part leaves the others as they
  // were.
  paintRoom(s);
  paintWallRails(s);
  paintPegboard(s);
  paintLeftShelf(s);
  paintRightShelves(s);
  paintMiddleWall(s);
  paintLadderCorner(s);
  paintBench(s);
  paintToolChest(s);
  paintWoodStack(s);
  paintLookAlikes(s);
}

}  // namespace

const LevelDesign kWorkshop{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0xC0A070, 0.14)}, .edge = hex(0x241E16, 0.6)},
    .paint = paintWorkshop,
    .objects = {{
        // hammer, hung on the pegboard among picks, axes and clamps
        {.size = 70,
         .look = turned(-14),
         .covers = {{{.emoji = "\U0001FA9D", .dx = 16, .dy = 16, .size = 26, .look = {}},
                     {.emoji = "\u26D3", .dx = -18, .dy = -16, .size = 18, .look = {}}}}},
        // wrench, on the bench among clamps and gears
        {.size = 70,
         .look = blended(12, hex(0xA07848), 0.25),
         .covers = {{{.emoji = "\u2699", .dx = -16, .dy = 16, .size = 24, .look = {}}}}},
        // screwdriver, in the open drawer
        {.size = 72,
         .look = blended(-12, hex(0xB03A2E), 0.4),
         .covers = {{{.emoji = "\u270F", .dx = 16, .dy = 14, .size = 30, .look = turned(60)}}}},
        // magnet, among the red tins on the shelf
        {.size = 56,
         .look = blended(-16, hex(0xB04A3A), 0.3),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F96B", .dx = 18, .dy = 14, .size = 26, .look = {}},
                     {.emoji = "\U0001F96B", .dx = -20, .dy = -14, .size = 18, .look = {}}}}},
        // saw, hung on the pegboard among axes and shears
        {.size = 64,
         .look = turned(5),
         .covers = {{{.emoji = "\u26CF", .dx = 16, .dy = -16, .size = 28, .look = turned(10)}}}},
        // nut and bolt, among the screws and jars
        {.size = 60,
         .look = blended(8, hex(0x8A8A84), 0.4),
         .covers = {{{.emoji = "\U0001F517", .dx = -16, .dy = 16, .size = 24, .look = {}}}}},
        // ruler, leaning on the stacked wood
        {.size = 70,
         .look = blended(18, hex(0xC8A060), 0.5, -0.05),
         .covers = {{{.emoji = "\u270F", .dx = 14, .dy = 18, .size = 28, .look = turned(-20)}}}},
        // torch, among the lamps and batteries
        {.size = 62,
         .look = blended(-10, hex(0xA1835B), 0.5),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F50B", .dx = -16, .dy = 14, .size = 24, .look = {}},
                     {.emoji = "\U0001F4A1", .dx = 16, .dy = -14, .size = 20, .look = {}}}}},
        // toolbox, among the boxes on the bench
        {.size = 58,
         .look = blended(-4, hex(0x92846A), 0.4),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F4E6", .dx = 20, .dy = 16, .size = 28, .look = {}},
                     {.emoji = "\U0001FAA3", .dx = -20, .dy = -16, .size = 18, .look = {}}}}},
        // ladder, among the planks and brooms
        {.size = 78,
         .look = blended(-8, hex(0xE0C8A0), 0.3, 0.2),
         .covers = {{{.emoji = "\U0001F9F9", .dx = 14, .dy = 8, .size = 40, .look = turned(12)}}}},
    }},
};

}  // namespace assetgen
