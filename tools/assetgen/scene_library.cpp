// Level 5, the library: tall bookcases of books, scrolls and quills, a cabinet of instruments, a writing desk
// with pigeonholes of pens and papers and a globe on top, a map on the wall, and stacks of books on the floor.

#include "tools/assetgen/scene_painting.h"

namespace assetgen {
namespace {

constexpr Rgba kWood = hex(0x6A3E20);

const std::vector<const char*> kBooks = {"\U0001F4D5", "\U0001F4D7", "\U0001F4D8", "\U0001F4D9",
                                         "\U0001F4D3", "\U0001F4D2", "\U0001F4D4"};
const std::vector<const char*> kPapers = {"\U0001F4C4", "\U0001F4C3", "\U0001F4DD", "\U0001F5D2",
                                          "\U0001F4F0", "\U0001F4D1", "\U0001F5DE"};
const std::vector<const char*> kInstruments = {"\u231B",     "\U0001F52D", "\U0001F52C", "\u23F1",
                                               "\U0001F56F", "\u2696",     "\U0001F3FA", "\U0001F5FF"};

void paintRoom(SceneContext& s) {
  cairo_t* cr = s.cr;
  wallpaper(cr, {0, 0, 1024, 570}, hex(0x7A5A3A), hex(0x6A4A2E, 0.9), 50);
  skirting(cr, 570, hex(0x4A2A14));
  floorPlanks(cr, 570, hex(0x9A6A3A), hex(0x5A3A20), s.random);
  patternedRug(cr, {120, 600, 780, 140}, hex(0x2E4A6A), hex(0x7A2A2A), hex(0xD8B060));
  // A map on the wall over the desk.
  cairo_rectangle(cr, 490, 24, 180, 130);
  fillVertical(cr, 24, 154, hex(0xE8D4A0), hex(0xC8A870), true);
  setColor(cr, hex(0x5A3A1A));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  setColor(cr, hex(0x8AA06A, 0.8));
  for (int i = 0; i < 7; ++i) {
    ellipse(cr, s.random.range(510, 650), s.random.range(44, 134), s.random.range(10, 30), s.random.range(8, 20));
    cairo_fill(cr);
  }
  gridLines(cr, {500, 28, 160, 122}, 20, 20, hex(0x6A4A2A, 0.6), 1);
}

void paintLeftBookcase(SceneContext& s) {
  const double tops[] = {138, 238, 335, 436, 540};
  shelvesCase(s.cr, {-6, 30, 290, 530}, kWood, tops, 5);
  for (double top : tops) bookRow(s, 8, 278, top, top == 138 ? 92 : 84);
  // Scrolls and papers on the top shelf round the scroll.
  heap(s, {110, 92, 160, 40}, {"\U0001F4C3", "\U0001F5DE", "\U0001F5FA", "\U0001F4D1", "\U0001F4C4"}, 12, 28, 48, 40,
       0);
  variants(s, {100, 96, 170, 36}, "\U0001F4DC", 3, 30, 44, 50);
  standing(s, "\U0001F4DA", 150, 238, 44, hued(120));
  standing(s, "\u231B", 60, 238, 40);
  standing(s, "\U0001F5FF", 240, 238, 44);
  shelfRow(s, 156, 276, 335, kBooks, 30, 46, 20, 0);
  standing(s, "\U0001F3FA", 40, 335, 40);
  // An inkwell of quills round the feather.
  standing(s, "\U0001F3FA", 34, 436, 44);
  prop(s, "\U0001F58C", 48, 392, 44, turned(-30));
  prop(s, "\u2712", 96, 388, 40, turned(20));
  prop(s, "\U0001FAB6", 20, 380, 40, hued(-120, -20));
  prop(s, "\U0001FAB6", 110, 376, 36, dyed(hex(0x3A6AB0), 30));
  prop(s, "\U0001F58A", 112, 404, 34, turned(50));
  shelfRow(s, 150, 276, 436, {"\U0001F4D3", "\U0001F4D2", "\U0001F56F", "\U0001F4D4"}, 30, 46, 10, 0);
  shelfRow(s, 20, 276, 540, {"\U0001F4E6", "\U0001F5C3", "\U0001F4D5", "\U0001F9F3", "\U0001F5C4"}, 36, 56, 0, 0);
}

void paintCabinet(SceneContext& s) {
  const double tops[] = {196, 345};
  shelvesCase(s.cr, {288, 40, 190, 330}, kWood, tops, 2);
  bookRow(s, 300, 470, 196, 120);
  bookRow(s, 300, 470, 345, 110);
  // Instruments round the compass and the magnifying glass.
  shelfRow(s, 300, 470, 196, kInstruments, 34, 58, 0, 0);
  standing(s, "\U0001F9ED", 440, 196, 34, hued(150));
  standing(s, "\u231A", 320, 196, 30);
  prop(s, "\U0001F52E", 400, 110, 40);
  shelfRow(s, 300, 470, 345, kInstruments, 34, 60, 0, 0);
  prop(s, "\U0001F50E", 420, 322, 40, turned(-20));
  prop(s, "\U0001F52D", 310, 326, 40, turned(30));
  prop(s, "\U0001F9F2", 440, 260, 30, turned(20));
  // The reading table under it, with stacks of books round the books.
  table(s.cr, {256, 494, 226, 18}, 60, hex(0x7A4A24));
  shelfRow(s, 262, 476, 494, {"\U0001F4D6", "\U0001F4D2", "\U0001F4D5", "\U0001F56F", "\U0001F4D8"}, 30, 52, 10, 0);
  variants(s, {330, 440, 120, 40}, "\U0001F4DA", 2, 36, 50, 10);
}

void paintDesk(SceneContext& s) {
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
  heap(s, {500, 250, 50, 30}, {"\U0001F4C3", "\U0001F58A", "\U0001F5DE", "\u270F", "\U0001F4C4"}, 5, 30, 44, 50, 0);
  heap(s, {566, 246, 50, 30}, {"\U0001F58A", "\U0001F58C", "\U0001F58D", "\u270F", "\u2712"}, 6, 36, 52, 50, 0);
  heap(s, {634, 250, 50, 30}, {"\U0001F4D3", "\U0001F4C3", "\U0001F516", "\U0001F4CE"}, 5, 30, 46, 40, 0);
  heap(s, {702, 250, 50, 30}, {"\U0001F4E6", "\U0001F5C3", "\U0001F4D2", "\U0001F4CC"}, 5, 30, 46, 30, 0);
  // A sea chart pinned beside the map, behind the globe.
  cairo_rectangle(s.cr, 668, 112, 92, 86);
  fillVertical(s.cr, 112, 198, hex(0x7AA0A8), hex(0x5A8088), true);
  setColor(s.cr, hex(0x3A2A1A));
  cairo_set_line_width(s.cr, 3);
  cairo_stroke(s.cr);
  standing(s, "\U0001F3FA", 520, 200, 40);
  shelfRow(s, 496, 760, 200, {"\U0001F4D7", "\U0001F5FF", "\U0001F56F", "\u231B", "\U0001F4D6", "\U0001F3FA"}, 30, 50,
           0, 0);
  standing(s, "\U0001F310", 652, 200, 44);
  variants(s, {730, 150, 20, 20}, "\U0001F30D", 1, 30, 34, 10);
  standing(s, "\U0001F52E", 742, 200, 36);
  standing(s, "\u231B", 580, 200, 36);
  // The desk top and its papers round the envelope.
  cabinet(cr, {486, 470, 270, 100}, kWood, 3);
  roundedRect(cr, 476, 460, 290, 14, 3);
  fillVertical(cr, 460, 474, lighter(kWood, 0.3), darker(kWood, 0.1));
  heap(s, {470, 390, 310, 80}, kPapers, 24, 30, 52, 40, 0);
  prop(s, "\U0001F4E8", 600, 430, 44, turned(-10));
  prop(s, "\U0001F48C", 752, 426, 36, turned(20));
  prop(s, "\U0001F4E9", 520, 440, 36, turned(6));
  standing(s, "\U0001F56F", 500, 460, 44);
}

void paintRightBookcase(SceneContext& s) {
  const double tops[] = {190, 300, 418, 520};
  shelvesCase(s.cr, {776, 30, 260, 546}, kWood, tops, 4);
  // Clocks and vases round the mantel clock.
  for (double top : tops) bookRow(s, 790, 1022, top, top == 190 ? 120 : 90);
  shelfRow(s, 790, 930, 190, {"\u23F0", "\U0001F3FA", "\u231B", "\U0001F5FF", "\U0001F56F"}, 36, 58, 0, 0);
  variants(s, {1004, 168, 20, 10}, "\U0001F570", 1, 30, 36, 0);
  shelfRow(s, 800, 1020, 300, {"\U0001F4D7", "\U0001F3FA", "\U0001F4D3", "\u2696"}, 30, 50, 0, 0);
  // Hats round the mortarboard.
  shelfRow(s, 884, 1020, 418, {"\U0001F3A9", "\U0001F452", "\U0001F4D5", "\U0001F9E2"}, 30, 50, 10, 0);
  shelfRow(s, 800, 1020, 520, {"\U0001F4E6", "\U0001F5C3", "\U0001F9F3", "\U0001F5C4", "\U0001F4D5"}, 36, 56, 0, 0);
}

void paintFloor(SceneContext& s) {
  heap(s, {20, 560, 230, 90}, kBooks, 14, 30, 52, 70, 0);
  heap(s, {500, 570, 200, 80}, {"\U0001F4D7", "\U0001F4D6", "\U0001F5FA", "\U0001F4C3", "\U0001F4F0"}, 10, 30, 54, 60,
       0);
  heap(s, {780, 580, 240, 80}, kBooks, 14, 30, 52, 70, 0);
  prop(s, "\U0001F408", 330, 610, 60, turned(0, true));
  prop(s, "\U0001F9F3", 430, 600, 50, turned(-6));
}

void paintLibrary(SceneContext& s) {
  paintRoom(s);
  paintLeftBookcase(s);
  paintCabinet(s);
  paintDesk(s);
  paintRightBookcase(s);
  paintFloor(s);
}

}  // namespace

const LevelDesign kLibrary{
    .style = {.tone = {.saturation = 0.82, .contrast = 0.86, .cast = hex(0xD8A060, 0.16)}, .edge = hex(0x2A1A0C, 0.6)},
    .paint = paintLibrary,
    .objects = {{
        // books, among the stacks on the reading table
        {.size = 52,
         .look = turned(-6),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F4D6", .dx = 18, .dy = 16, .size = 28, .look = turned(10)}}}},
        // fountain pen, in a pigeonhole among pens and brushes
        {.size = 56,
         .look = turned(10),
         .covers = {{{.emoji = "\u270F", .dx = -18, .dy = 16, .size = 26, .look = turned(10)}}}},
        // magnifying glass, among the instruments in the cabinet
        {.size = 54,
         .look = turned(-15),
         .covers = {{{.emoji = "\u231B", .dx = 18, .dy = 16, .size = 26, .look = {}}}}},
        // mantel clock, among the clocks and vases
        {.size = 50,
         .look = turned(4),
         .dy = 4,
         .covers = {{{.emoji = "\u231B", .dx = -20, .dy = 16, .size = 24, .look = {}}}}},
        // compass, among the instruments
        {.size = 45,
         .look = blended(20, hex(0x8A7050), 0.25, -0.15),
         .dy = 4,
         .covers = {{{.emoji = "\u23F1", .dx = 16, .dy = 16, .size = 22, .look = {}}}}},
        // scroll, among the papers and maps on the top shelf
        {.size = 52,
         .look = blended(-16, hex(0x85806B), 0.2, -0.1),
         .covers = {{{.emoji = "\U0001F4C3", .dx = 18, .dy = 16, .size = 26, .look = turned(20)}}}},
        // feather, in the inkwell among quills and pens
        {.size = 59,
         .look = turned(-15),
         .covers = {{{.emoji = "\U0001F58A", .dx = 14, .dy = 18, .size = 28, .look = turned(-40)}}}},
        // globe, on top of the desk
        {.size = 46,
         .look = blended(12, hex(0x8A6A46), 0.3),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F4C3", .dx = 18, .dy = 18, .size = 24, .look = turned(30)}}}},
        // mortarboard, among the hats
        {.size = 52,
         .look = turned(-14),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F4D8", .dx = 20, .dy = 14, .size = 26, .look = {}}}}},
        // envelope, among the papers on the desk
        {.size = 50,
         .look = blended(16, hex(0x96806B), 0.2, -0.15),
         .covers = {{{.emoji = "\U0001F4C4", .dx = -18, .dy = 14, .size = 28, .look = turned(-20)}}}},
    }},
};

}  // namespace assetgen
