// Level 5, the library: tall bookcases of books, scrolls and quills, a cabinet of instruments, a writing desk
// with pigeonholes of pens and papers and a globe on top, an old map of the world on the wall, and stacks of books
// on the floor. Each object stands among things of its colours but of other kinds (the clock among brass vases
// and scales, the envelope among papers); the few look-alikes of its kind are on other shelves, other colours.

#include <cmath>
#include <numbers>

#include "tools/assetgen/maths.h"
#include "tools/assetgen/scenes/scene_clearance.h"
#include "tools/assetgen/scenes/scene_painting.h"

namespace assetgen {
namespace {

constexpr Rgba kWood = hex(0x6A3E20);

const std::vector<const char*> kBooks = {"\U0001F4D5", "\U0001F4D7", "\U0001F4D8", "\U0001F4D9",
                                         "\U0001F4D3", "\U0001F4D2", "\U0001F4D4"};
const std::vector<const char*> kPapers = {"\U0001F4C4", "\U0001F4C3", "\U0001F4DD", "\U0001F5D2",
                                          "\U0001F4F0", "\U0001F4D1", "\U0001F5DE"};
// Brass, glass and wood: what the cabinet and the clock's shelf hold, with no clock among them.
const std::vector<const char*> kInstruments = {"\u231B",     "\U0001F52D", "\U0001F52C", "\U0001F3C6",
                                               "\U0001F56F", "\u2696",     "\U0001F3FA", "\U0001F5FF"};

// A coast round (cx, cy): a closed wavy outline, its radius a sum of a few waves of random phase.
void coast(cairo_t* cr, double cx, double cy, double rx, double ry, Random& random) {
  const double p1 = random.range(0, 2 * kPi), p2 = random.range(0, 2 * kPi), p3 = random.range(0, 2 * kPi);
  constexpr int kPoints = 48;
  for (int i = 0; i < kPoints; ++i) {
    const double a = 2 * kPi * i / kPoints;
    const double wobble = 1 + 0.22 * std::sin(2 * a + p1) + 0.12 * std::sin(5 * a + p2) + 0.06 * std::sin(11 * a + p3);
    const double x = cx + rx * wobble * std::cos(a), y = cy + ry * wobble * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// An old map of the world in a wooden frame: a pale sea with curved lines of latitude and longitude, continents
// with shallows along their coasts and hills inland, a sailing route and a compass rose.
void wallMap(SceneContext& s, Area a) {
  cairo_t* cr = s.cr;
  cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  fillVertical(cr, a.y, a.y + a.h, hex(0xE8D8A8), hex(0xCDB27A), true);
  setColor(cr, hex(0x5A3A1A));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_rectangle(cr, a.x + 6, a.y + 6, a.w - 12, a.h - 12);
  cairo_clip(cr);
  // The sea, and the graticule: meridians bowed like a globe's, parallels straight.
  cairo_rectangle(cr, a.x + 6, a.y + 6, a.w - 12, a.h - 12);
  setColor(cr, hex(0x9AB8B0, 0.45));
  cairo_fill(cr);
  setColor(cr, hex(0x6A5A3A, 0.4));
  cairo_set_line_width(cr, 0.8);
  const double midX = a.x + a.w / 2, midY = a.y + a.h / 2;
  for (int i = -4; i <= 4; ++i) {
    const double x = midX + i * a.w / 10;
    cairo_move_to(cr, x, a.y);
    cairo_curve_to(cr, x + i * 5, midY - 20, x + i * 5, midY + 20, x, a.y + a.h);
  }
  for (int j = -2; j <= 2; ++j) {
    cairo_move_to(cr, a.x, midY + j * a.h / 6);
    cairo_line_to(cr, a.x + a.w, midY + j * a.h / 6);
  }
  cairo_stroke(cr);
  // Continents: shallows first, then the land and its coast line, a few hills.
  const double lands[][4] = {{0.22, 0.36, 0.16, 0.22},
                             {0.28, 0.74, 0.09, 0.16},
                             {0.62, 0.34, 0.22, 0.18},
                             {0.70, 0.70, 0.10, 0.10},
                             {0.88, 0.80, 0.05, 0.05}};
  for (const auto& l : lands) {
    const double cx = a.x + l[0] * a.w, cy = a.y + l[1] * a.h, rx = l[2] * a.w, ry = l[3] * a.h;
    Random shape = s.random;
    coast(cr, cx, cy, rx, ry, shape);
    setColor(cr, hex(0x7AA8B0, 0.55));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    coast(cr, cx, cy, rx, ry, s.random);
    fillVertical(cr, cy - ry, cy + ry, hex(0xC8B47A), hex(0x9AA066), true);
    setColor(cr, hex(0x4A3418));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    setColor(cr, hex(0x5A4424, 0.8));
    cairo_set_line_width(cr, 1);
    for (int h = 0; h < 3; ++h) {
      const double hx = cx + s.random.range(-0.5, 0.5) * rx, hy = cy + s.random.range(-0.4, 0.4) * ry;
      cairo_move_to(cr, hx - 4, hy + 3);
      cairo_line_to(cr, hx, hy - 3);
      cairo_line_to(cr, hx + 4, hy + 3);
    }
    cairo_stroke(cr);
  }
  // A dashed sailing route across the ocean.
  const double dashes[] = {4, 3};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_move_to(cr, a.x + 0.34 * a.w, a.y + 0.55 * a.h);
  cairo_curve_to(cr, a.x + 0.45 * a.w, a.y + 0.75 * a.h, a.x + 0.55 * a.w, a.y + 0.70 * a.h, a.x + 0.62 * a.w,
                 a.y + 0.56 * a.h);
  setColor(cr, hex(0x8A2A1A, 0.8));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // The compass rose in the corner.
  const double rx = a.x + a.w - 22, ry = a.y + a.h - 22;
  cairo_arc(cr, rx, ry, 11, 0, 2 * kPi);
  setColor(cr, hex(0x5A4424));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  star(cr, rx, ry, 14, 3, 4);
  setColor(cr, hex(0x6A2A1A));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Bindings of old volumes: leather in browns, tans and ochres; and darker sets in black, navy, maroon and calf.
constexpr Rgba kLeather[] = {hex(0x6A3E20), hex(0x8A5A30), hex(0xA0784A), hex(0xC09A68),
                             hex(0x7A4A2A), hex(0xB08A58), hex(0xA88050), hex(0x94683C)};
constexpr Rgba kDarkCloth[] = {hex(0x2A2A30), hex(0x6A2A2A), hex(0xA0784A), hex(0x5A4A3A),
                               hex(0x34405A), hex(0xB08A58), hex(0x3A3428), hex(0x8A5A30)};

// Old volumes standing on a shelf line from x0 to x1, up to `tallest` high, in the bindings given (eight of them),
// each spine with gilt bands and a darker label: the sets a library keeps together, unlike the bright modern spines
// of bookRow.
void boundVolumes(SceneContext& s, double x0, double x1, double baseY, double tallest, const Rgba (&bindings)[8]) {
  cairo_t* cr = s.cr;
  for (double x = x0; x < x1 - 12;) {
    const double bw = s.random.range(10, 18), bh = tallest * s.random.range(0.6, 1.0);
    const Rgba c = bindings[s.random.below(8)];
    cairo_rectangle(cr, x, baseY - bh, bw - 1.5, bh);
    fillVertical(cr, baseY - bh, baseY, lighter(c, 0.12), darker(c, 0.2), true);
    setColor(cr, darker(c, 0.55));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    setColor(cr, hex(0xC8A050, 0.85));
    for (double band : {0.1, 0.16, 0.84, 0.9}) cairo_rectangle(cr, x + 1, baseY - bh * band, bw - 3.5, 1.6);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 2.5, baseY - bh * 0.62, bw - 6.5, bh * 0.14);
    setColor(cr, darker(c, 0.3));
    cairo_fill(cr);
    x += bw;
  }
}

void paintRoom(SceneContext& s) {
  cairo_t* cr = s.cr;
  wallpaper(cr, {0, 0, 1024, 570}, hex(0x7A5A3A), hex(0x6A4A2E, 0.9), 50);
  skirting(cr, 570, hex(0x4A2A14));
  floorPlanks(cr, 570, hex(0x9A6A3A), hex(0x5A3A20), s.random);
  patternedRug(cr, {120, 600, 780, 140}, hex(0x2E4A6A), hex(0x7A2A2A), hex(0xD8B060));
  wallMap(s, {490, 24, 180, 130});
}

void paintLeftBookcase(SceneContext& s) {
  s.random = Random(seedFromName("library: LeftBookcase"));
  const double tops[] = {138, 238, 335, 436, 540};
  shelvesCase(s.cr, {-6, 30, 290, 530}, kWood, tops, 5);
  for (double top : tops) bookRow(s, 8, 278, top, top == 138 ? 92 : 84);
  // The scroll among papers, charts, books and buff folders and labels of its parchment on the top shelf: no other
  // scroll there.
  heap(s, {10, 92, 266, 40},
       {"\U0001F4C3", "\U0001F5DE", "\U0001F5FA", "\U0001F4C1", "\U0001F4C4", "\U0001F4C2", "\U0001F4D7", "\U0001F3F7"},
       18, 28, 48, 40, 0);
  standing(s, "\u231B", 60, 238, 40);
  standing(s, "\U0001F5FF", 240, 238, 44);
  lookAlike(s, "\u23F0", 150, 218, 34, turned(-8));
  shelfRow(s, 156, 276, 335, kBooks, 30, 46, 20, 0);
  standing(s, "\U0001F3FA", 40, 335, 40);
  // The feather in an inkwell among brushes and pencils: no other quill or pen beside it.
  standing(s, "\U0001F3FA", 34, 436, 44);
  prop(s, "\U0001F58C", 48, 392, 44, turned(-30));
  prop(s, "\u270F", 96, 388, 40, turned(20));
  prop(s, "\U0001F58D", 20, 384, 36, turned(-50));
  prop(s, "\U0001F56F", 114, 404, 34, turned(8));
  shelfRow(s, 150, 276, 436, {"\U0001F4D3", "\U0001F4D2", "\U0001F56F", "\U0001F4D4"}, 30, 46, 10, 0);
  shelfRow(s, 20, 276, 540, {"\U0001F4E6", "\U0001F5C3", "\U0001F4D5", "\U0001F9F3", "\U0001F5C4"}, 36, 56, 0, 0);
  lookAlike(s, "\u2712", 160, 512, 34, turned(40));
}

void paintCabinet(SceneContext& s) {
  s.random = Random(seedFromName("library: Cabinet"));
  const double tops[] = {196, 345};
  shelvesCase(s.cr, {288, 40, 190, 330}, kWood, tops, 2);
  boundVolumes(s, 300, 470, 196, 120, kLeather);
  bookRow(s, 300, 470, 345, 110);
  // The compass and the magnifying glass among brass and glass instruments, the compass before leather volumes of its
  // tans and among brass trophies, a bell and a post horn: no other compass or lens by them.
  shelfRow(s, 300, 470, 196, {"\u231B", "\U0001F3C6", "\U0001F514", "\U0001F4EF", "\U0001F56F", "\U0001F52D"}, 34, 58,
           0, 0);
  shelfRow(s, 300, 470, 345, kInstruments, 34, 60, 0, 0);
  const Point glass = objectCentre(s.level, 3);
  prop(s, "\U0001F52C", glass.x + 38, glass.y - 6, 40, turned(-10));
  prop(s, "\U0001F52D", 310, 326, 40, turned(30));
  prop(s, "\u2696", glass.x - 36, glass.y + 6, 38);
  // A little shelf on the wall under it, and the reading table, where the books lie (from their own sequence, so that
  // what the cabinet's shelves hold leaves them as they are).
  s.random = Random(seedFromName("library: ReadingTable"));
  shelf(s.cr, 290, 410, 186, kWood);
  shelfRow(s, 296, 470, 410, {"\u231B", "\U0001F56F", "\U0001F3FA", "\U0001F4D7", "\U0001F5FF", "\U0001F4C3"}, 26, 40,
           0, 0);
  table(s.cr, {256, 494, 226, 18}, 60, hex(0x7A4A24));
  shelfRow(s, 262, 476, 494, {"\U0001F4D6", "\U0001F4D2", "\U0001F4D5", "\U0001F56F", "\U0001F4D8", "\U0001F4D9"}, 30,
           52, 10, 0);
  // Round the stack of books, things of its reds, blues and greens but not books: a satchel, yarn, an abacus, card
  // dividers and crayons.
  const Point books = objectCentre(s.level, 1);
  nest(s, books.x, books.y, 30, 42, {"\U0001F392", "\U0001F9F6", "\U0001F9EE", "\U0001F5C2", "\U0001F58D"}, 7, 28, 40,
       40);
}

void paintDesk(SceneContext& s) {
  s.random = Random(seedFromName("library: Desk"));
  cairo_t* cr = s.cr;
  // A writing desk with a hutch of pigeonholes, the globe on top.
  const double tops[] = {292};
  shelvesCase(cr, {486, 200, 270, 110}, kWood, tops, 1);
  for (double x : {552.0, 620.0, 688.0}) {
    cairo_rectangle(cr, x, 212, 8, 80);
    setColor(cr, darker(kWood, 0.2));
    cairo_fill(cr);
  }
  for (double x : {496.0, 564.0, 632.0, 700.0}) bookRow(s, x, x + 54, 292, 70);
  // The fountain pen among brushes, crayons and pencils: the other pens are elsewhere.
  heap(s, {500, 250, 50, 30}, {"\U0001F4C3", "\U0001F5DE", "\u270F", "\U0001F4C4"}, 5, 30, 44, 50, 0);
  heap(s, {566, 246, 50, 30}, {"\U0001F58C", "\U0001F58D", "\u270F", "\U0001F4CF", "\U0001F58C"}, 6, 36, 52, 50, 0);
  heap(s, {634, 250, 50, 30}, {"\U0001F4D3", "\U0001F4C3", "\U0001F516", "\U0001F4CE"}, 5, 30, 46, 40, 0);
  heap(s, {702, 250, 50, 30}, {"\U0001F4E6", "\U0001F5C3", "\U0001F4D2", "\U0001F4CC"}, 5, 30, 46, 30, 0);
  lookAlike(s, "\U0001FAB6", 726, 266, 34, dyed(hex(0x3A5A9A), 60, 0.9));
  // A sea chart pinned beside the map, behind the globe: soundings in rings.
  cairo_rectangle(cr, 668, 112, 92, 86);
  fillVertical(cr, 112, 198, hex(0xC8B488), hex(0xA89468), true);
  setColor(cr, hex(0x3A2A1A));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  setColor(cr, hex(0x5A7A8A, 0.6));
  cairo_set_line_width(cr, 1);
  for (double r : {10.0, 18.0, 26.0}) {
    ellipse(cr, 690, 140, r * 1.2, r);
    cairo_stroke(cr);
  }
  // The globe on the hutch among a crystal ball, hourglasses, vases and candles: the other globe is elsewhere.
  standing(s, "\U0001F3FA", 520, 200, 40);
  shelfRow(s, 496, 760, 200, {"\U0001F4D7", "\U0001F5FF", "\U0001F56F", "\u231B", "\U0001F4D6", "\U0001F3FA"}, 30, 50,
           0, 0);
  standing(s, "\U0001F52E", 742, 200, 36);
  standing(s, "\u231B", 580, 200, 36);
  // The desk top and its papers round the envelope: letters of other kinds are elsewhere.
  cabinet(cr, {486, 470, 270, 100}, hex(0x9A7044), 3);
  roundedRect(cr, 476, 460, 290, 14, 3);
  fillVertical(cr, 460, 474, lighter(kWood, 0.3), darker(kWood, 0.1));
  // A cork board on the desk's back, papers, charts and pictures pinned to it; more papers lie on the desk top.
  roundedRect(cr, 490, 314, 262, 120, 3);
  fillVertical(cr, 314, 434, hex(0xB89262), hex(0x9A7448), true);
  setColor(cr, hex(0x4A2E16));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  setColor(cr, hex(0x6A4A28, 0.5));
  Random grain = s.random;  // the cork's own grain, leaving the scene's sequence as it was
  for (int i = 0; i < 160; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, grain.range(494, 748), grain.range(318, 430), grain.range(0.6, 1.4), 0, 2 * kPi);
  }
  cairo_fill(cr);
  heap(s, {504, 334, 236, 70}, {"\U0001F5FA", "\U0001F4C3", "\U0001F4CC", "\U0001F4C4", "\U0001F5BC", "\U0001F4C4"}, 14,
       28, 44, 20, 0);
  heap(s, {476, 404, 300, 60}, kPapers, 26, 30, 50, 40, 0);
  lookAlike(s, "\U0001F50E", 560, 444, 34, {.degrees = 20, .tone = {.lightness = -0.2, .dye = hex(0xC08A3A, 0.9)}});
  standing(s, "\U0001F56F", 500, 460, 44);
}

void paintRightBookcase(SceneContext& s) {
  s.random = Random(seedFromName("library: RightBookcase"));
  const double tops[] = {190, 300, 418, 520};
  shelvesCase(s.cr, {776, 30, 248, 546}, kWood, tops, 4);
  // The mantel clock, in its wood, before leather volumes among brass vases, scales, trophies and candles: no other
  // clock on its shelf. The mortarboard's shelf holds dark bound sets.
  for (double top : tops) {
    if (top == 418) {
      boundVolumes(s, 790, 930, top, 90, kDarkCloth);
      bookRow(s, 930, 1016, top, 90);
    } else if (top == 190) {
      boundVolumes(s, 790, 1016, top, 120, kLeather);
    } else {
      bookRow(s, 790, 1016, top, 90);
    }
  }
  shelfRow(s, 790, 1016, 190, {"\U0001F3FA", "\U0001F3C6", "\u2696", "\U0001F5FF", "\U0001F56F", "\U0001F514"}, 36, 58,
           0, 0);
  heap(s, {900, 110, 116, 50}, {"\U0001F3FA", "\U0001F56F", "\U0001F4C3", "\u231B", "\U0001F5DD"}, 6, 22, 36, 30, 0);
  shelfRow(s, 800, 1016, 300, {"\U0001F4D7", "\U0001F3FA", "\U0001F4D3", "\u2696"}, 30, 50, 0, 0);
  lookAlike(s, "\U0001F310", 846, 284, 34);
  // The mortarboard among black notebooks, boxes and dark bound volumes, a brass lamp by them: no hats beside it.
  shelfRow(s, 884, 1016, 418, {"\U0001F4D3", "\U0001F5C3", "\U0001F4D4", "\U0001F4D3", "\U0001F5C4"}, 30, 50, 10, 0);
  const Point cap = objectCentre(s.level, 9);
  standing(s, "\U0001F4D3", cap.x + 10, 404, 34, turned(30));
  prop(s, "\U0001FA94", 820, 404, 34, turned(-10));
  shelfRow(s, 800, 1016, 520, {"\U0001F4E6", "\U0001F5C3", "\U0001F9F3", "\U0001F5C4", "\U0001F4D5"}, 36, 56, 0, 0);
  lookAlike(s, "\U0001F4DC", 960, 496, 34, {.degrees = 30, .tone = {.lightness = -0.25, .dye = hex(0x8A3A2A, 0.9)}});
  lookAlike(s, "\U0001F4DA", 840, 500, 40, {.degrees = 0, .tone = {.lightness = -0.25, .dye = hex(0x2A3A7A, 0.95)}});
}

// Papers, letters and maps left on shelves all over, so that the desk and the scroll's shelf are not the only
// pale heaps among the dark books.
void paintStrayPapers(SceneContext& s) {
  s.random = Random(seedFromName("library: StrayPapers"));
  const std::vector<const char*> papers = {"\U0001F4C3", "\U0001F4C4", "\U0001F5DE",
                                           "\U0001F4D1", "\U0001F4F0", "\U0001F5FA"};
  heap(s, {20, 200, 110, 36}, papers, 6, 26, 40, 40);
  heap(s, {150, 300, 120, 34}, papers, 6, 26, 40, 40);
  heap(s, {30, 500, 110, 36}, papers, 5, 26, 40, 40);
  heap(s, {800, 260, 100, 36}, papers, 6, 26, 40, 40);
  heap(s, {900, 480, 110, 36}, papers, 6, 26, 40, 40);
  lookAlike(s, "\U0001F48C", 200, 312, 30, {.degrees = -14, .tone = {.lightness = -0.2, .dye = hex(0xC04A6A, 0.9)}});
}

void paintFloor(SceneContext& s) {
  s.random = Random(seedFromName("library: Floor"));
  strew(s, {130, 596, 760, 70},
        {"\U0001F4D6", "\U0001F4C3", "\U0001F4D7", "\U0001F4C4", "\U0001F58C", "\U0001F4D3", "\U0001F5DE", "\u231B",
         "\U0001F9F6", "\U0001F4CE"},
        46, 24, 40, 80, 0);
  heap(s, {20, 560, 230, 90}, kBooks, 14, 30, 52, 70, 0);
  heap(s, {500, 570, 200, 80}, {"\U0001F4D7", "\U0001F4D6", "\U0001F5FA", "\U0001F4C3", "\U0001F4F0"}, 10, 30, 54, 60,
       0);
  heap(s, {780, 580, 236, 80}, kBooks, 14, 30, 50, 70, 0);
  prop(s, "\U0001F408", 330, 610, 60, turned(0, true));
  prop(s, "\U0001F9F3", 430, 600, 50, turned(-6));
}

void paintLibrary(SceneContext& s) {
  // Each part draws its random choices from its own sequence, so that changing one part leaves the others as they
  // were.
  paintRoom(s);
  paintLeftBookcase(s);
  paintCabinet(s);
  paintDesk(s);
  paintRightBookcase(s);
  paintStrayPapers(s);
  paintFloor(s);
}

}  // namespace

const LevelDesign kLibrary{
    .style = {.tone = {.saturation = 0.82, .contrast = 0.86, .cast = hex(0xD8A060, 0.16)}, .edge = hex(0x2A1A0C, 0.6)},
    .paint = paintLibrary,
    .objects = {{
        // books, on the reading table among a satchel, yarn and an abacus of their colours
        {.size = 60,
         .look = turned(-6),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F4D6", .dx = 18, .dy = 16, .size = 28, .look = turned(10)}}}},
        // fountain pen, in a pigeonhole among brushes, crayons and pencils
        {.size = 62,
         .look = turned(10),
         .covers = {{{.emoji = "\u270F", .dx = -18, .dy = 16, .size = 26, .look = turned(10)}}}},
        // magnifying glass, among the brass and glass instruments in the cabinet
        {.size = 60,
         .look = blended(-15, hex(0xA08050), 0.35, -0.05),
         .covers = {{{.emoji = "\u231B", .dx = 18, .dy = 16, .size = 26, .look = {}}}}},
        // mantel clock, among brass vases, scales and a trophy
        {.size = 58,
         .look = blended(4, hex(0x8A6A46), 0.45, -0.1),
         .dy = 4,
         .covers = {{{.emoji = "\u231B", .dx = -20, .dy = 16, .size = 24, .look = {}}}}},
        // compass, among the instruments
        {.size = 54,
         .look = blended(20, hex(0x8A6A46), 0.6, -0.25),
         .dy = 4,
         .covers = {{{.emoji = "\u231B", .dx = 16, .dy = 16, .size = 22, .look = {}},
                     {.emoji = "\U0001F56F", .dx = -20, .dy = -4, .size = 26, .look = turned(-6)}}}},
        // scroll, among the papers and maps on the top shelf
        {.size = 58,
         .look = blended(-16, hex(0x85806B), 0.35, -0.2),
         .covers = {{{.emoji = "\U0001F4C3", .dx = 18, .dy = 16, .size = 26, .look = turned(20)}}}},
        // feather, in the inkwell among brushes and pencils
        {.size = 64,
         .look = turned(-15),
         .covers = {{{.emoji = "\U0001F58C", .dx = 14, .dy = 18, .size = 28, .look = turned(-40)}}}},
        // globe, on top of the desk
        {.size = 54,
         .look = blended(12, hex(0x8A6A46), 0.6, -0.08),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F4C3", .dx = 18, .dy = 18, .size = 24, .look = turned(30)}}}},
        // mortarboard, among black notebooks and boxes
        {.size = 58,
         .look = turned(-14),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F4D8", .dx = 20, .dy = 14, .size = 26, .look = {}}}}},
        // envelope, among the papers on the desk
        {.size = 58,
         .look = blended(16, hex(0x96806B), 0.2, -0.25),
         .covers = {{{.emoji = "\U0001F4C4", .dx = -18, .dy = 14, .size = 28, .look = turned(-20)}}}},
    }},
};

}  // namespace assetgen
