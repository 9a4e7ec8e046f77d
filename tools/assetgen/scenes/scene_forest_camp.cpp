// Level 7, the forest camp: a canopy over rolling undergrowth, a great oak whose branch is hung with camp gear, an
// owl's tree with a plank shelf of stores nailed to it, a tent with a campfire, ferns, a fallen log, stones and
// fallen leaves over the grass.

#include <cmath>
#include <cstdint>

#include "tools/assetgen/maths.h"
#include "tools/assetgen/scenes/scene_painting.h"

namespace assetgen {
namespace {

const std::vector<const char*> kFerns = {"\U0001F33F", "\U0001FAB4", "\u2618", "\U0001F340", "\U0001F331"};
const std::vector<const char*> kAutumn = {"\U0001F342", "\U0001F341", "\U0001F342", "\U0001F33F"};
// Pots, lamps and tins of the camp (no jars: a jar is a honey pot's look-alike).
const std::vector<const char*> kCampGear = {"\U0001F96B", "\U0001F372", "\u2615",     "\U0001F958",
                                            "\U0001F526", "\U0001FAA2", "\U0001F9F4", "\U0001F3EE"};

// The ground's far edge: rolling, never one straight line.
double horizonAt(double x) { return 300 + 9 * std::sin(x / 71 + 0.6) + 5 * std::sin(x / 23 + 2.1); }

// A tree's trunk from `top` down to the ground at `base`: tapering a little, flaring into roots that spread over
// the ground, rounded by its shading, with furrowed bark and a knot or two.
void trunk(SceneContext& s, double x, double top, double base, double width, Rgba bark, bool roots = true) {
  cairo_t* cr = s.cr;
  const double w = width, flare = roots ? w * 0.55 : 0;
  cairo_move_to(cr, x - w * 0.5, top);
  cairo_curve_to(cr, x - w * 0.52, top + (base - top) * 0.5, x - w * 0.55, base - w * 0.9, x - w * 0.6, base - w * 0.5);
  if (roots) {
    // Left root, the root in the middle that comes forward, right root.
    cairo_curve_to(cr, x - w * 0.7, base - w * 0.15, x - w * 0.5 - flare, base - 2, x - w * 0.6 - flare, base + 6);
    cairo_curve_to(cr, x - w * 0.6, base + 4, x - w * 0.45, base, x - w * 0.3, base - 3);
    cairo_curve_to(cr, x - w * 0.2, base + 4, x - w * 0.1, base + 12, x + w * 0.05, base + 12);
    cairo_curve_to(cr, x + w * 0.15, base + 6, x + w * 0.25, base - 2, x + w * 0.35, base - 2);
    cairo_curve_to(cr, x + w * 0.5, base + 2, x + w * 0.6, base + 6, x + w * 0.65 + flare, base + 7);
    cairo_curve_to(cr, x + w * 0.55 + flare, base - 2, x + w * 0.7, base - w * 0.15, x + w * 0.6, base - w * 0.5);
  } else {
    cairo_line_to(cr, x + w * 0.6, base - w * 0.5);
  }
  cairo_curve_to(cr, x + w * 0.55, base - w * 0.9, x + w * 0.52, top + (base - top) * 0.5, x + w * 0.5, top);
  cairo_close_path(cr);
  cairo_pattern_t* round = cairo_pattern_create_linear(x - w * 0.7, 0, x + w * 0.7, 0);
  const Rgba lit = lighter(bark, 0.12), shade = darker(bark, 0.35);
  cairo_pattern_add_color_stop_rgba(round, 0, shade.r, shade.g, shade.b, 1);
  cairo_pattern_add_color_stop_rgba(round, 0.35, lit.r, lit.g, lit.b, 1);
  cairo_pattern_add_color_stop_rgba(round, 1, shade.r, shade.g, shade.b, 1);
  cairo_set_source(cr, round);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(round);
  setColor(cr, darker(bark, 0.55));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Furrows that follow the trunk down and part over the roots, and short cracks across them.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, withAlpha(darker(bark, 0.5), 0.75));
  for (double f = -0.36; f <= 0.37; f += 0.12) {
    const double wobble = s.random.range(-3, 3);
    cairo_move_to(cr, x + f * w, top + 4);
    cairo_curve_to(cr, x + f * w + wobble, top + (base - top) * 0.35, x + f * w - wobble, top + (base - top) * 0.7,
                   x + f * w * (roots ? 1.5 : 1.1), base - 2);
    cairo_set_line_width(cr, s.random.range(1.2, 2.4));
    cairo_stroke(cr);
  }
  setColor(cr, withAlpha(lighter(bark, 0.25), 0.5));
  for (int i = 0; i < static_cast<int>((base - top) / 14); ++i) {
    const double cy = s.random.range(top + 6, base - 10), cx = x + s.random.range(-0.4, 0.35) * w;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + s.random.range(3, 8), cy + s.random.range(-1, 1));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  if (w > 40) {
    for (int i = 0; i < 2; ++i) {
      const double ky = s.random.range(top + (base - top) * 0.2, base - w), kx = x + s.random.range(-0.25, 0.2) * w;
      ellipse(cr, kx, ky, w * 0.08, w * 0.12);
      setColor(cr, darker(bark, 0.45));
      cairo_fill_preserve(cr);
      setColor(cr, withAlpha(lighter(bark, 0.2), 0.6));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
}

// Grass and moss over the roots, so the tree grows out of the ground rather than standing on it.
void rootTufts(SceneContext& s, double x, double base, double width) {
  grassBlades(s, {x - width * 1.2, base - 2, width * 2.4, 14}, hex(0x4A6A2A), static_cast<int>(width));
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

// A branch from (x0, y0) to (x1, y1), thinning toward its tip.
void branch(cairo_t* cr, double x0, double y0, double x1, double y1, double thick, Rgba bark) {
  const double nx = -(y1 - y0), ny = x1 - x0, len = std::hypot(nx, ny);
  const double ux = nx / len, uy = ny / len;
  cairo_move_to(cr, x0 + ux * thick / 2, y0 + uy * thick / 2);
  cairo_curve_to(cr, (x0 + x1) / 2 + ux * thick * 0.4, (y0 + y1) / 2 - 6 + uy * thick * 0.4, x1 + ux * thick * 0.2,
                 y1 + uy * thick * 0.2, x1, y1);
  cairo_curve_to(cr, x1 - ux * thick * 0.2, y1 - uy * thick * 0.2, (x0 + x1) / 2 - ux * thick * 0.4,
                 (y0 + y1) / 2 - 6 - uy * thick * 0.4, x0 - ux * thick / 2, y0 - uy * thick / 2);
  cairo_close_path(cr);
  fillVertical(cr, std::min(y0, y1) - thick, std::max(y0, y1) + thick, lighter(bark, 0.1), darker(bark, 0.3), true);
  setColor(cr, darker(bark, 0.55));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void paintWoods(SceneContext& s) {
  cairo_t* cr = s.cr;
  sky(cr, 320, hex(0xA8B888), hex(0xC8C898));
  // Far trunks, the undergrowth between them and the canopy over everything; their feet are in the undergrowth.
  for (int i = 0; i < 14; ++i) trunk(s, 30 + i * 76 + s.random.range(-20, 20), 40, 330, 22, hex(0x6A5A44), false);
  foliage(cr, {-40, 150, 1100, 170}, hex(0x6A8A4A), s.random, 140);
  for (int i = 0; i < 7; ++i) trunk(s, 60 + i * 150 + s.random.range(-30, 30), 60, 340, 30, hex(0x5A4A36), false);
  foliage(cr, {-40, -30, 1100, 130}, hex(0x4A6E3A), s.random, 120);
  foliage(cr, {-40, 80, 1100, 80}, hex(0x5A7E42), s.random, 50);
  // Bushes along the far edge of the clearing, half behind the rise of the ground.
  for (double x = 0; x < 1060; x += s.random.range(70, 130)) {
    foliage(cr, {x - 40, horizonAt(x) - 34, s.random.range(80, 140), 50}, hex(0x5E7E3E), s.random, 14);
  }
  // The clearing's ground, rising and falling along its far edge.
  cairo_move_to(cr, 0, horizonAt(0));
  for (double x = 8; x <= 1024; x += 8) cairo_line_to(cr, x, horizonAt(x));
  cairo_line_to(cr, 1024, 768);
  cairo_line_to(cr, 0, 768);
  cairo_close_path(cr);
  fillVertical(cr, 290, 768, hex(0x8AA05A), hex(0x5A7A3A), true);
  setColor(cr, hex(0x4A6A2A, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  grassBlades(s, {0, 296, 1024, 12}, hex(0x4A6A2A), 160);
  grassBlades(s, {0, 300, 1024, 380}, hex(0x4A6A2A), 700);
  heap(s, {0, 310, 1024, 370}, kAutumn, 50, 16, 30, 180, 0);
  heap(s, {0, 320, 1024, 360}, kFerns, 40, 24, 48, 60, 0);
  stones(cr, {0, 480, 1024, 180}, hex(0x8A8478), s.random, 20, 20, 44);
  strew(s, {0, 310, 1024, 340},
        {"\U0001F342", "\U0001F341", "\U0001F33F", "\u2618", "\U0001FAA8", "\U0001F344", "\U0001F95C", "\U0001FAB6"},
        44, 20, 36, 180, 0);
}

// The great oak at the left, its branch across the top hung with the camp's gear.
void paintBigBranch(SceneContext& s) {
  cairo_t* cr = s.cr;
  const Rgba oak = hex(0x6A4A2E);
  trunk(s, 96, 20, 560, 92, oak);
  rootTufts(s, 96, 560, 92);
  cairo_move_to(cr, 120, 100);
  cairo_curve_to(cr, 300, 90, 520, 118, 760, 104);
  cairo_line_to(cr, 760, 124);
  cairo_curve_to(cr, 520, 140, 300, 114, 120, 132);
  cairo_close_path(cr);
  fillVertical(cr, 90, 140, hex(0x7A5A3A), hex(0x4A3020), true);
  setColor(cr, hex(0x2A1A0A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A twig off the branch, where the chipmunk keeps its store.
  branch(cr, 560, 116, 720, 232, 18, oak);
  branch(cr, 640, 176, 750, 150, 10, oak);
  heap(s, {120, 70, 660, 50}, {"\U0001F33F", "\U0001F33F", "\U0001F342", "\U0001F341"}, 30, 22, 40, 180, 0);
  // Cords from the branch for what hangs from it.
  for (double x : {180.0, 246.0, 300.0, 360.0, 420.0, 455.0, 540.0, 600.0}) {
    cairo_move_to(cr, x, 116);
    cairo_line_to(cr, x, 150);
  }
  setColor(cr, hex(0x3A2A1A));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Round the axe: grey pans and lanterns, brown rope and a basket, in its steel and wood.
  prop(s, "\U0001F3EE", 178, 172, 46);
  prop(s, "\U0001F958", 300, 166, 50, turned(-80));
  prop(s, "\U0001F373", 214, 214, 46, turned(150));
  prop(s, "\U0001FAA2", 280, 208, 44, turned(20));
  prop(s, "\U0001F9FA", 250, 196, 40, turned(-10));
  prop(s, "\U0001F526", 206, 138, 38, turned(40));
  prop(s, "\U0001FA9D", 286, 140, 30, turned(-30));
  // Round the pack: a jacket, a scarf, socks and a red lantern, in its reds and olives.
  prop(s, "\U0001F9E5", 420, 176, 56, turned(-6));
  prop(s, "\U0001F9E3", 488, 210, 54, turned(12));
  prop(s, "\U0001F9E6", 430, 226, 40, turned(-16));
  prop(s, "\U0001F3EE", 500, 168, 40);
  prop(s, "\U0001F9E4", 400, 214, 34, turned(30));
  prop(s, "\U0001F9F4", 520, 232, 30, turned(-20));
  prop(s, "\U0001FAA2", 360, 170, 40);
  prop(s, "\U0001F9E2", 540, 176, 42, turned(-10));
  prop(s, "\U0001F3A3", 600, 164, 46, turned(30));
  heap(s, {150, 110, 580, 40}, {"\U0001F342", "\U0001F33F", "\U0001F341"}, 14, 20, 34, 180, 0);
  // The chipmunk's store on the twig: brown leaves, peanuts, a bird's nest and a hedgehog, in its browns.
  heap(s, {600, 148, 112, 94}, {"\U0001F342", "\U0001F342", "\U0001F95C", "\U0001F341", "\U0001FAB9"}, 14, 24, 40, 180,
       0);
  prop(s, "\U0001FAB9", 690, 226, 40, turned(-10));
  prop(s, "\U0001F994", 628, 220, 36, turned(-20));
  prop(s, "\U0001F426", 730, 218, 30);
  prop(s, "\U0001F95C", 676, 160, 26, turned(40));
  // A pale owl sitting on the branch, away from everything else that hides.
  prop(s, "\U0001F989", 560, 90, 34, paled(0, 0.85, true));
}

// The owl's tree at the right: a hollow where the owl sits, and a plank shelf nailed to it with the camp's stores.
void paintOwlTree(SceneContext& s) {
  cairo_t* cr = s.cr;
  const Rgba bark = hex(0x5E4A32);
  trunk(s, 872, 20, 566, 96, bark);
  rootTufts(s, 872, 566, 96);
  branch(cr, 900, 250, 1030, 214, 20, bark);
  // A stub of a broken bough, where the owl perches against the bark.
  branch(cr, 850, 352, 912, 344, 12, bark);
  // Moss, leaves and brackets of fungus on the bark round it, in the owl's browns and buffs.
  heap(s, {826, 262, 104, 110}, {"\U0001F342", "\U0001F341", "\U0001F342", "\U0001FAB6", "\U0001F344"}, 14, 24, 40, 120,
       0);
  prop(s, "\U0001F342", 842, 300, 30, turned(-30));
  prop(s, "\U0001F344", 912, 356, 30, turned(80));
  prop(s, "\U0001FAB6", 910, 290, 28, turned(40));
  prop(s, "\U0001F985", 980, 196, 40, turned(0, true));
  // A plank nailed across the trunk: the stores on it, and the log among them.
  cairo_rectangle(cr, 884, 190, 140, 12);
  fillVertical(cr, 190, 202, hex(0x9A7448), hex(0x6A4A2A), true);
  setColor(cr, hex(0x3A2414));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (double x : {900.0, 1010.0}) {
    cairo_move_to(cr, x, 202);
    cairo_line_to(cr, x + 14, 228);
  }
  setColor(cr, hex(0x4A3020));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  prop(s, "\U0001F9FA", 912, 168, 46);
  prop(s, "\U0001FAA2", 1000, 170, 40, turned(20));
  prop(s, "\U0001F954", 984, 178, 28, turned(50));
  prop(s, "\U0001F9F1", 1006, 140, 32, turned(-10));
  prop(s, "\U0001F342", 940, 130, 30, turned(120));
  prop(s, "\U0001FA9A", 960, 182, 46, turned(-170));
  heap(s, {890, 100, 130, 70}, {"\U0001F342", "\U0001F33F", "\U0001F341"}, 8, 22, 36, 90, 0);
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
  // Seams down the canvas.
  for (double t : {0.35, 0.7}) {
    cairo_move_to(cr, 640, 250);
    cairo_line_to(cr, 520 + (780 - 520) * t, 470);
  }
  setColor(cr, hex(0x8A4A1A, 0.7));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // An old canvas, mended with patches of other cloths in its ambers and browns, stitched round.
  const double patches[][6] = {{602, 336, 30, 24, -0.2, 0xC0782E},  {668, 330, 22, 30, 0.15, 0xE0A050},
                               {712, 404, 34, 26, 0.3, 0xB0602A},   {590, 420, 28, 34, -0.1, 0xE8A858},
                               {676, 438, 40, 22, -0.25, 0x9A5A28}, {740, 452, 30, 22, 0.1, 0xD89040},
                               {628, 390, 22, 22, 0.4, 0xA86A34},   {560, 452, 34, 20, 0.05, 0xC88A48}};
  for (const auto& patch : patches) {
    cairo_save(cr);
    cairo_translate(cr, patch[0], patch[1]);
    cairo_rotate(cr, patch[4]);
    cairo_rectangle(cr, -patch[2] / 2, -patch[3] / 2, patch[2], patch[3]);
    setColor(cr, hex(static_cast<std::uint32_t>(patch[5])));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x5A2A0A, 0.8));
    cairo_set_line_width(cr, 1.2);
    const double dashes[] = {3, 2};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
  }
  cairo_move_to(cr, 640, 250);
  cairo_line_to(cr, 610, 470);
  cairo_line_to(cr, 660, 470);
  cairo_close_path(cr);
  setColor(cr, hex(0x4A2A0A));
  cairo_fill(cr);
  // A groundsheet of the tent's canvas spread before its right side, clear of the fire.
  cairo_move_to(cr, 654, 470);
  cairo_line_to(cr, 800, 470);
  cairo_line_to(cr, 830, 512);
  cairo_line_to(cr, 664, 512);
  cairo_close_path(cr);
  fillVertical(cr, 470, 512, hex(0xC0702E), hex(0x9A5420), true);
  setColor(cr, hex(0x5A2A0A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A campfire ring in front, and the camp's food on the canvas and the ground by the honey pot: bread, cheese, an
  // orange, a sack and a tin, in its ambers and golds.
  stones(cr, {540, 470, 110, 40}, hex(0x7A7068), s.random, 10, 20, 30);
  prop(s, "\U0001F525", 596, 470, 46);
  prop(s, "\U0001F35E", 664, 384, 44, turned(-20));
  prop(s, "\U0001F9C0", 720, 432, 40, turned(30));
  prop(s, "\U0001F34A", 668, 444, 30);
  prop(s, "\U0001F96B", 720, 388, 36, turned(-12));
  prop(s, "\U0001F36A", 700, 460, 30, turned(40));
  prop(s, "\U0001F33D", 742, 410, 40, turned(70));
  prop(s, "\U0001F954", 650, 420, 30);
  prop(s, "\U0001F968", 690, 372, 34, turned(10));
  prop(s, "\U0001F3EE", 728, 452, 30);
  prop(s, "\U0001F955", 654, 402, 34, turned(-50));
  heap(s, {760, 400, 60, 70}, kCampGear, 4, 28, 40, 20, 0);
  heap(s, {420, 380, 100, 90}, {"\U0001F6F6", "\U0001F3A3", "\U0001FAA3", "\U0001F9FA"}, 5, 40, 66, 30, 0);
}

void paintLeftTree(SceneContext& s) {
  // Notes, a compass and a calendar pinned to the oak round the map, among pale papers.
  prop(s, "\U0001F4DC", 100, 300, 40, turned(10));
  prop(s, "\U0001F4F0", 40, 420, 40, turned(-12));
  prop(s, "\U0001F9ED", 120, 400, 30);
  prop(s, "\U0001FAA7", 150, 330, 50, turned(6));
  prop(s, "\U0001F4CC", 70, 318, 20);
  prop(s, "\U0001F3F7", 118, 358, 30, turned(30));
  prop(s, "\U0001F4C5", 20, 340, 36, turned(-8));
  heap(s, {20, 330, 120, 70}, {"\U0001F4C3", "\U0001F4C4", "\U0001F5D2", "\U0001F4CC"}, 6, 22, 36, 30, 0);
  strew(s, {0, 260, 160, 220}, {"\U0001F4C3", "\U0001F4C4", "\U0001F5D2", "\U0001F4DC", "\U0001F4F0", "\U0001F342"}, 44,
        24, 36, 30, 0);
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
  // Orange and russet things round the fox, of other kinds: maple leaves and toadstools.
  heap(s, {420, 510, 130, 100}, {"\U0001F341", "\U0001F342", "\U0001F341", "\U0001F344"}, 10, 26, 40, 180, 0);
  heap(s, {380, 520, 220, 100}, {"\U0001F344", "\U0001F95C", "\U0001F33F", "\U0001F9A1", "\U0001F407"}, 7, 26, 46, 30,
       0);
  prop(s, "\U0001F43A", 590, 520, 40, paled(0, -0.2, true));
  // Brown things round the boot by the log at the left: leaves, a basket, a potato, stones, a rope.
  logEnd(cr, 150, 640, 24);
  heap(s, {10, 570, 200, 80}, {"\U0001F9E6", "\U0001F9E4", "\U0001F342", "\U0001FAA8", "\U0001F954", "\U0001F9FA"}, 12,
       26, 46, 60, 0);
  // Round the chestnut: russet leaves, a snail, a hedgehog, a potato and a stone, in its browns.
  heap(s, {926, 350, 98, 100}, {"\U0001F342", "\U0001F341", "\U0001F344", "\U0001F342", "\U0001F954", "\U0001F40C"}, 18,
       26, 44, 180, 0);
  prop(s, "\U0001F994", 1000, 420, 36, turned(10, true));
  // Berries and bright leaves all about.
  heap(s, {180, 440, 240, 90}, {"\U0001F352", "\U0001FAD0", "\U0001F341", "\U0001F353", "\U0001F33F"}, 16, 20, 38, 60,
       0);
  heap(s, {780, 460, 220, 190}, {"\U0001F341", "\U0001F342", "\U0001FAB4", "\U0001F33F", "\U0001FAD0", "\U0001F994"},
       20, 24, 50, 90, 0);
  prop(s, "\u26FA", 300, 380, 60);
}

// One or two look-alikes of some objects, each far from every object and plainly told apart from its object by
// colour and lightness (a blue axe, a pale boot), so that a careful player is not caught out.
void paintLookAlikes(SceneContext& s) {
  prop(s, "\U0001FA93", 360, 470, 40, dyedDarker(hex(0x3A6AB0), -40, -0.2));
  prop(s, "\U0001F97E", 560, 448, 38, dyedDarker(hex(0x3A5AA0), 12, -0.2));
  prop(s, "\U0001F330", 214, 596, 28,
       {.degrees = 30, .mirrored = false, .tone = {.saturation = 0.2, .lightness = 0.45}});
  prop(s, "\U0001F5FA", 330, 530, 38, dyed(hex(0xE0A030), 20, 0.9));
  prop(s, "\U0001F392", 776, 500, 40, paled(8, 0.85));
}

// Russet leaves blown over the chipmunk's twig, the chestnut's patch and the tent's side, so that each object's browns
// reach past its box (painted last, so that what the rest of the camp draws at random stays where it was).
void paintBlownLeaves(SceneContext& s) {
  const std::vector<const char*> russet = {"\U0001F342", "\U0001F342", "\U0001F341"};
  heap(s, {570, 116, 180, 160}, russet, 18, 24, 40, 180, 0);
  heap(s, {896, 316, 128, 170}, russet, 14, 24, 40, 180, 0);
  heap(s, {740, 330, 90, 180}, russet, 10, 24, 40, 180, 0);
}

// Camp things crowding four objects in their own colours and tones (painted after the rest, so that what the camp
// draws at random before stays where it was): a hammock of red and olive stripes slung from the branch beside the
// backpack, wooden gear hung from the plank under the log, brown and grey things of the ground round the boot, and
// green leaves among the russet ones round the chipmunk, as on the twig it sits on.
void hammock(cairo_t* cr, double x0, double x1, double y, double sag) {
  for (double x : {x0, x1}) {
    cairo_move_to(cr, x, 124);
    cairo_line_to(cr, x + (x == x0 ? 10 : -10), y);
  }
  setColor(cr, hex(0x3A2A1A));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const Rgba stripes[] = {hex(0xA8402A), hex(0x6A7A3A), hex(0xC8A060), hex(0x7A3A22)};
  for (int i = 0; i < 4; ++i) {
    const double top = y + i * 7, low = y + sag + i * 7;
    cairo_move_to(cr, x0 + 10, top);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, low, x0 + (x1 - x0) * 0.7, low, x1 - 10, top);
    cairo_line_to(cr, x1 - 10, top + 7);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.7, low + 7, x0 + (x1 - x0) * 0.3, low + 7, x0 + 10, top + 7);
    cairo_close_path(cr);
    setColor(cr, stripes[i]);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x2A1A0A, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void paintCampCrowding(SceneContext& s) {
  hammock(s.cr, 320, 470, 250, 22);
  hangingRow(s, 888, 1020, 204, {"\U0001FAA3", "\U0001FA83", "\U0001F3F9", "\U0001F9FA", "\U0001FA83"}, 24, 36, 20, 0);
  heap(s, {0, 648, 200, 60}, {"\U0001FAA8", "\U0001F342", "\U0001F954", "\U0001FAA2", "\U0001F9E6", "\U0001FAA8"}, 16,
       22, 40, 90, 0);
  heap(s, {566, 104, 184, 180}, {"\U0001F343", "\U0001F342", "\U0001F33F", "\U0001F341"}, 8, 22, 36, 180, 0);
}

void paintForestCamp(SceneContext& s) {
  paintWoods(s);
  paintBigBranch(s);
  paintOwlTree(s);
  paintLeftTree(s);
  paintTent(s);
  paintGround(s);
  paintBlownLeaves(s);
  paintCampCrowding(s);
  paintLookAlikes(s);
}

}  // namespace

const LevelDesign kForestCamp{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0xA09060, 0.14)}, .edge = hex(0x1E1A10, 0.6)},
    .paint = paintForestCamp,
    .objects = {{
        // axe, hanging from the branch among pans, lanterns and rope
        {.size = 68,
         .look = blended(-10, hex(0x7A7050), 0.25, -0.1),
         .covers = {{{.emoji = "\U0001F33F", .dx = 20, .dy = -24, .size = 30, .look = turned(40)},
                     {.emoji = "\U0001F9E4", .dx = -20, .dy = 20, .size = 26, .look = {}}}}},
        // owl, in the hollow of its tree among brown leaves and fungus
        {.size = 56,
         .look = blended(-8, hex(0x5E4A32), 0.25, -0.05),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F342", .dx = 18, .dy = 24, .size = 30, .look = turned(20)},
                     {.emoji = "\U0001F33F", .dx = -20, .dy = -20, .size = 26, .look = {}}}}},
        // chipmunk, on the twig among the brown leaves and nuts of its store
        {.size = 58,
         .look = blended(23, hex(0x7A5A3A), 0.2, -0.04, true),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F342", .dx = -20, .dy = 20, .size = 30, .look = turned(-30)}}}},
        // fox, by the log among maple leaves and toadstools
        {.size = 64,
         .look = blended(-8, hex(0x7E7448), 0.2),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F341", .dx = 22, .dy = 20, .size = 30, .look = turned(30)},
                     {.emoji = "\U0001F342", .dx = -22, .dy = -18, .size = 26, .look = {}}}}},
        // honey pot, on the tent's canvas among bread, cheese and corn
        {.size = 56,
         .look = blended(21, hex(0xC0702A), 0.3, -0.06),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F96B", .dx = 20, .dy = 18, .size = 28, .look = {}},
                     {.emoji = "\U0001F35E", .dx = -20, .dy = -16, .size = 26, .look = turned(-20)}}}},
        // hiking boot, by the log among brown leaves, a basket and stones
        {.size = 60,
         .look = turned(-8),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F342", .dx = 18, .dy = 18, .size = 28, .look = {}}}}},
        // map, pinned to the oak among notes
        {.size = 62,
         .look = blended(-23, hex(0x7F704F), 0.25),
         .covers = {{{.emoji = "\U0001F4CC", .dx = -18, .dy = -20, .size = 22, .look = {}},
                     {.emoji = "\U0001F4C3", .dx = 20, .dy = 18, .size = 26, .look = turned(12)}}}},
        // backpack, hanging from the branch among a jacket, a scarf and socks
        {.size = 66,
         .look = blended(-6, hex(0x5A6A3A), 0.5, -0.05),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F9E3", .dx = 22, .dy = -12, .size = 32, .look = turned(30)}}}},
        // chestnut, on the ground among russet leaves, a snail and stones
        {.size = 52,
         .look = blended(20, hex(0x8A6A42), 0.2),
         .covers = {{{.emoji = "\U0001F342", .dx = 18, .dy = 18, .size = 28, .look = {}}}}},
        // log, lying on the plank shelf among baskets, rope and a saw
        {.size = 62,
         .look = blended(-8, hex(0x6A4A2A), 0.25, -0.1),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F33F", .dx = -18, .dy = 20, .size = 28, .look = {}},
                     {.emoji = "\U0001F342", .dx = 20, .dy = -16, .size = 26, .look = {}}}}},
    }},
};

}  // namespace assetgen
