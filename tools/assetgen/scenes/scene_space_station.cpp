// Level 8, the space station: panels crossed by pipes and cables, a viewport and a porthole onto busy space, a
// shelf of instruments, a bank of screens, a star chart, a bench of gadgets, a shelf of models, a console of
// planet models and a tray of plants.

#include <cmath>

#include "tools/assetgen/scenes/scene_painting.h"

namespace assetgen {
namespace {

// What space holds out of the viewport (no shooting stars or trailing stars: they are the comet's look-alikes).
const std::vector<const char*> kSpace = {"\u2B50", "\u2728", "\U0001F31F", "\U0001F311", "\U0001F315", "\U0001F30F"};
const std::vector<const char*> kGadgets = {"\U0001F50C", "\U0001F4A1", "\U0001F9F2", "\U0001F579", "\U0001F4BE",
                                           "\U0001F4BF", "\U0001F4DF", "\U0001F9EA", "\U0001F9EC", "\U0001F4F1"};

void pipe(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgba colour) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColor(cr, darker(colour, 0.45));
  cairo_set_line_width(cr, width + 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColor(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_move_to(cr, x0, y0 - width * 0.2);
  cairo_line_to(cr, x1, y1 - width * 0.2);
  setColor(cr, lighter(colour, 0.4));
  cairo_set_line_width(cr, width * 0.25);
  cairo_stroke(cr);
}

void space(SceneContext& s, double cx, double cy, double rx, double ry, bool round) {
  cairo_t* cr = s.cr;
  cairo_save(cr);
  if (round) {
    ellipse(cr, cx, cy, rx, ry);
  } else {
    roundedRect(cr, cx - rx, cy - ry, 2 * rx, 2 * ry, 18);
  }
  cairo_clip(cr);
  cairo_paint(cr);
  // Lit space rather than black: a deep blue with a nebula, so the things out there keep their own tones.
  setColor(cr, hex(0x2A3A70));
  cairo_paint(cr);
  setColor(cr, hex(0x6A4A9A, 0.55));
  ellipse(cr, cx + rx * 0.3, cy - ry * 0.2, rx * 0.6, ry * 0.4);
  cairo_fill(cr);
  setColor(cr, hex(0xFFFFFF, 0.9));
  for (int i = 0; i < 120; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + s.random.range(-rx, rx), cy + s.random.range(-ry, ry), s.random.range(0.5, 1.8), 0, 6.2832);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void frame(cairo_t* cr, double cx, double cy, double rx, double ry, bool round) {
  if (round) {
    ellipse(cr, cx, cy, rx + 10, ry + 10);
  } else {
    roundedRect(cr, cx - rx - 10, cy - ry - 10, 2 * rx + 20, 2 * ry + 20, 24);
  }
  setColor(cr, hex(0x5A6478));
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * 3.14159 / 6;
    ellipse(cr, cx + (rx + 10) * std::cos(a), cy + (ry + 10) * std::sin(a), 3, 3);
    setColor(cr, hex(0x2A3040));
    cairo_fill(cr);
  }
}

// Round gauges with needles, in a row, their faces white or (`brass`) old gold.
void gauges(cairo_t* cr, double x, double y, int count, double r, Random& random, bool brass = false) {
  for (int i = 0; i < count; ++i) {
    const double cx = x + i * (2 * r + 8);
    ellipse(cr, cx, y, r, r);
    fillVertical(cr, y - r, y + r, brass ? hex(0xD8C080) : hex(0xF0F2F6), brass ? hex(0x9A7A40) : hex(0xB8C0CC), true);
    setColor(cr, hex(0x3A4456));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    const double a = random.range(-2.6, -0.5);
    cairo_move_to(cr, cx, y);
    cairo_line_to(cr, cx + r * 0.8 * std::cos(a), y + r * 0.8 * std::sin(a));
    setColor(cr, hex(0xC83A2A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void paintHull(SceneContext& s) {
  cairo_t* cr = s.cr;
  wallGradient(cr, 0, 768, hex(0xA8B2C2), hex(0x7A8498));
  gridLines(cr, {0, 0, 1024, 768}, 96, 120, hex(0x5A6478, 0.7), 2);
  setColor(cr, hex(0x4A5468));
  for (double x = 8; x < 1024; x += 96)
    for (double y = 8; y < 768; y += 120)
      for (double dx : {0.0, 80.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + dx, y, 2.5, 0, 6.2832);
      }
  cairo_fill(cr);
  // Pipes and bundles of cables everywhere.
  pipe(cr, 0, 282, 1024, 282, 16, hex(0x8A9AAA));
  pipe(cr, 0, 300, 1024, 300, 8, hex(0xC87A3A));
  pipe(cr, 0, 540, 1024, 540, 14, hex(0x8A9AAA));
  pipe(cr, 290, 0, 290, 768, 12, hex(0x7A8A9A));
  pipe(cr, 690, 0, 690, 768, 12, hex(0x7A8A9A));
  pipe(cr, 900, 0, 900, 768, 8, hex(0x5A9A6A));
  const Rgba cables[] = {hex(0xD04A3A), hex(0x3A7AD0), hex(0xE0C040), hex(0x3AA05A), hex(0x2A2A2A)};
  for (int i = 0; i < 16; ++i) {
    const double x0 = s.random.range(0, 1024), x1 = x0 + s.random.range(-200, 200);
    cairo_move_to(cr, x0, 0);
    cairo_curve_to(cr, x0 + s.random.range(-80, 80), 260, x1 + s.random.range(-80, 80), 500, x1, 768);
    setColor(cr, withAlpha(cables[i % 5], 0.8));
    cairo_set_line_width(cr, s.random.range(2, 5));
    cairo_stroke(cr);
  }
}

void paintWindows(SceneContext& s) {
  // The viewport: saucers of other colours, planets, stars and rockets round the flying saucer.
  space(s, 494, 140, 186, 110, false);
  heap(s, {320, 40, 350, 200}, kSpace, 26, 14, 40, 180, 0);
  prop(s, "\U0001F30D", 620, 200, 60);
  prop(s, "\U0001F311", 380, 80, 40);
  heap(s, {330, 50, 330, 180}, {"\U0001FAA8", "\U0001F311", "\U0001FAA8", "\U0001F311", "\U0001FAA8"}, 16, 18, 44, 180,
       0);
  prop(s, "\U0001F680", 600, 80, 36, dyedDarker(hex(0x3A4A8A), 45, -0.25));
  strew(s, {316, 36, 356, 208}, {"\U0001FAA8", "\U0001F311", "\U0001FAA8", "\u2B50", "\U0001F315"}, 48, 16, 34, 180, 0);
  // Far out, away from the saucer: a silver moon with a face and a dark gold shooting star.
  prop(s, "\U0001F31B", 372, 206, 30, paled(-10, 0.45));
  prop(s, "\U0001F320", 652, 140, 30, dyedDarker(hex(0xE0A030), 10, -0.25));
  frame(s.cr, 494, 140, 186, 110, false);
  // The porthole at the right: satellites, antennas and debris round the satellite.
  space(s, 972, 344, 64, 64, true);
  // A blue planet's limb fills the porthole's lower half, behind the satellite.
  cairo_save(s.cr);
  ellipse(s.cr, 972, 344, 64, 64);
  cairo_clip(s.cr);
  ellipse(s.cr, 1010, 450, 110, 100);
  fillVertical(s.cr, 350, 450, hex(0x5A8AC8), hex(0x2A4A88));
  setColor(s.cr, hex(0xE8F0FF, 0.5));
  for (int i = 0; i < 6; ++i) {
    ellipse(s.cr, s.random.range(920, 1030), s.random.range(360, 410), s.random.range(8, 18), s.random.range(2, 4));
    cairo_fill(s.cr);
  }
  cairo_restore(s.cr);
  heap(s, {910, 282, 124, 124}, kSpace, 10, 12, 26, 180, 0);
  heap(s, {915, 290, 115, 110}, {"\U0001FAA8", "\U0001F311", "\U0001FAA8"}, 5, 16, 28, 180, 0);
  frame(s.cr, 972, 344, 64, 64, true);
}

void paintInstrumentShelf(SceneContext& s) {
  shelf(s.cr, 10, 165, 276, hex(0x5A6478));
  shelfRow(s, 16, 284, 165, {"\U0001F52C", "\U0001F4E1", "\U0001F9EA", "\U0001F526", "\U0001F9ED", "\u2697"}, 34, 60, 0,
           0);
  // Round the telescope, instruments of its greys and brass: a compass, a torch, a microscope.
  standing(s, "\U0001F9ED", 120, 165, 30);
  standing(s, "\U0001F526", 184, 165, 34, turned(-30));
  shelf(s.cr, 10, 262, 276, hex(0x5A6478));
  shelfRow(s, 16, 284, 262, {"\U0001F4E6", "\U0001F9F0", "\U0001F9EA", "\U0001F9EB", "\U0001F4BE"}, 30, 56, 0, 0);
}

void paintScreens(SceneContext& s) {
  cairo_t* cr = s.cr;
  // A bank of screens and computers round the robot.
  roundedRect(cr, 706, 20, 182, 150, 10);
  setColor(cr, hex(0x1E2A3A));
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    const double x = 716 + (i % 3) * 58, y = 30 + (i / 3) * 68;
    roundedRect(cr, x, y, 50, 58, 6);
    setColor(cr, i % 2 ? hex(0x2A6A8A) : hex(0x3A8A5A));
    cairo_fill(cr);
    setColor(cr, hex(0xFFFFFF, 0.5));
    for (int k = 0; k < 4; ++k) cairo_rectangle(cr, x + 6, y + 8 + k * 12, s.random.range(14, 38), 4);
    cairo_fill(cr);
  }
  shelf(s.cr, 700, 250, 196, hex(0x5A6478));
  shelfRow(s, 704, 896, 250, {"\U0001F5A5", "\U0001F4BB", "\U0001F4DF", "\U0001F39B", "\U0001F4FA", "\U0001F4E0"}, 40,
           64, 0, 0);
  // A game on the last screen.
  prop(s, "\U0001F47E", 862, 62, 28);
  prop(s, "\U0001F579", 720, 236, 30);
  prop(s, "\U0001F39A", 840, 200, 30);
}

// The sun's face on the chart: dark spots and pale granules all over it, and flares curling off its limb in its
// golds, so that whatever lies on it (the crescent) is one gold curve among many, not a shape on a plain disc.
void sunSurface(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Places across the disc (-1 to 1 each way) and sizes as shares of its width.
  const double spots[][3] = {{-0.50, -0.43, 0.09}, {-0.21, 0.43, 0.06}, {0.48, -0.30, 0.08},  {0.64, 0.33, 0.11},
                             {-0.57, 0.22, 0.05},  {0.21, -0.65, 0.05}, {-0.05, -0.30, 0.04}, {0.27, 0.57, 0.06},
                             {-0.34, -0.09, 0.04}, {0.71, -0.04, 0.05}};
  for (const auto& spot : spots) {
    ellipse(cr, cx + spot[0] * rx, cy + spot[1] * ry, spot[2] * rx * 1.3, spot[2] * rx);
    setColor(cr, hex(0x7A5428, 0.75));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x5A3A18, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The chart's marks for the sun's bright points.
  const double sparks[][3] = {{-0.7, -0.1, 12}, {0.1, -0.8, 10}, {0.6, 0.1, 14}, {-0.3, 0.6, 10}, {0.35, -0.4, 9}};
  for (const auto& spark : sparks) drawTwinkle(cr, cx + spark[0] * rx, cy + spark[1] * ry, spark[2], hex(0xF8E8B0));
  // Flares: gold arcs standing off the limb and curling back onto the face.
  const double flares[][4] = {{-0.75, -0.22, 0.26, 2.6}, {-0.66, 0.52, 0.22, 3.6}, {0.75, -0.43, 0.24, 5.6},
                              {0.80, 0.39, 0.20, 0.5},   {0.00, -0.76, 0.22, 4.7}, {-0.32, 0.22, 0.16, 0.9},
                              {0.36, -0.02, 0.18, 3.9},  {0.18, 0.43, 0.14, 5.1}};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const auto& flare : flares) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + flare[0] * rx, cy + flare[1] * ry, flare[2] * rx, flare[3], flare[3] + 2.6);
    setColor(cr, hex(0xE8C070, 0.85));
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0x8A6030, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void paintStarChart(SceneContext& s) {
  cairo_t* cr = s.cr;
  space(s, 460, 372, 160, 82, false);
  // Orbits, then moons, comets and shooting stars round the moon and the comet.
  setColor(cr, hex(0x8AB0E0, 0.5));
  cairo_set_line_width(cr, 1.5);
  for (double r : {40.0, 80.0, 120.0, 160.0}) {
    ellipse(cr, 460, 372, r, r * 0.45);
    cairo_stroke(cr);
  }
  // The sun at the chart's middle, its rays crossing the orbits.
  cairo_save(cr);
  roundedRect(cr, 300, 290, 320, 164, 18);
  cairo_clip(cr);
  const double sunX = 476, sunY = 404, sunRx = 76, sunRy = 64;
  ellipse(cr, sunX, sunY, sunRx, sunRy);
  fillVertical(cr, sunY - sunRy, sunY + sunRy, hex(0xC8A860), hex(0x9A7440));
  for (int i = 0; i < 16; ++i) {
    const double a = i * 3.14159 / 8;
    cairo_move_to(cr, sunX + (sunRx + 2) * std::cos(a), sunY + (sunRy + 2) * std::sin(a));
    cairo_line_to(cr, sunX + (sunRx + 16) * std::cos(a), sunY + (sunRy + 14) * std::sin(a));
  }
  setColor(cr, hex(0xE8B850, 0.8));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  sunSurface(cr, sunX, sunY, sunRx, sunRy);
  cairo_restore(cr);
  // The pale band of the galaxy across the chart's left, where the comet's tail lies.
  cairo_save(cr);
  roundedRect(cr, 300, 290, 320, 164, 18);
  cairo_clip(cr);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, 300, 262 + i * 9);
    cairo_curve_to(cr, 340, 300 + i * 9, 380, 330 + i * 8, 430, 454 + i * 6);
    setColor(cr, hex(0xC8D4F0, 0.16));
    cairo_set_line_width(cr, 22 - i * 3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Constellations drawn on the chart: stars joined by fine lines, crossing the comet and the moon.
  const double figures[][5][2] = {{{318, 300}, {344, 318}, {372, 306}, {392, 338}, {366, 360}},
                                  {{316, 396}, {338, 372}, {362, 404}, {388, 388}, {404, 430}},
                                  {{540, 310}, {566, 332}, {600, 318}, {604, 352}, {580, 372}},
                                  {{520, 400}, {548, 420}, {578, 404}, {600, 432}, {566, 444}}};
  for (const auto& figure : figures) {
    cairo_move_to(cr, figure[0][0], figure[0][1]);
    for (int i = 1; i < 5; ++i) cairo_line_to(cr, figure[i][0], figure[i][1]);
    setColor(cr, hex(0xC8D8F0, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (const auto& point : figure) drawTwinkle(cr, point[0], point[1], s.random.range(8, 14), hex(0xF0E8C0));
  }
  // Planets and moons marked on their orbits, stars in between.
  prop(s, "\U0001F30D", 420, 330, 34);
  prop(s, "\U0001F31F", 330, 352, 26, turned(20));
  prop(s, "\U0001F30F", 384, 290, 24);
  prop(s, "\U0001F315", 536, 440, 28);
  prop(s, "\U0001F311", 612, 392, 26);
  prop(s, "\U0001FA90", 584, 312, 34, dyedDarker(hex(0xC08020), 10, -0.2));
  strew(s, {308, 296, 304, 150}, {"\u2B50", "\u2728", "\U0001F31F"}, 56, 12, 24, 180, 0);
  frame(cr, 460, 372, 160, 82, false);
}

void paintBench(SceneContext& s) {
  cairo_t* cr = s.cr;
  roundedRect(cr, 170, 600, 300, 22, 6);
  fillVertical(cr, 600, 622, hex(0xD8DEE8), hex(0x8A94A8), true);
  setColor(cr, hex(0x4A5468));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Tools hung from a rail over the bench, gadgets standing on it: phones, plugs, bulbs and tubes round the battery.
  pegRail(cr, 172, 300, 508, hex(0x5A6478), 5);
  hangingRow(s, 178, 296, 512, {"\U0001F527", "\U0001FA9B", "\U0001F6E0", "\U0001FA9D", "\U0001F50C"}, 26, 40, 20, 0);
  shelfRow(s, 176, 466, 600, kGadgets, 28, 52, 10, 0);
  standing(s, "\U0001F4F1", 226, 600, 40, turned(-12));
  standing(s, "\U0001F4A1", 296, 600, 34, turned(10));
  standing(s, "\U0001F9EA", 236, 600, 38, turned(20));
}

void paintModels(SceneContext& s) {
  shelf(s.cr, 0, 640, 200, hex(0x5A6478));
  shelfRow(s, 4, 196, 640, {"\u2708", "\U0001F6E9", "\U0001F681", "\U0001F3C6", "\U0001F6EB", "\U0001F3CE"}, 30, 54, 20,
           0);
  // More white and red craft round the rocket.
  standing(s, "\U0001F6E9", 30, 640, 44, turned(-10));
  standing(s, "\U0001F681", 112, 640, 40, turned(0, true));
  standing(s, "\U0001F916", 178, 640, 34, dyedDarker(hex(0xC05A20), 0, -0.2));
  shelf(s.cr, 0, 500, 200, hex(0x5A6478));
  shelfRow(s, 4, 196, 500, {"\U0001F4E6", "\U0001F9EF", "\U0001F9F4", "\U0001F5C3", "\U0001F4BC"}, 34, 60, 0, 0);
  standing(s, "\U0001F6F8", 172, 500, 34, dyedDarker(hex(0xE07A30), 0, -0.3));
}

void paintConsole(SceneContext& s) {
  cairo_t* cr = s.cr;
  roundedRect(cr, 706, 520, 320, 150, 12);
  fillVertical(cr, 520, 670, hex(0xB8C8B0), hex(0x6A7E68), true);
  setColor(cr, hex(0x4A5468));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < 9; ++i) {
    const Rgba lights[] = {hex(0xE05A5A), hex(0x5AD08A), hex(0xE0C05A), hex(0x5AB0E0)};
    ellipse(cr, 730 + i * 30, 540, 6, 6);
    setColor(cr, lights[i % 4]);
    cairo_fill(cr);
  }
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 10; ++i) {
      const double x = 716 + i * 30, y = 560 + row * 30;
      roundedRect(cr, x, y, 22, 18, 3);
      const Rgba keys[] = {hex(0x3A4456), hex(0x5A6A80), hex(0xC83A2A), hex(0x3A8A5A), hex(0xE0C05A)};
      setColor(cr, keys[(row * 7 + i * 3) % 5]);
      cairo_fill(cr);
    }
  }
  gauges(cr, 730, 650, 9, 12, s.random);
  // Planet models on the console round the ringed planet.
  // On the console round the ringed planet: discs, dishes, a crystal ball and knobs, its lilacs, greys and rings.
  const std::vector<const char*> desk = {"\U0001F4BF", "\U0001F4C0", "\U0001F9EB",
                                         "\U0001F52E", "\U0001F39B", "\U0001FA80"};
  shelfRow(s, 706, 1020, 520, desk, 30, 50, 0, 0);
  standing(s, "\U0001F52E", 800, 520, 40);
  standing(s, "\U0001F4BF", 868, 520, 38, turned(-20));
  // A tray of plants with green space toys round the alien.
  roundedRect(cr, 812, 626, 212, 18, 4);
  setColor(cr, hex(0x4A5468));
  cairo_fill(cr);
  shelfRow(s, 816, 1020, 626, {"\U0001F331", "\U0001FAB4", "\U0001F33F", "\U0001F96C", "\U0001F335", "\U0001FAB4"}, 34,
           56, 10, 0);
  heap(s, {820, 570, 200, 50}, {"\U0001F331", "\U0001F33F", "\U0001F96C", "\U0001F966"}, 10, 24, 40, 30, 0);
}

void paintRacks(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Storage at the left, under the instruments.
  shelf(cr, 10, 400, 276, hex(0x5A6478));
  shelfRow(s, 16, 284, 400, {"\U0001F6E2", "\U0001F4E6", "\U0001F9EF", "\U0001F39B", "\U0001F4DF", "\U0001F5C4"}, 36,
           70, 0, 0);
  standing(s, "\U0001F52D", 244, 400, 40, dyedDarker(hex(0xB07020), 0, -0.4));
  gauges(cr, 30, 440, 6, 16, s.random);
  // Brass gauges and switches under the star chart.
  gauges(cr, 320, 490, 8, 18, s.random, true);
  for (int i = 0; i < 14; ++i) {
    roundedRect(cr, 316 + i * 26, 520, 14, 24, 3);
    setColor(cr, i % 3 ? hex(0x3A4456) : hex(0xC83A2A));
    cairo_fill(cr);
  }
  shelf(cr, 476, 596, 150, hex(0x5A6478));
  shelfRow(s, 480, 622, 596, {"\U0001F39A", "\U0001F39B", "\U0001F50C", "\U0001F4A1", "\U0001F9F2", "\U0001F4BD"}, 24,
           40, 10, 0);
  // Crates, bottles and spare parts along the floor between the bench and the console, and panels of lights.
  shelf(cr, 470, 640, 236, hex(0x5A6478));
  shelfRow(s, 474, 702, 640,
           {"\U0001F4E6", "\U0001F6E2", "\U0001F9EF", "\U0001F5C4", "\U0001F9F0", "\U0001F9EA", "\U0001F4E1"}, 30, 52,
           0, 0);
  standing(s, "\U0001FAAB", 640, 640, 32, dyedDarker(hex(0x3A6AD0), 8, -0.3));
  shelf(cr, 200, 652, 270, hex(0x5A6478));
  shelfRow(s, 204, 466, 652, {"\U0001F4E6", "\U0001F9EA", "\U0001F4BE", "\U0001F9F2", "\U0001F5C3"}, 22, 34, 0, 0);
  for (int i = 0; i < 6; ++i) {
    roundedRect(cr, 632, 316 + i * 26, 48, 20, 3);
    setColor(cr, hex(0x1E2A3A));
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) {
      ellipse(cr, 640 + k * 11, 326 + i * 26, 3, 3);
      setColor(cr, (i + k) % 3 ? hex(0x5AD08A) : hex(0xE05A5A));
      cairo_fill(cr);
    }
  }
  // An open locker of suits and helmets at the right: suits hung from its rail, helmets and boots on its shelf.
  roundedRect(cr, 704, 292, 190, 160, 6);
  fillVertical(cr, 292, 452, hex(0x4A5468), hex(0x3A4456), true);
  setColor(cr, hex(0x2A3040));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  pegRail(cr, 710, 888, 304, hex(0x8A94A8), 6);
  hangingRow(s, 712, 886, 308, {"\U0001F9BA", "\U0001F97C", "\U0001F9E5", "\U0001F9BA"}, 44, 66, 6, 0);
  shelf(cr, 704, 450, 190, hex(0x5A6478));
  shelfRow(s, 710, 888, 450, {"\U0001FA96", "\U0001F97D", "\U0001F9E4", "\U0001F97E", "\U0001F9EF", "\u26D1"}, 30, 44,
           0, 0);
}

// More rocks and stars crowding the saucer's part of the view, and green on the console over the alien (painted last,
// so that what the rest of the station draws at random stays where it was).
void paintViewportCrowd(SceneContext& s) {
  strew(s, {396, 66, 184, 176}, {"\U0001FAA8", "\u2B50", "\U0001F311", "\u2728", "\U0001FAA8"}, 30, 14, 28, 180, 0);
  // Potted plants on the console's top, above the tray round the alien.
  standing(s, "\U0001FAB4", 928, 520, 40);
  standing(s, "\U0001F335", 968, 520, 34, turned(6));
  standing(s, "\U0001FAB4", 1004, 520, 36, turned(0, true));
}

// The station's growth and gear crowding three objects, each in its own colours (painted after the rest, so that
// what the station draws at random before stays where it was): the hydroponic greens spilling down the console
// round the alien, model craft hung under the shelf over the rocket with red and white gear below it, and pale
// grey gadgets by the battery on the bench.
void paintCrowding(SceneContext& s) {
  heap(s, {826, 548, 170, 140}, {"\U0001F33F", "\U0001F343", "\U0001F331", "\U0001F96C", "\U0001F33F"}, 22, 24, 40, 180,
       0);
  hangingRow(s, 4, 196, 506, {"\u2708", "\U0001FA82", "\U0001F6E9", "\U0001F681", "\U0001FA82"}, 24, 36, 25, 0);
  shelf(s.cr, 0, 712, 200, hex(0x5A6478));
  shelfRow(s, 4, 196, 712, {"\U0001F9EF", "\U0001F6DF", "\U0001F9F0", "\U0001F4E6", "\U0001F6DF"}, 28, 48, 10, 0);
}

void paintSpaceStation(SceneContext& s) {
  paintHull(s);
  paintWindows(s);
  paintInstrumentShelf(s);
  paintScreens(s);
  paintStarChart(s);
  paintRacks(s);
  paintBench(s);
  paintModels(s);
  paintConsole(s);
  paintViewportCrowd(s);
  paintCrowding(s);
}

}  // namespace

const LevelDesign kSpaceStation{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0xA8B8D0, 0.14)}, .edge = hex(0x101828, 0.6)},
    .paint = paintSpaceStation,
    .objects = {{
        // rocket, on the shelf of models among planes and a helicopter
        {.size = 62,
         .look = turned(-12),
         .dy = 2,
         .covers = {{{.emoji = "\u2708", .dx = 22, .dy = 20, .size = 32, .look = turned(20)}}}},
        // flying saucer, in the viewport among rocks and grey moons
        {.size = 62,
         .look = blended(-14, hex(0x5A5A70), 0.35, -0.1),
         .covers = {{{.emoji = "\u2728", .dx = -22, .dy = 18, .size = 26, .look = {}},
                     {.emoji = "\U0001FAA8", .dx = 22, .dy = -14, .size = 24, .look = {}},
                     {.emoji = "\U0001F311", .dx = -24, .dy = -10, .size = 22, .look = {}}}}},
        // ringed planet, on the console among discs, dishes and a crystal ball, in the steel blues of the locker over
        // it
        {.size = 64,
         .look = blended(-20, hex(0x6A7A90), 0.4, -0.15),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F4BF", .dx = 26, .dy = 12, .size = 28, .look = turned(30)}}}},
        // alien, among the plants on their tray
        {.size = 58,
         .look = blended(10, hex(0x5A9A4A), 0.45, -0.1),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F331", .dx = -18, .dy = 20, .size = 30, .look = {}},
                     {.emoji = "\U0001F33F", .dx = 20, .dy = -18, .size = 26, .look = {}}}}},
        // satellite, in the porthole over a blue planet among stars and rocks
        {.size = 60,
         .look = blended(20, hex(0x3A5A98), 0.25, -0.08),
         .dx = 2,
         .covers = {{{.emoji = "\u2B50", .dx = -20, .dy = 20, .size = 22, .look = {}},
                     {.emoji = "\U0001FAA8", .dx = 20, .dy = -18, .size = 22, .look = {}}}}},
        // telescope, among the instruments
        {.size = 62,
         .look = turned(-6),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F9EA", .dx = 22, .dy = 20, .size = 30, .look = {}}}}},
        // robot, among the computers
        {.size = 60,
         .look = {.degrees = 15, .tone = {.lightness = -0.08}},
         .dy = 4,
         .covers = {{{.emoji = "\U0001F579", .dx = 22, .dy = 20, .size = 28, .look = {}},
                     {.emoji = "\U0001F4DF", .dx = -22, .dy = -12, .size = 24, .look = {}}}}},
        // crescent moon, over the sun on the star chart
        {.size = 58,
         .look = blended(15, hex(0xB08A50), 0.45, -0.2),
         .covers = {{{.emoji = "\u2728", .dx = 18, .dy = 18, .size = 24, .look = {}},
                     {.emoji = "\u2B50", .dx = -22, .dy = 2, .size = 22, .look = turned(15)}}}},
        // comet, on the star chart among the constellations
        {.size = 60,
         .look = blended(-5, hex(0x5A6A9A), 0.4, -0.16),
         .covers = {{{.emoji = "\u2B50", .dx = 20, .dy = -18, .size = 22, .look = {}}}}},
        // battery, among the gadgets on the bench under the hung tools
        {.size = 60,
         .look = blended(40, hex(0x82919B), 0.55, -0.2),
         .covers = {{{.emoji = "\U0001F50C", .dx = 20, .dy = 18, .size = 30, .look = turned(-30)},
                     {.emoji = "\U0001F4A1", .dx = -18, .dy = -20, .size = 24, .look = {}}}}},
    }},
};

}  // namespace assetgen
