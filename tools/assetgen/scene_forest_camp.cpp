// Level 7, the forest camp: a canopy over everything, a great branch hung with camp gear, a woodpile and an owl's
// tree, a tent with a campfire and pots, ferns, logs, stones and fallen leaves over the grass.

#include <cmath>

#include "tools/assetgen/scene_painting.h"

namespace assetgen {
namespace {

const std::vector<const char*> kFerns = {"\U0001F33F", "\U0001FAB4", "\u2618", "\U0001F340", "\U0001F331"};
const std::vector<const char*> kAutumn = {"\U0001F342", "\U0001F341", "\U0001F342", "\U0001F33F"};
const std::vector<const char*> kCampGear = {"\U0001F96B", "\U0001FAD9", "\U0001F372", "\u2615",
                                            "\U0001F958", "\U0001F526", "\U0001FAA2", "\U0001F9F4"};

void trunk(cairo_t* cr, double x, double top, double bottom, double width, Rgba bark) {
  cairo_move_to(cr, x - width / 2, top);
  cairo_line_to(cr, x + width / 2, top);
  cairo_line_to(cr, x + width * 0.6, bottom);
  cairo_line_to(cr, x - width * 0.6, bottom);
  cairo_close_path(cr);
  fillVertical(cr, top, bottom, lighter(bark, 0.1), darker(bark, 0.2), true);
  setColor(cr, darker(bark, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Bark furrows.
  setColor(cr, withAlpha(darker(bark, 0.45), 0.8));
  cairo_set_line_width(cr, 1.5);
  for (double dx = -width * 0.35; dx <= width * 0.35; dx += width * 0.18) {
    cairo_move_to(cr, x + dx, top + 6);
    cairo_curve_to(cr, x + dx + 4, top + (bottom - top) * 0.3, x + dx - 4, top + (bottom - top) * 0.6, x + dx * 1.15,
                   bottom - 4);
  }
  cairo_stroke(cr);
}

void logEnd(cairo_t* cr, double x, double y, double r) {
  ellipse(cr, x, y, r, r);
  fillVertical(cr, y - r, y + r, hex(0xD8A870), hex(0xB07840), true);
  setColor(cr, hex(0x5A3A1A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double f : {0.65, 0.35}) {
    ellipse(cr, x, y, r * f, r * f);
    setColor(cr, hex(0x8A5A2A, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void paintWoods(SceneContext& s) {
  cairo_t* cr = s.cr;
  sky(cr, 300, hex(0xA8B888), hex(0xC8C898));
  // Far trunks, the undergrowth between them and the canopy over everything.
  for (int i = 0; i < 14; ++i) trunk(cr, 30 + i * 76 + s.random.range(-20, 20), 40, 330, 24, hex(0x6A5A44));
  foliage(cr, {-40, 150, 1100, 170}, hex(0x6A8A4A), s.random, 140);
  for (int i = 0; i < 7; ++i) trunk(cr, 60 + i * 150 + s.random.range(-30, 30), 60, 330, 30, hex(0x5A4A36));
  foliage(cr, {-40, -30, 1100, 130}, hex(0x4A6E3A), s.random, 120);
  foliage(cr, {-40, 80, 1100, 80}, hex(0x5A7E42), s.random, 50);
  cairo_rectangle(cr, 0, 300, 1024, 468);
  fillVertical(cr, 300, 768, hex(0x8AA05A), hex(0x5A7A3A));
  grassBlades(s, {0, 300, 1024, 380}, hex(0x4A6A2A), 700);
  heap(s, {0, 300, 1024, 380}, kAutumn, 50, 16, 30, 180, 0);
  heap(s, {0, 320, 1024, 360}, kFerns, 40, 24, 48, 60, 0);
  stones(cr, {0, 480, 1024, 180}, hex(0x8A8478), s.random, 20, 20, 44);
}

void paintBigBranch(SceneContext& s) {
  cairo_t* cr = s.cr;
  trunk(cr, 96, 20, 560, 90, hex(0x6A4A2E));
  cairo_move_to(cr, 120, 100);
  cairo_curve_to(cr, 300, 90, 520, 118, 760, 104);
  cairo_line_to(cr, 760, 124);
  cairo_curve_to(cr, 520, 140, 300, 114, 120, 132);
  cairo_close_path(cr);
  fillVertical(cr, 90, 140, hex(0x7A5A3A), hex(0x4A3020), true);
  setColor(cr, hex(0x2A1A0A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  heap(s, {120, 70, 660, 50}, {"\U0001F33F", "\U0001F33F", "\U0001F342", "\U0001F341"}, 30, 22, 40, 180, 0);
  // Gear hung from it on cords: lanterns, pots, rope, clothes, and another pack of another colour.
  for (double x : {180.0, 300.0, 360.0, 420.0, 540.0, 600.0, 720.0}) {
    cairo_move_to(cr, x, 118);
    cairo_line_to(cr, x, 150);
  }
  setColor(cr, hex(0x3A2A1A));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  prop(s, "\U0001F3EE", 180, 170, 44);
  prop(s, "\U0001FA93", 196, 196, 40, greyed(30));
  prop(s, "\U0001FA93", 318, 214, 38, dyed(hex(0x3A6AB0), -40));
  prop(s, "\U0001F958", 300, 170, 48, turned(-80));
  prop(s, "\U0001FAA2", 360, 170, 40);
  prop(s, "\U0001F9E3", 420, 180, 52, turned(10));
  prop(s, "\U0001F392", 540, 184, 46, hued(140, 8));
  prop(s, "\U0001F9E6", 600, 170, 38, turned(-6));
  prop(s, "\U0001FAD6", 720, 170, 38);
  prop(s, "\U0001F526", 270, 130, 34, turned(40));
  prop(s, "\u26CF", 210, 210, 44, turned(-20));
  prop(s, "\U0001F45F", 480, 210, 36, turned(20));
  prop(s, "\U0001F9E5", 500, 170, 48, turned(-6));
  // More gear hooked on the branch and its twigs, crowding the axe and the pack.
  heap(s, {140, 130, 600, 100},
       {"\U0001F9E4", "\U0001FAA2", "\U0001F3A3", "\U0001F9E2", "\U0001FAD6", "\U0001F9FA", "\U0001F45E", "\U0001F526",
        "\U0001F958", "\U0001FA9D"},
       16, 28, 50, 40, 0);
  heap(s, {150, 110, 580, 40}, {"\U0001F342", "\U0001F33F", "\U0001F341"}, 14, 20, 34, 180, 0);
  // A little branch for the chipmunk, with a bird and a squirrel's store.
  prop(s, "\U0001F426", 700, 214, 30);
  prop(s, "\U0001F330", 620, 222, 22, hued(120));
  prop(s, "\U0001F95C", 690, 236, 22, turned(30));
  prop(s, "\U0001F401", 610, 200, 28, turned(0, true));
}

void paintWoodpile(SceneContext& s) {
  cairo_t* cr = s.cr;
  trunk(cr, 856, 20, 560, 70, hex(0x5A4A34));
  // Logs stacked ends on from the top right down.
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 4; ++col) {
      const double x = 910 + col * 36 + (row % 2) * 18, y = 110 + row * 32;
      logEnd(cr, x, y, 17 + s.random.range(-2, 3));
    }
  }
  heap(s, {890, 100, 134, 220}, {"\U0001F342", "\U0001F33F", "\U0001F344"}, 8, 22, 36, 90, 0);
  prop(s, "\U0001FAB5", 920, 210, 44, greyed(40));
  prop(s, "\U0001FAB5", 990, 290, 40, dyed(hex(0x5A2A0A), -60, 0.9));
  // The owl's branch, with birds and leaves.
  heap(s, {820, 270, 110, 90}, {"\U0001F342", "\U0001F341", "\U0001F33F", "\U0001F426"}, 12, 22, 40, 180, 0);
  prop(s, "\U0001F985", 820, 250, 44, turned(0, true));
  prop(s, "\U0001F989", 820, 380, 34,
       {.degrees = 0, .mirrored = false, .tone = {.saturation = 0.1, .lightness = 0.45}});
}

void paintTent(SceneContext& s) {
  cairo_t* cr = s.cr;
  cairo_move_to(cr, 520, 470);
  cairo_line_to(cr, 640, 250);
  cairo_line_to(cr, 780, 470);
  cairo_close_path(cr);
  fillVertical(cr, 250, 470, hex(0xD8843A), hex(0xA85A22), true);
  setColor(cr, hex(0x5A2A0A));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 640, 250);
  cairo_line_to(cr, 610, 470);
  cairo_line_to(cr, 680, 470);
  cairo_close_path(cr);
  setColor(cr, hex(0x4A2A0A));
  cairo_fill(cr);
  // A campfire ring, gear round it, and the pots round the honey pot.
  stones(cr, {540, 470, 150, 40}, hex(0x7A7068), s.random, 12, 20, 30);
  prop(s, "\U0001F525", 612, 470, 46);
  heap(s, {620, 380, 150, 80}, kCampGear, 14, 28, 48, 20, 0);
  prop(s, "\U0001F36F", 744, 430, 36, hued(90));
  prop(s, "\U0001FAD9", 650, 430, 38);
  prop(s, "\U0001F96B", 720, 450, 34);
  heap(s, {420, 380, 110, 100}, {"\U0001F6F6", "\U0001F3A3", "\U0001FAA3", "\U0001F9FA"}, 6, 40, 70, 30, 0);
}

void paintLeftTree(SceneContext& s) {
  // Notes and a compass pinned to the big tree round the map, and a signpost.
  prop(s, "\U0001F4DC", 100, 300, 40, turned(10));
  prop(s, "\U0001F4F0", 40, 420, 40, turned(-12));
  prop(s, "\U0001F9ED", 120, 400, 30);
  prop(s, "\U0001FAA7", 150, 330, 50, turned(6));
  prop(s, "\U0001F4CC", 70, 318, 20);
  prop(s, "\U0001F5FA", 20, 320, 36, hued(150, -20));
  prop(s, "\U0001F3F7", 118, 358, 30, turned(30));
  heap(s, {20, 330, 120, 70}, {"\U0001F4C3", "\U0001F4C4", "\U0001F5D2", "\U0001F4CC"}, 6, 22, 36, 30, 0);
}

void paintGround(SceneContext& s) {
  cairo_t* cr = s.cr;
  // A fallen log with ferns and autumn leaves round the fox.
  cairo_move_to(cr, 330, 600);
  cairo_line_to(cr, 560, 580);
  cairo_line_to(cr, 564, 616);
  cairo_line_to(cr, 334, 636);
  cairo_close_path(cr);
  fillVertical(cr, 580, 636, hex(0x8A6038), hex(0x5A3A1E), true);
  setColor(cr, hex(0x2A1A0A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  logEnd(cr, 562, 598, 18);
  heap(s, {330, 470, 320, 170}, kAutumn, 40, 24, 46, 180, 0);
  heap(s, {380, 520, 220, 100}, {"\U0001F344", "\U0001F95C", "\U0001F33F", "\U0001F9A1", "\U0001F407"}, 9, 26, 46, 30,
       0);
  prop(s, "\U0001F43A", 560, 520, 40, turned(0, true));
  prop(s, "\U0001F98A", 400, 530, 34, greyed(-6));
  // Boots and gear by the log at the left.
  logEnd(cr, 150, 640, 24);
  heap(s, {10, 570, 200, 80}, {"\U0001F9E6", "\U0001F9E4", "\U0001F45E", "\U0001F342", "\U0001FAA8"}, 12, 26, 46, 60,
       0);
  variants(s, {20, 580, 170, 60}, "\U0001F97E", 2, 36, 48, 30);
  // Nuts, cones and mushrooms round the chestnut.
  heap(s, {900, 360, 124, 90}, {"\U0001F95C", "\U0001F342", "\U0001F344", "\U0001F341", "\U0001F965", "\U0001F954"}, 16,
       22, 40, 180, 0);
  variants(s, {900, 370, 124, 80}, "\U0001F330", 3, 24, 34, 180);
  // Berries and bright leaves all about.
  heap(s, {180, 440, 240, 90}, {"\U0001F352", "\U0001FAD0", "\U0001F341", "\U0001F353", "\U0001F33F"}, 16, 20, 38, 60,
       0);
  heap(s, {780, 460, 220, 190}, {"\U0001F341", "\U0001F342", "\U0001FAB4", "\U0001F33F", "\U0001FAD0", "\U0001F994"},
       20, 24, 50, 90, 0);
  prop(s, "\u26FA", 300, 380, 60);
}

void paintForestCamp(SceneContext& s) {
  paintWoods(s);
  paintBigBranch(s);
  paintWoodpile(s);
  paintLeftTree(s);
  paintTent(s);
  paintGround(s);
}

}  // namespace

const LevelDesign kForestCamp{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0xA09060, 0.14)}, .edge = hex(0x1E1A10, 0.6)},
    .paint = paintForestCamp,
    .objects = {{
        // axe, hanging from the branch among lanterns and pots
        {.size = 54,
         .look = blended(-10, hex(0x7A7050), 0.25, -0.1),
         .covers = {{{.emoji = "\U0001F33F", .dx = 16, .dy = -20, .size = 26, .look = turned(40)},
                     {.emoji = "\U0001F9E4", .dx = -16, .dy = 16, .size = 22, .look = {}}}}},
        // owl, on its branch among brown leaves
        {.size = 49,
         .look = turned(-19),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F342", .dx = 16, .dy = 20, .size = 26, .look = turned(20)},
                     {.emoji = "\U0001F33F", .dx = -16, .dy = -16, .size = 22, .look = {}}}}},
        // chipmunk, on the little branch with nuts and a mouse
        {.size = 47,
         .look = turned(23, true),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F33F", .dx = -16, .dy = 16, .size = 24, .look = {}}}}},
        // fox, by the log among autumn leaves
        {.size = 48,
         .look = blended(-8, hex(0x7E7448), 0.2),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F341", .dx = 18, .dy = 16, .size = 26, .look = turned(30)},
                     {.emoji = "\U0001F342", .dx = -18, .dy = -14, .size = 22, .look = {}}}}},
        // honey pot, among the pots by the fire
        {.size = 48,
         .look = turned(21),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F96B", .dx = 16, .dy = 14, .size = 24, .look = {}},
                     {.emoji = "\U0001FAD9", .dx = -16, .dy = -12, .size = 20, .look = {}}}}},
        // hiking boot, among boots and socks by the log
        {.size = 50,
         .look = turned(-8),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F342", .dx = 14, .dy = 14, .size = 22, .look = {}}}}},
        // map, pinned to the big tree among notes
        {.size = 44,
         .look = blended(-23, hex(0x7F704F), 0.25),
         .covers = {{{.emoji = "\U0001F4CC", .dx = -14, .dy = -16, .size = 20, .look = {}}}}},
        // backpack, hanging from the branch among clothes
        {.size = 50,
         .look = blended(-6, hex(0x6A6A4A), 0.32),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F9E3", .dx = 18, .dy = -10, .size = 28, .look = turned(30)}}}},
        // chestnut, among nuts and cones
        {.size = 47,
         .look = blended(20, hex(0x858557), 0.15, 0.08),
         .covers = {{{.emoji = "\U0001F342", .dx = 14, .dy = 14, .size = 22, .look = {}}}}},
        // log, on the woodpile
        {.size = 52,
         .look = turned(70),
         .covers = {{{.emoji = "\U0001F33F", .dx = -14, .dy = 16, .size = 24, .look = {}},
                     {.emoji = "\U0001F342", .dx = 16, .dy = -14, .size = 22, .look = {}}}}},
    }},
};

}  // namespace assetgen
