// Level 4, the beach: a busy sea of boats, surfers and dolphins under a headland, surf along the shore, rocks and a
// rock pool, a palm, a stall hung with beach things, patterned towels under an umbrella, a sandcastle dig and a picnic
// blanket, pebbles and oysters all over the sand. Each object lies among things of its colours but of other kinds; the
// few look-alikes of its own kind are elsewhere, each clearly another colour.

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "tools/assetgen/maths.h"
#include "tools/assetgen/scenes/scene_clearance.h"
#include "tools/assetgen/scenes/scene_painting.h"

namespace assetgen {
namespace {

// Sea, sand and rock things with no object's look.
const std::vector<const char*> kPebbles = {"\U0001F9AA", "\U0001FAB8", "\U0001FAA8", "\u2B50", "\U0001F33F"};

void paintSeaAndSky(SceneContext& s) {
  cairo_t* cr = s.cr;
  sky(cr, 80, hex(0x78BDE8), hex(0xCDEBFA));
  cloud(cr, 200, 30, 90, hex(0xFFFFFF, 0.9));
  cloud(cr, 640, 22, 70, hex(0xFFFFFF, 0.85));
  cairo_rectangle(cr, 0, 70, 1024, 240);
  fillVertical(cr, 70, 310, hex(0x2A78B0), hex(0x56BCD0));
  // A headland across the bay on the horizon, sandy cliffs under olive scrub: the fish below it swims against its
  // colours rather than the sky's.
  cairo_move_to(cr, 690, 74);
  cairo_curve_to(cr, 730, 60, 760, 44, 800, 42);
  cairo_curve_to(cr, 850, 40, 880, 52, 910, 48);
  cairo_curve_to(cr, 950, 44, 990, 36, 1024, 40);
  cairo_line_to(cr, 1024, 76);
  cairo_close_path(cr);
  fillVertical(cr, 36, 76, hex(0xC8A868), hex(0x9A7A48), true);
  setColor(cr, hex(0x5A4A2A));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  setColor(cr, hex(0x6A8A3A, 0.85));
  Random scrub = s.random;  // the scrub's own sequence, leaving the sea's as it was
  for (int i = 0; i < 24; ++i) {
    const double x = scrub.range(720, 1020);
    ellipse(cr, x, 50 - 6 * std::sin((x - 700) / 60) + scrub.range(-3, 3), scrub.range(6, 14), 4);
    cairo_fill(cr);
  }
  // Many bands of waves, busier toward the shore.
  setColor(cr, hex(0xFFFFFF, 0.45));
  cairo_set_line_width(cr, 2.5);
  for (double y = 84; y < 300; y += 14) {
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= 1024; x += 12) cairo_line_to(cr, x, y + 3 * std::sin(x / 28 + y * 0.7));
    cairo_stroke(cr);
  }
  // Boats on the horizon, and surfers, swimmers and dolphins in the waves, all well inside the frame.
  heap(s, {40, 80, 944, 36}, {"\u26F5", "\U0001F6A4", "\U0001F6F6", "\u26F5"}, 6, 26, 44, 10, 0);
  strew(
      s, {40, 100, 944, 180},
      {"\U0001F30A", "\U0001F42C", "\U0001FAB8", "\U0001F30A", "\U0001F3C4", "\U0001F6DF", "\U0001FABC", "\U0001F3CA"},
      64, 24, 44, 30, 0);
  heap(s, {50, 104, 924, 170}, {"\U0001F30A", "\U0001F42C", "\U0001F433", "\U0001F30A", "\U0001F3CA"}, 18, 30, 56, 20,
       0);
  // The fish, olive yellow and dark, among olive turtles, the surf, a sailing boat and coral: no other fish beside it.
  heap(s, {700, 84, 240, 96},
       {"\U0001F30A", "\U0001FAB8", "\U0001F422", "\u26F5", "\U0001F6F6", "\U0001F3C4", "\U0001F3C4", "\U0001F6A4"}, 18,
       24, 44, 40, 0);
  // The sea's own fish keep away from every box.
  scatterClear(s, {40, 96, 944, 190}, {"\U0001F41F", "\U0001F421", "\U0001F41F"}, 26, 22, 38, 30);
  // The one look-alike of the fish, far from it and blue where it is yellow.
  lookAlike(s, "\U0001F420", 440, 196, 38, hued(190, -20));
}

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
    cairo_new_sub_path(cr);
    cairo_arc(cr, s.random.range(0, 1024), s.random.range(310, 768), s.random.range(0.8, 2.2), 0, 6.2832);
  }
  cairo_fill(cr);
  strew(s, {18, 320, 988, 340},
        {"\U0001F9AA", "\U0001FAB8", "\U0001FAA8", "\u2B50", "\U0001F33F", "\U0001F990", "\U0001F9C3", "\U0001F45F",
         "\U0001F366", "\U0001FAB6"},
        42, 16, 30, 180, 30);
  heap(s, {18, 330, 988, 330}, kPebbles, 30, 16, 30, 180, 0);
  // Two shells of another colour than the one to find, far from it.
  lookAlike(s, "\U0001F41A", 452, 380, 30, dyed(hex(0x8A5A32), 50, 0.85));
  lookAlike(s, "\U0001F41A", 700, 640, 28, dyed(hex(0x4A7AC8), -70, 0.85));
}

void paintRockPool(SceneContext& s) {
  cairo_t* cr = s.cr;
  stones(cr, {-20, 260, 190, 150}, hex(0x8A8478), s.random, 22, 40, 80);
  ellipse(cr, 60, 330, 60, 34);
  fillVertical(cr, 296, 364, hex(0x4A9AB0), hex(0x2A6A80));
  // The octopus among pink coral, jellyfish and weed: no squid beside it.
  heap(s, {20, 290, 150, 100}, {"\U0001FAB8", "\U0001F9AA", "\U0001FABC", "\U0001F33F"}, 16, 22, 44, 180, 0);
  prop(s, "\U0001FABC", 20, 280, 34);
  // A boulder by the shore where someone left half a coconut, among pebbles, oysters and driftwood.
  cairo_move_to(cr, 188, 330);
  cairo_curve_to(cr, 190, 296, 220, 286, 250, 288);
  cairo_curve_to(cr, 282, 290, 302, 304, 304, 330);
  cairo_close_path(cr);
  fillVertical(cr, 286, 330, hex(0xA49C8C), hex(0x6E685C), true);
  setColor(cr, hex(0x3E3A32));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  heap(s, {186, 300, 120, 34}, {"\U0001FAA8", "\U0001F9AA", "\U0001FAB5", "\U0001F33F", "\U0001F9AA"}, 9, 20, 34, 180,
       0);
  // The squid and the goggles in the pool's far corner, clear of the octopus and the sunglasses.
  lookAlike(s, "\U0001F991", 120, 420, 34, turned(-40));
  lookAlike(s, "\U0001F97D", 40, 420, 32, turned(15));
}

// A palm rising from the sand in a gentle curve: a tapering trunk ringed by old leaf scars, a crown of feathered
// fronds drooping from its top, and a bunch of whole green-brown coconuts under them.
void paintPalm(SceneContext& s, double baseX, double baseY, double topX, double topY) {
  cairo_t* cr = s.cr;
  const double bendX = baseX - 30, bendY = (baseY + topY) / 2;
  auto along = [&](double t, double& x, double& y) {  // the trunk's middle line, a quadratic curve
    x = (1 - t) * (1 - t) * baseX + 2 * t * (1 - t) * bendX + t * t * topX;
    y = (1 - t) * (1 - t) * baseY + 2 * t * (1 - t) * bendY + t * t * topY;
  };
  auto halfWidth = [](double t) { return 15 - 7 * t; };
  // The outline: up one side, down the other.
  constexpr int kSteps = 40;
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i <= kSteps; ++i) {
      const double t = side == 0 ? i / double(kSteps) : 1 - i / double(kSteps);
      double x, y, x2, y2;
      along(t, x, y);
      along(std::min(1.0, t + 0.01), x2, y2);
      if (t >= 1) along(t - 0.01, x, y), along(t, x2, y2);
      const double dx = x2 - x, dy = y2 - y, len = std::hypot(dx, dy);
      const double nx = -dy / len, ny = dx / len, w = halfWidth(t) * (side == 0 ? 1 : -1);
      along(t, x, y);
      if (side == 0 && i == 0)
        cairo_move_to(cr, x + nx * w, y + ny * w);
      else
        cairo_line_to(cr, x + nx * w, y + ny * w);
    }
  }
  cairo_close_path(cr);
  cairo_pattern_t* bark = cairo_pattern_create_linear(baseX - 20, 0, baseX + 20, 0);
  cairo_pattern_add_color_stop_rgb(bark, 0, 0.62, 0.45, 0.28);
  cairo_pattern_add_color_stop_rgb(bark, 1, 0.42, 0.28, 0.16);
  cairo_set_source(cr, bark);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(bark);
  setColor(cr, hex(0x3A2410));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Leaf scars: shallow rings across the trunk.
  setColor(cr, hex(0x4A3018, 0.7));
  cairo_set_line_width(cr, 1.5);
  for (double t = 0.04; t < 0.97; t += 0.045) {
    double x, y;
    along(t, x, y);
    const double w = halfWidth(t);
    cairo_move_to(cr, x - w + 1, y - 2);
    cairo_curve_to(cr, x - w / 2, y + 3, x + w / 2, y + 3, x + w - 1, y - 2);
    cairo_stroke(cr);
  }
  // Fronds: a curved rib drooping outward, with leaflets along both sides, shorter toward the tip.
  const double angles[] = {-2.9, -2.45, -2.0, -1.55, -1.1, -0.65, -0.2, 0.25, 3.5};
  for (int i = 0; i < 9; ++i) {
    const double a = angles[i], reach = 96 + 22 * std::sin(i * 1.7);
    const Rgba green = i % 2 ? hex(0x3E8A3A) : hex(0x2E6E2E);
    double px = topX, py = topY;
    for (int j = 1; j <= 14; ++j) {
      const double t = j / 14.0;
      const double x = topX + reach * t * std::cos(a), y = topY + reach * t * std::sin(a) + 55 * t * t;
      const double dx = x - px, dy = y - py, len = std::hypot(dx, dy);
      const double nx = -dy / len, ny = dx / len, leaf = 26 * (1 - 0.75 * t);
      setColor(cr, green);
      cairo_set_line_width(cr, 3.5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (double sideSign : {1.0, -1.0}) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + sideSign * nx * leaf - dx * 0.8, y + sideSign * ny * leaf - dy * 0.8 + leaf * 0.35);
      }
      cairo_stroke(cr);
      px = x, py = y;
    }
    cairo_move_to(cr, topX, topY);
    for (int j = 1; j <= 14; ++j) {
      const double t = j / 14.0;
      cairo_line_to(cr, topX + reach * t * std::cos(a), topY + reach * t * std::sin(a) + 55 * t * t);
    }
    setColor(cr, darker(green, 0.35));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  // Whole coconuts hanging under the crown.
  const double nuts[][2] = {{-12, 14}, {8, 16}, {-2, 28}, {16, 30}};
  for (const auto& n : nuts) {
    const double x = topX + n[0], y = topY + n[1];
    ellipse(cr, x, y, 10, 11);
    fillVertical(cr, y - 11, y + 11, hex(0x8A7A3A), hex(0x4A3A14), true);
    setColor(cr, hex(0x2A1A0A));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void paintTowels(SceneContext& s) {
  cairo_t* cr = s.cr;
  const Rgba stripesA[] = {hex(0x2A3A5A), hex(0xE8DCC0), hex(0x3A3A44), hex(0x5A7A9A)};
  const Rgba stripesB[] = {hex(0x2A5A8A), hex(0xE8E0D0), hex(0x8ABCD8), hex(0xE8B04A), hex(0xE8E0D0), hex(0x4A9AA0)};
  stripedCloth(cr, {470, 300, 180, 74}, -4, stripesA, 4, 12);
  stripedCloth(cr, {276, 486, 220, 124}, 6, stripesB, 6, 9);
  // The sunglasses, dark, on the navy and charcoal stripes among phones, headphones, a camera and a book: no other
  // glasses beside them.
  heap(s, {470, 296, 190, 70},
       {"\U0001F4D6", "\U0001F4F7", "\U0001F452", "\U0001F4F1", "\U0001F964", "\U0001F4F1", "\U0001F3A7", "\U0001F526"},
       18, 24, 44, 50, 0);
  // The sandal, pale blue, on narrow stripes of its blues and cream that cross its outline, among swimsuits, shorts,
  // a shirt and lotion: no shoes by it.
  heap(s, {280, 482, 216, 132},
       {"\U0001F9F4", "\U0001FA71", "\U0001F459", "\U0001F9E2", "\U0001F964", "\U0001F4D8", "\U0001FA73", "\U0001F455"},
       14, 24, 42, 60, 0);
  // The reading glasses and a sandal of another colour by the far towel; the shoes by the deckchair.
  lookAlike(s, "\U0001F453", 690, 442, 36, turned(20));
  lookAlike(s, "\U0001FA74", 236, 468, 38, dyed(hex(0xE0A030), 130, 0.9));
  lookAlike(s, "\U0001F461", 60, 500, 36, turned(-20));
}

void paintDig(SceneContext& s) {
  cairo_t* cr = s.cr;
  // A sandcastle with buckets and spades; the crab among orange shrimps, coral, starfish and a red bucket.
  cairo_move_to(cr, 560, 470);
  cairo_line_to(cr, 580, 420);
  cairo_line_to(cr, 610, 420);
  cairo_line_to(cr, 630, 470);
  cairo_close_path(cr);
  fillVertical(cr, 420, 470, hex(0xD8B070), hex(0xB8904A), true);
  setColor(cr, hex(0x7A5A2A));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  heap(s, {440, 420, 190, 90}, {"\U0001FAA3", "\U0001F3F0", "\U0001F990", "\u2B50", "\U0001FAB8", "\U0001F990"}, 14, 24,
       48, 50, 0);
  prop(s, "\U0001FAA3", 630, 500, 40, hued(90));
  // A crab of another colour and a lobster, out on the rocks by the stall.
  lookAlike(s, "\U0001F980", 880, 500, 30, {.degrees = 20, .tone = {.lightness = -0.1, .dye = hex(0x3A5AC8, 0.95)}});
  lookAlike(s, "\U0001F99E", 640, 404, 36, turned(-50));
}

// A striped beach umbrella standing in the sand: a pole, a domed canopy of alternating gores seen a little from
// above, each gore's rim scalloped, and a knob on top.
void paintUmbrella(cairo_t* cr, double baseX, double groundY, double cx, double top, double r, Rgba a, Rgba b) {
  const double height = r * 0.42, depth = r * 0.16;
  cairo_move_to(cr, baseX, groundY);
  cairo_line_to(cr, cx, top + height);
  setColor(cr, hex(0x6A5A4A));
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // A point of the dome at azimuth phi (0 right, pi left, the front half between) and polar angle t (0 the top).
  auto point = [&](double phi, double t, double& x, double& y) {
    x = cx + r * std::sin(t) * std::cos(phi);
    y = top + height * (1 - std::cos(t)) + depth * std::sin(t) * std::sin(phi);
  };
  constexpr int kGores = 8;
  for (int i = 0; i < kGores; ++i) {
    const double phi0 = kPi * i / kGores, phi1 = kPi * (i + 1) / kGores;
    double x, y;
    cairo_move_to(cr, cx, top);
    for (int j = 1; j <= 10; ++j) point(phi0, kPi / 2 * j / 10, x, y), cairo_line_to(cr, x, y);
    for (int j = 1; j <= 8; ++j) {  // the rim sags between the ribs
      const double u = j / 8.0;
      point(phi0 + (phi1 - phi0) * u, kPi / 2, x, y);
      cairo_line_to(cr, x, y + 7 * std::sin(kPi * u));
    }
    for (int j = 9; j >= 0; --j) point(phi1, kPi / 2 * j / 10, x, y), cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    const Rgba colour = i % 2 ? a : b;
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, top + height + depth);
    cairo_pattern_add_color_stop_rgb(shade, 0, lighter(colour, 0.2).r, lighter(colour, 0.2).g, lighter(colour, 0.2).b);
    cairo_pattern_add_color_stop_rgb(shade, 1, darker(colour, 0.15).r, darker(colour, 0.15).g, darker(colour, 0.15).b);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    setColor(cr, darker(a, 0.55));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  ellipse(cr, cx, top - 2, 5, 4);
  setColor(cr, hex(0x6A5A4A));
  cairo_fill(cr);
}

void paintStall(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Posts, a striped awning, a line strung under it with beach things hanging from it, and a counter.
  for (double x : {690.0, 1004.0}) {
    cairo_rectangle(cr, x, 250, 10, 220);
    setColor(cr, hex(0x8A6038));
    cairo_fill(cr);
  }
  for (int i = 0; i < 9; ++i) {
    cairo_move_to(cr, 680 + i * 38, 240);
    cairo_line_to(cr, 718 + i * 38, 240);
    cairo_line_to(cr, 718 + i * 38, 276);
    cairo_arc(cr, 699 + i * 38, 276, 19, 0, 3.14159);
    cairo_close_path(cr);
    setColor(cr, i % 2 ? hex(0xF4E8D0) : hex(0xD04A3A));
    cairo_fill(cr);
  }
  const std::vector<const char*> hung = {"\U0001F6DF", "\U0001F452", "\U0001F38F", "\U0001F459",
                                         "\U0001FA73", "\U0001F3D6", "\U0001FA71", "\U0001F392"};
  for (double y : {300.0, 352.0}) {
    cairo_move_to(cr, 700, y);
    cairo_line_to(cr, 1004, y);
    setColor(cr, hex(0x5A4028));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    hangingRow(s, 704, 1000, y, hung, 30, 46, 16, 0);
  }
  // The counter, where the volleyball sits among straw hats, white and red rings, baskets and bottles of lotion,
  // pale things with lines and bands across them, but no other ball.
  roundedRect(cr, 694, 430, 316, 12, 3);
  fillVertical(cr, 430, 442, hex(0xB8864E), hex(0x7A5430));
  shelfRow(s, 704, 1000, 432, {"\U0001F452", "\U0001F6DF", "\U0001F9FA", "\U0001F452", "\U0001F9F4", "\U0001F6DF"}, 28,
           44, 10, 0);
  // A plain diamond kite flies over the sea, its tail of bows on the wind: of the kite's kind, but not its shape.
  cairo_move_to(cr, 560, 70);
  cairo_curve_to(cr, 600, 160, 520, 240, 560, 320);
  setColor(cr, hex(0xFFFFFF, 0.7));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, 560, 70);
  cairo_curve_to(cr, 540, 96, 580, 110, 556, 136);
  cairo_stroke(cr);
  for (int i = 1; i <= 3; ++i) {
    const double bx = 556 + 6 * std::sin(i * 1.3), by = 70 + i * 18;
    cairo_move_to(cr, bx - 5, by - 3);
    cairo_line_to(cr, bx + 5, by + 3);
    cairo_line_to(cr, bx + 5, by - 3);
    cairo_line_to(cr, bx - 5, by + 3);
    cairo_close_path(cr);
    setColor(cr, hex(0xE8E0D0));
    cairo_fill(cr);
  }
  cairo_move_to(cr, 560, 24);
  cairo_line_to(cr, 578, 48);
  cairo_line_to(cr, 560, 70);
  cairo_line_to(cr, 542, 48);
  cairo_close_path(cr);
  setColor(cr, hex(0x3A6AB0));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0x1A2A4A));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 560, 24);
  cairo_line_to(cr, 560, 70);
  cairo_move_to(cr, 542, 48);
  cairo_line_to(cr, 578, 48);
  cairo_stroke(cr);
  // A football lies on the sand far from the stall.
  lookAlike(s, "\u26BD", 330, 420, 30);
}

void paintPicnic(SceneContext& s) {
  cairo_t* cr = s.cr;
  checkedCloth(cr, {716, 536, 300, 150}, hex(0xE8E0D0), hex(0x3AA05A, 0.6), 30);
  heap(s, {722, 540, 290, 140},
       {"\U0001F957", "\U0001F95D", "\U0001F379", "\U0001F366", "\U0001F964", "\U0001F34D", "\U0001F96A", "\U0001F353"},
       28, 26, 50, 40, 0);
  // The watermelon among red strawberries, cherries and apples spread all over the green checks, so that no red
  // cluster marks its place; green salads rather than melons, its own kind.
  heap(s, {726, 546, 280, 130}, {"\U0001F353", "\U0001F352", "\U0001F34E", "\U0001F345", "\U0001F96D"}, 20, 22, 38, 60,
       0);
}

void paintShells(SceneContext& s) {
  // The shell, pale, among pale pebbles, oysters, feathers and weed.
  heap(s, {24, 520, 256, 130}, {"\U0001F9AA", "\U0001FAB8", "\U0001FAA8", "\u2B50", "\U0001F33F", "\U0001FAB6"}, 28, 22,
       44, 180, 0);
  const Point shell = objectCentre(s.level, 1);
  nest(s, shell.x, shell.y, 28, 40, {"\U0001F9AA", "\U0001FAA8", "\U0001FAB6", "\U0001F9AA"}, 8, 24, 38, 180);
}

void paintMoreSand(SceneContext& s) {
  cairo_t* cr = s.cr;
  paintUmbrella(cr, 572, 566, 566, 352, 96, hex(0xE8B040), hex(0x3A8AC0));
  const Rgba stripes[] = {hex(0xC04A6A), hex(0xF0E0C0), hex(0x4AA0A0)};
  stripedCloth(cr, {500, 560, 210, 84}, -3, stripes, 3, 16);
  heap(s, {500, 550, 220, 100}, {"\U0001F964", "\U0001F9C3", "\U0001F366", "\U0001F4FB", "\U0001F9F4", "\U0001F45B"},
       14, 26, 46, 40, 0);
  // A deckchair, buckets and spades by the palm.
  const Rgba chair[] = {hex(0x3A6AB0), hex(0xF0E8D8)};
  stripedCloth(cr, {30, 440, 110, 60}, -20, chair, 2, 14);
  heap(s, {26, 420, 164, 90}, {"\U0001FAA3", "\U0001F9FA", "\U0001F3D6", "\U0001FAB8", "\U0001F45F"}, 8, 28, 46, 40, 0);
  heap(s, {640, 330, 90, 80}, {"\U0001F9F4", "\U0001F452", "\U0001FA73", "\U0001F4F1"}, 6, 26, 40, 40, 0);
  heap(s, {740, 470, 260, 80}, {"\U0001F9FA", "\U0001FAA8", "\U0001F9AA", "\U0001FAB8", "\U0001F990", "\U0001F6DF"}, 12,
       26, 44, 90, 0);
}

void paintBeach(SceneContext& s) {
  // Each part draws its random choices from its own sequence, so that changing one part leaves the others as they
  // were.
  const auto part = [&s](std::string_view name, void (*paint)(SceneContext&)) {
    s.random = Random(seedFromName(std::string("beach: ").append(name)));
    paint(s);
  };
  part("SeaAndSky", paintSeaAndSky);
  part("ShoreAndSand", paintShoreAndSand);
  part("RockPool", paintRockPool);
  part("MoreSand", paintMoreSand);
  part("Towels", paintTowels);
  part("Dig", paintDig);
  part("Stall", paintStall);
  part("Palm", [](SceneContext& c) { paintPalm(c, 190, 566, 150, 150); });
  part("Picnic", paintPicnic);
  part("Shells", paintShells);
}

}  // namespace

const LevelDesign kBeach{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0xE8C890, 0.14)}, .edge = hex(0x2E2A24, 0.55)},
    .paint = paintBeach,
    .objects = {{
        // shell, among the shells on the sand
        {.size = 60,
         .look = turned(-30),
         .covers = {{{.emoji = "\U0001F33F", .dx = 16, .dy = 16, .size = 26, .look = turned(20)}}}},
        // crab, at the sandcastle among shrimps, coral and starfish
        {.size = 62,
         .look = blended(27, hex(0xC2A176), 0.2),
         .covers = {{{.emoji = "\U0001FAB8", .dx = -20, .dy = 14, .size = 24, .look = {}},
                     {.emoji = "\U0001F990", .dx = 16, .dy = -14, .size = 22, .look = {}}}}},
        // sunglasses, on the striped towel
        {.size = 64,
         .look = blended(-41, hex(0x2A5A8A), 0.3, 0.12),
         .covers = {{{.emoji = "\U0001F4D6", .dx = 26, .dy = 10, .size = 30, .look = turned(14)}}}},
        // volleyball, on the stall's counter among straw hats and rings, in their straw colour
        {.size = 56,
         .look = blended(20, hex(0xC19B66), 0.3, -0.08),
         .covers = {{{.emoji = "\U0001F452", .dx = -18, .dy = 16, .size = 26, .look = turned(-10)},
                     {.emoji = "\U0001F6DF", .dx = 18, .dy = -14, .size = 20, .look = {}}}}},
        // fish, in the surf under the headland among turtles and coral
        {.size = 54,
         .look = blended(-14, hex(0x4A90B0), 0.5, -0.05),
         .covers = {{{.emoji = "\U0001F30A", .dx = 16, .dy = 18, .size = 28, .look = {}}}}},
        // sandal, on the striped towel among swimsuits and lotion
        {.size = 64,
         .look = blended(-50, hex(0xBCA988), 0.2),
         .covers = {{{.emoji = "\U0001FA71", .dx = 20, .dy = -10, .size = 26, .look = turned(-10)}}}},
        // watermelon, on the picnic blanket
        {.size = 62,
         .look = turned(-3),
         .covers = {{{.emoji = "\U0001F95D", .dx = -18, .dy = 16, .size = 24, .look = {}},
                     {.emoji = "\U0001F353", .dx = 16, .dy = -12, .size = 20, .look = {}}}}},
        // octopus, in the rock pool
        {.size = 58,
         .look = blended(16, hex(0x8B8A79), 0.3),
         .dx = 2,
         .covers = {{{.emoji = "\U0001FAB8", .dx = 14, .dy = 18, .size = 24, .look = {}},
                     {.emoji = "\U0001F9AA", .dx = -16, .dy = -14, .size = 20, .look = {}}}}},
        // coconut, half of one left on a boulder among pebbles and driftwood
        {.size = 56,
         .look = blended(30, hex(0xB8A888), 0.3, -0.08),
         .covers = {{{.emoji = "\U0001F33F", .dx = 14, .dy = -16, .size = 24, .look = turned(120)}}}},
        // kite, hanging at the stall among rings, streamers and swimsuits
        {.size = 60,
         .look = turned(24),
         .covers = {{{.emoji = "\U0001F38F", .dx = 16, .dy = 18, .size = 26, .look = turned(-20)},
                     {.emoji = "\U0001F38F", .dx = -16, .dy = -16, .size = 22, .look = {}}}}},
    }},
};

}  // namespace assetgen
