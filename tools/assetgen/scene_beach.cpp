// Level 4, the beach: a busy sea of boats and fish, surf along the shore, rocks and a rock pool, a palm, a stall
// hung with kites and rings, patterned towels, a sandcastle dig and a picnic blanket, shells all over the sand.

#include <cmath>

#include "tools/assetgen/scene_painting.h"

namespace assetgen {
namespace {

// Used only for the sprinkling over the whole beach; paintShells writes out the same four again
// with one more, so a change here does not reach the pile there.
const std::vector<const char*> kShells = {"\U0001F9AA", "\U0001FAB8", "\U0001FAA8", "\u2B50"};

// Works from back to front: sky and clouds, water, wave lines, then what lies on the water. The
// water is filled down to 310, past the shore line that paintShoreAndSand later draws between
// roughly 292 and 303, so the sand covers its lower end and no gap shows.
void paintSeaAndSky(SceneContext& s) {
  cairo_t* cr = s.cr;
  sky(cr, 80, hex(0x78BDE8), hex(0xCDEBFA));
  cloud(cr, 200, 30, 90, hex(0xFFFFFF, 0.9));
  cloud(cr, 640, 22, 70, hex(0xFFFFFF, 0.85));
  cairo_rectangle(cr, 0, 70, 1024, 240);
  fillVertical(cr, 70, 310, hex(0x2A78B0), hex(0x56BCD0));
  // Many bands of waves, busier toward the shore.
  setColor(cr, hex(0xFFFFFF, 0.45));
  cairo_set_line_width(cr, 2.5);
  // Sixteen lines, at y 84 to 294. One wave is 28 * 2 pi, about 176 pixels, long, so steps of 12
  // look smooth. The y * 0.7 term shifts each line by 14 * 0.7 = 9.8 radians against the one
  // above, about 3.5 more than a full turn, which puts crests nearly under troughs instead of
  // lining them up.
  for (double y = 84; y < 300; y += 14) {
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= 1024; x += 12) cairo_line_to(cr, x, y + 3 * std::sin(x / 28 + y * 0.7));
    cairo_stroke(cr);
  }
  heap(s, {0, 80, 1024, 40}, {"\u26F5", "\U0001F6A4", "\U0001F6F6", "\u26F5"}, 6, 26, 44, 10, 0);
  heap(s, {0, 100, 1024, 180}, {"\U0001F30A", "\U0001F42C", "\U0001F433", "\U0001F30A", "\U0001F3CA"}, 18, 30, 60, 20,
       0);
  // A shoal round the fish.
  heap(s, {700, 90, 230, 80}, {"\U0001F41F", "\U0001F421", "\U0001F41F", "\U0001FAB8", "\U0001F30A"}, 14, 24, 46, 40,
       0);
  // Single props follow the heap so that they lie on top of it; painted earlier, they could vanish
  // under the shoal.
  prop(s, "\U0001F420", 880, 150, 36, hued(120, 20));
  prop(s, "\U0001F420", 740, 104, 32, hued(-110, -30, true));
}

// The sand is one closed shape, the shore curve and the two bottom corners. Its fill hides what
// was painted below the curve, so the sea must come before it and everything lying on the beach
// after it.
void paintShoreAndSand(SceneContext& s) {
  cairo_t* cr = s.cr;
  cairo_move_to(cr, 0, 300);
  cairo_curve_to(cr, 300, 280, 700, 320, 1024, 292);
  cairo_line_to(cr, 1024, 768);
  cairo_line_to(cr, 0, 768);
  cairo_close_path(cr);
  fillVertical(cr, 290, 768, hex(0xE8CC90), hex(0xD8B070));
  // Foam along the edge.
  setColor(cr, hex(0xFFFFFF, 0.8));
  for (int i = 0; i < 90; ++i) {
    // Kept in a variable because it sets both the place along the shore and the height of the
    // sine. Centres fall between 284 and 316, a band that straddles the sand's edge.
    const double x = s.random.range(0, 1024);
    ellipse(cr, x, 300 + 10 * std::sin(x / 120) + s.random.range(-6, 6), s.random.range(6, 18), 3);
    cairo_fill(cr);
  }
  // Sand ripples and grains.
  setColor(cr, hex(0xB8904A, 0.45));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 70; ++i) {
    const double x = s.random.range(0, 1024), y = s.random.range(330, 768);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 10, y - 4, x + 20, y + 4, x + 34, y);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 400; ++i) {
    // Without a new sub-path cairo would join each circle to the one before with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, s.random.range(0, 1024), s.random.range(310, 768), s.random.range(0.8, 2.2), 0, 6.2832);
  }
  // All 400 grains are one path, filled once in the ripple colour that is still set, so
  // overlapping grains do not turn darker.
  cairo_fill(cr);
  heap(s, {0, 330, 1024, 340}, kShells, 30, 16, 30, 180, 0);
  variants(s, {0, 330, 1024, 340}, "\U0001F41A", 14, 16, 30, 180);
}

void paintRockPool(SceneContext& s) {
  cairo_t* cr = s.cr;
  stones(cr, {-20, 260, 190, 150}, hex(0x8A8478), s.random, 22, 40, 80);
  // The water goes over the stones and under the heap that lies in it. The gradient ends at the
  // ellipse's own top and bottom, 330 - 34 = 296 and 330 + 34 = 364, so move them together.
  ellipse(cr, 60, 330, 60, 34);
  fillVertical(cr, 296, 364, hex(0x4A9AB0), hex(0x2A6A80));
  heap(s, {0, 290, 170, 100}, {"\U0001FAB8", "\U0001F9AA", "\U0001FABC", "\U0001F33F"}, 16, 22, 44, 180, 0);
  prop(s, "\U0001F991", 130, 290, 40, turned(-40));
  prop(s, "\U0001F419", 120, 380, 34, hued(100, 20));
  prop(s, "\U0001FABC", 20, 280, 34);
}

// The trunk goes up one curve and down another, narrowing from 26 pixels at the foot (200 to 226)
// to 18 at the top (236 to 254). Fronds, coconuts and leaves then go over its upper end in that
// order.
void paintPalm(SceneContext& s) {
  cairo_t* cr = s.cr;
  cairo_move_to(cr, 200, 560);
  cairo_curve_to(cr, 220, 440, 190, 330, 236, 250);
  cairo_line_to(cr, 254, 256);
  cairo_curve_to(cr, 214, 340, 244, 440, 226, 560);
  cairo_close_path(cr);
  // The closing true keeps the path after the fill, because the stroke below outlines the same
  // shape.
  fillVertical(cr, 250, 560, hex(0xA8784A), hex(0x7A5030), true);
  setColor(cr, hex(0x4A3018));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Nine fronds fan out from the crown, from -3.0 to 0.36 radians. Cairo's y grows downward, so
  // negative angles point up, and the added 30 and 60 pull the outer part down into a droop. The
  // first one's tip lies at about 244 - 139 = 105 and 250 - 20 + 60 = 290.
  for (int i = 0; i < 9; ++i) {
    const double a = -3.0 + i * 0.42;
    cairo_move_to(cr, 244, 250);
    cairo_curve_to(cr, 244 + 70 * std::cos(a - 0.3), 250 + 70 * std::sin(a - 0.3), 244 + 120 * std::cos(a),
                   250 + 120 * std::sin(a) + 30, 244 + 140 * std::cos(a), 250 + 140 * std::sin(a) + 60);
    setColor(cr, i % 2 ? hex(0x3E8A3A) : hex(0x2E6E2E));
    cairo_set_line_width(cr, 14);
    // The context is not saved here, so round caps stay in force for later strokes that do not set
    // their own.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Coconuts and the palm's own leaves under the crown.
  for (int i = 0; i < 6; ++i) {
    // x moves on by 9 each time while y cycles through 262, 272 and 282, which bunches the six
    // instead of setting them in a row.
    const double x = 222 + i * 9 + s.random.range(-4, 4), y = 262 + (i % 3) * 10;
    ellipse(cr, x, y, 11, 11);
    fillVertical(cr, y - 11, y + 11, hex(0x8A5A30), hex(0x4A2E14), true);
    setColor(cr, hex(0x2A1A0A));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  heap(s, {190, 230, 110, 40}, {"\U0001F334", "\U0001F33F"}, 5, 30, 50, 180, 0);
  prop(s, "\U0001F965", 300, 300, 30, dyed(hex(0x5AB05A), 60));
  prop(s, "\U0001F330", 196, 300, 26);
}

void paintTowels(SceneContext& s) {
  cairo_t* cr = s.cr;
  // The number passed after each stripe array is its length, so change both together. The cloths
  // are laid before the heaps, which would otherwise be hidden under them.
  const Rgba stripesA[] = {hex(0xE06A4A), hex(0xF4E0B0), hex(0x3A7AB0)};
  const Rgba stripesB[] = {hex(0x2A5A8A), hex(0xE8E0D0), hex(0xE8B04A), hex(0xE8E0D0)};
  stripedCloth(cr, {470, 300, 180, 74}, -4, stripesA, 3, 14);
  stripedCloth(cr, {290, 512, 190, 80}, 6, stripesB, 4, 12);
  heap(s, {470, 296, 190, 70},
       {"\U0001F4D6", "\U0001F9F4", "\U0001F452", "\U0001F459", "\U0001F453", "\U0001F964", "\U0001F4F1", "\U0001F3A7"},
       16, 24, 44, 50, 0);
  prop(s, "\U0001F97D", 640, 340, 36, turned(20));
  prop(s, "\U0001F93F", 482, 336, 40, turned(-10));
  // Shoes and sandals by the lower towel.
  heap(s, {290, 500, 190, 100}, {"\U0001F461", "\U0001F45F", "\U0001F9E2", "\U0001F459", "\U0001F97F"}, 9, 26, 46, 60,
       0);
  prop(s, "\U0001FA74", 444, 566, 40, hued(150, 30));
}

// The castle is a trapezoid, 70 pixels wide at the foot and 30 at the top. It is painted first so
// that the heap and the props can stand in front of it.
void paintDig(SceneContext& s) {
  cairo_t* cr = s.cr;
  // A sandcastle with buckets and spades, and crabs and lobsters about it.
  cairo_move_to(cr, 560, 470);
  cairo_line_to(cr, 580, 420);
  cairo_line_to(cr, 610, 420);
  cairo_line_to(cr, 630, 470);
  cairo_close_path(cr);
  fillVertical(cr, 420, 470, hex(0xD8B070), hex(0xB8904A), true);
  setColor(cr, hex(0x7A5A2A));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  heap(s, {440, 420, 190, 90}, {"\U0001FAA3", "\U0001F3F0", "\U0001F990", "\U0001F99E", "\u2B50", "\U0001FAB8"}, 14, 24,
       48, 50, 0);
  prop(s, "\U0001F980", 470, 500, 30, hued(180, 20));
  prop(s, "\U0001F99E", 600, 450, 40, turned(-50));
  prop(s, "\U0001FAA3", 630, 500, 40, hued(90));
}

void paintStall(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Posts, a striped awning, and things for sale hanging along it.
  for (double x : {690.0, 1010.0}) {
    cairo_rectangle(cr, x, 250, 10, 220);
    setColor(cr, hex(0x8A6038));
    cairo_fill(cr);
  }
  // Nine strips of 38 pixels run from 680 to 680 + 9 * 38 = 1022. Each ends in a half circle of
  // radius 19, half a strip; with y growing downward, the arc from 0 to pi passes below its
  // centre, from the right edge back to the left.
  for (int i = 0; i < 9; ++i) {
    cairo_move_to(cr, 680 + i * 38, 240);
    cairo_line_to(cr, 718 + i * 38, 240);
    cairo_line_to(cr, 718 + i * 38, 276);
    cairo_arc(cr, 699 + i * 38, 276, 19, 0, 3.14159);
    cairo_close_path(cr);
    setColor(cr, i % 2 ? hex(0xF4E8D0) : hex(0xD04A3A));
    cairo_fill(cr);
  }
  const Rgba kiteColours[] = {hex(0xE05A3A), hex(0x3A8AD0), hex(0xF0C040), hex(0x5AB05A), hex(0xB05AB0)};
  // Each kite is 36 wide and they hang 44 apart, at x 712 to 976, every second one 30 lower. The
  // modulus 5 is the length of kiteColours, so the last two kites take the first two colours
  // again.
  for (int i = 0; i < 7; ++i) {
    const double x = 712 + i * 44, y = 330 + (i % 2) * 30, w = 18, h = 26;
    cairo_move_to(cr, x, y - h);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x, y + h);
    cairo_line_to(cr, x - w, y);
    cairo_close_path(cr);
    setColor(cr, kiteColours[i % 5]);
    // Keeps the diamond's path for the outline stroked next.
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x2A2A2A));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  heap(s, {700, 290, 300, 150}, {"\U0001F6DF", "\U0001F452", "\U0001F38F", "\U0001F459", "\U0001FA73", "\U0001F3D6"},
       14, 28, 50, 30, 0);
  prop(s, "\U0001FA81", 860, 320, 40, hued(120, 20));
  prop(s, "\U0001FA81", 720, 400, 36, hued(-140, -30));
  // Balls for sale round the volleyball.
  heap(s, {900, 360, 124, 100}, {"\u26BD", "\U0001F3C0", "\u26BE", "\U0001F94E", "\U0001F3C8"}, 10, 28, 46, 60, 0);
}

void paintPicnic(SceneContext& s) {
  cairo_t* cr = s.cr;
  // The cloth runs to 740 + 290 = 1030, a little past the 1024-wide scene, so no sand shows at its
  // right, while the heap's area ends exactly at 1024.
  checkedCloth(cr, {740, 560, 290, 110}, hex(0xE8E0D0), hex(0x3AA05A, 0.6), 30);
  heap(s, {740, 560, 284, 100},
       {"\U0001F348", "\U0001F95D", "\U0001F379", "\U0001F366", "\U0001F964", "\U0001F34D", "\U0001F96A", "\U0001F353"},
       20, 26, 50, 40, 0);
  prop(s, "\U0001F349", 960, 600, 40, hued(-70, 30));
  prop(s, "\U0001F348", 820, 590, 44);
}

void paintShells(SceneContext& s) {
  heap(s, {0, 520, 280, 140}, {"\U0001F9AA", "\U0001FAB8", "\U0001FAA8", "\u2B50", "\U0001F33F"}, 26, 22, 46, 180, 0);
  variants(s, {0, 520, 280, 140}, "\U0001F41A", 6, 26, 44, 180);
}

// Draws the pole, then a canopy of eight wedges that share one tip. The angles run from pi to 2
// pi, the upper half of an ellipse flattened to 0.45. With cy 404 and r 92 the tip is at 404 - 32
// = 372 and the rim's two ends at 404 + 9 = 413.
void beachUmbrella(cairo_t* cr, double x, double groundY, double cx, double cy, double r, Rgba a, Rgba b) {
  cairo_move_to(cr, x, groundY);
  cairo_line_to(cr, cx, cy);
  setColor(cr, hex(0x6A5A4A));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    // One wedge's a1 is the next one's a0, so they meet without gaps.
    const double a0 = 3.14159 + i * 3.14159 / 8, a1 = a0 + 3.14159 / 8;
    cairo_move_to(cr, cx, cy - r * 0.35);
    cairo_line_to(cr, cx + r * std::cos(a0), cy + r * 0.45 * std::sin(a0) + r * 0.1);
    cairo_line_to(cr, cx + r * std::cos(a1), cy + r * 0.45 * std::sin(a1) + r * 0.1);
    cairo_close_path(cr);
    setColor(cr, i % 2 ? a : b);
    cairo_fill_preserve(cr);
    // The outline is taken from the first colour for both kinds of wedge, so the seams look alike.
    setColor(cr, darker(a, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void paintMoreSand(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Comes before the towel and its heap, which can then cover the foot of the pole at (580, 560).
  beachUmbrella(cr, 580, 560, 566, 404, 92, hex(0xE8B040), hex(0x3A8AC0));
  const Rgba stripes[] = {hex(0xC04A6A), hex(0xF0E0C0), hex(0x4AA0A0)};
  stripedCloth(cr, {500, 560, 210, 84}, -3, stripes, 3, 16);
  heap(s, {500, 550, 220, 100}, {"\U0001F964", "\U0001F9C3", "\U0001F366", "\U0001F4FB", "\U0001F9F4", "\U0001F45B"},
       14, 26, 46, 40, 0);
  // A deckchair and buckets and spades by the palm.
  const Rgba chair[] = {hex(0x3A6AB0), hex(0xF0E8D8)};
  stripedCloth(cr, {30, 440, 110, 60}, -20, chair, 2, 14);
  heap(s, {0, 420, 190, 100}, {"\U0001FAA3", "\U0001F9FA", "\U0001F3D6", "\U0001FAB8", "\U0001F45F"}, 8, 28, 48, 40, 0);
  heap(s, {640, 330, 100, 90}, {"\U0001F9F4", "\U0001F452", "\U0001FA73", "\U0001F4F1"}, 6, 26, 40, 40, 0);
  heap(s, {740, 470, 284, 90}, {"\U0001F9FA", "\U0001FAA8", "\U0001F9AA", "\U0001FAB8", "\U0001F99E", "\U0001F6DF"}, 12,
       26, 48, 90, 0);
  variants(s, {740, 470, 284, 90}, "\U0001F41A", 4, 22, 36, 180);
}

// Later calls paint over earlier ones. The sand must follow the sea; the dig follows paintMoreSand
// so that the castle stands in front of the umbrella's pole; the palm follows the rock pool
// because its left fronds hang over it. The calls also share s.random, so moving one or adding a
// draw shifts random positions painted afterwards.
void paintBeach(SceneContext& s) {
  paintSeaAndSky(s);
  paintShoreAndSand(s);
  paintRockPool(s);
  paintMoreSand(s);
  paintTowels(s);
  paintDig(s);
  paintStall(s);
  paintPalm(s);
  paintPicnic(s);
  paintShells(s);
}

}  // namespace

// An entry carries no name, so its position ties it to its object; swapping two would exchange
// their sizes, looks and covers. Each cover repeats an emoji that the heap around that object also
// uses, so it passes for part of the clutter; when a heap's list changes, check the covers against
// it. Object sizes stay between 46 and 55, while the covers are 20 to 30 and so hide only part of
// an object.
const LevelDesign kBeach{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0xE8C890, 0.14)}, .edge = hex(0x2E2A24, 0.55)},
    .paint = paintBeach,
    .objects = {{
        // shell, among the shells on the sand
        {.size = 49,
         .look = turned(-30),
         .covers = {{{.emoji = "\U0001F33F", .dx = 16, .dy = 16, .size = 26, .look = turned(20)}}}},
        // crab, at the sandcastle among lobsters and shrimps
        {.size = 52,
         .look = blended(27, hex(0xC2A176), 0.2),
         .covers = {{{.emoji = "\U0001FAB8", .dx = -20, .dy = 14, .size = 24, .look = {}},
                     {.emoji = "\U0001F990", .dx = 16, .dy = -14, .size = 22, .look = {}}}}},
        // sunglasses, on the striped towel
        {.size = 55,
         .look = blended(-41, hex(0x2A5A8A), 0.3, 0.12),
         .covers = {{{.emoji = "\U0001F4D6", .dx = 26, .dy = 10, .size = 30, .look = turned(14)}}}},
        // volleyball, among the balls at the stall
        {.size = 46,
         .look = blended(20, hex(0xC19B66), 0.2, -0.05),
         .covers = {{{.emoji = "\u26BE", .dx = -16, .dy = 16, .size = 24, .look = {}},
                     {.emoji = "\u26BD", .dx = 16, .dy = -14, .size = 20, .look = {}}}}},
        // fish, in the shoal
        {.size = 48,
         .look = blended(-14, hex(0x4A90B0), 0.35),
         .covers = {{{.emoji = "\U0001F30A", .dx = 16, .dy = 18, .size = 28, .look = {}}}}},
        // sandal, among the shoes by the towel
        {.size = 55,
         .look = blended(-50, hex(0xBCA988), 0.2),
         .covers = {{{.emoji = "\U0001F461", .dx = 20, .dy = -10, .size = 26, .look = turned(-10)}}}},
        // watermelon, on the picnic blanket
        {.size = 53,
         .look = turned(-3),
         .covers = {{{.emoji = "\U0001F95D", .dx = -18, .dy = 16, .size = 24, .look = {}},
                     {.emoji = "\U0001F353", .dx = 16, .dy = -12, .size = 20, .look = {}}}}},
        // octopus, in the rock pool
        {.size = 48,
         .look = blended(16, hex(0x8B8A79), 0.2),
         .dx = 2,
         .covers = {{{.emoji = "\U0001FAB8", .dx = 14, .dy = 18, .size = 24, .look = {}},
                     {.emoji = "\U0001F9AA", .dx = -16, .dy = -14, .size = 20, .look = {}}}}},
        // coconut, under the palm's crown among coconuts
        {.size = 47,
         .look = turned(30),
         .covers = {{{.emoji = "\U0001F33F", .dx = 14, .dy = -16, .size = 24, .look = turned(120)}}}},
        // kite, hanging at the stall among other kites
        {.size = 50,
         .look = turned(24),
         .covers = {{{.emoji = "\U0001F38F", .dx = 16, .dy = 18, .size = 26, .look = turned(-20)},
                     {.emoji = "\U0001F38F", .dx = -16, .dy = -16, .size = 22, .look = {}}}}},
    }},
};

}  // namespace assetgen
