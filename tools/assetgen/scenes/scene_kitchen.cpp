// Level 3, the kitchen: open shelves of crockery, jars and tins, a rail of pans over the stove, a worktop of
// shakers and utensils, and a table under a checked cloth crowded with fruit bowls, bread baskets and eggs.

#include <cmath>
#include <utility>

#include "tools/assetgen/scenes/scene_painting.h"

namespace assetgen {
namespace {

constexpr Rgba kWood = hex(0xA0703E);

const std::vector<const char*> kCrockery = {"\U0001F375", "\u2615",     "\U0001F376", "\U0001F963",
                                            "\U0001FAD9", "\U0001F3FA", "\U0001F95B"};
const std::vector<const char*> kJars = {"\U0001FAD9", "\U0001F36F", "\U0001F96B", "\U0001F9F4",
                                        "\U0001F37E", "\U0001FAD9", "\U0001F9C3"};

void paintWalls(SceneContext& s) {
  cairo_t* cr = s.cr;
  wallGradient(cr, 0, 360, hex(0xE6DCC4), hex(0xD6C8A8));
  // Tiles with a blue flower in every other one.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 1024, 350);
  cairo_clip(cr);
  for (int row = 0; row * 40 < 350; ++row) {
    for (int col = 0; col * 40 < 1024; ++col) {
      const double x = col * 40, y = row * 40;
      cairo_rectangle(cr, x + 1, y + 1, 38, 38);
      setColor(cr, (row + col) % 2 ? hex(0xEFE6D2) : hex(0xDCCFB2));
      cairo_fill(cr);
      if ((row + col) % 2 == 0) {
        star(cr, x + 20, y + 20, 11, 5, 4);
        setColor(cr, hex(0x6A8AB0, 0.7));
        cairo_fill(cr);
      }
    }
  }
  cairo_restore(cr);
  window(cr, {452, 36, 130, 150}, hex(0xA8D8F0), hex(0xE8F6FF), hex(0xF4EEE0), hex(0xC8643A));
}

// What hangs on the tiled wall between the shelves, so that no stretch of tiles is bare: rails of herbs, garlic,
// ladles and cloths along the top, mugs on hooks under the shelves, a clock and a picture.
void paintWallThings(SceneContext& s) {
  cairo_t* cr = s.cr;
  const std::vector<const char*> hung = {"\U0001F33F", "\U0001F9C4", "\U0001F336", "\U0001F9C5", "\U0001F96F",
                                         "\U0001F52A", "\U0001F374", "\U0001F9FA", "\U0001F95E"};
  for (const auto& [x0, x1] : {std::pair{0.0, 440.0}, {834.0, 1024.0}}) {
    roundedRect(cr, x0, 18, x1 - x0, 7, 3);
    fillVertical(cr, 18, 25, hex(0xC8C8C8), hex(0x707070));
    hangingRow(s, x0 + 4, x1 - 4, 24, hung, 34, 54, 12, 0);
  }
  hangingRow(s, 604, 830, 66, {"\U0001F33F", "\U0001F9C4", "\U0001F9C5", "\U0001F336"}, 22, 30, 10, 0);
  // Mugs hanging under the shelves.
  for (double x = 24; x < 410; x += 30) prop(s, "\u2615", x, 176, 24, dyed(hex(0x4A7AC0), 180 - x / 8));
  for (double x = 24; x < 320; x += 32) prop(s, "\U0001F375", x, 272, 22, turned(170 + x / 20));
  for (double x = 846; x < 1020; x += 30) prop(s, "\u2615", x, 166, 24, dyed(hex(0x5AA05A), 180 + x / 30));
  // Between the lower shelves and the worktop: bunches of herbs, and a rail of things at the right.
  hangingRow(s, 340, 440, 190, {"\U0001F33F", "\U0001F9C4", "\U0001F9C5"}, 26, 36, 10, 0);
  roundedRect(cr, 840, 188, 180, 6, 3);
  fillVertical(cr, 188, 194, hex(0xC8C8C8), hex(0x707070));
  hangingRow(s, 844, 1016, 192, {"\U0001F33F", "\U0001F9C4", "\U0001F95E", "\U0001F96F", "\U0001F9C5", "\U0001F52A"},
             28, 40, 12, 0);
  prop(s, "\U0001F570", 405, 214, 38);
  prop(s, "\U0001F5BC", 610, 232, 40, turned(-4));
}

// An S-hook from a rail at railY down to the top of what hangs from it at bottomY.
void sHook(cairo_t* cr, double x, double railY, double bottomY) {
  cairo_new_path(cr);
  cairo_arc(cr, x, railY + 3, 4, 3.14159 * 0.9, 3.14159 * 2.1);
  cairo_move_to(cr, x + 4, railY + 3);
  cairo_line_to(cr, x + 1, bottomY - 6);
  cairo_arc_negative(cr, x - 2, bottomY - 3, 3, 0, 3.14159);
  setColor(cr, hex(0x505058));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void paintLeftShelves(SceneContext& s) {
  shelf(s.cr, 6, 152, 420, kWood);
  shelfRow(s, 14, 420, 152, kCrockery, 30, 52, 0, 0);
  // Cream jugs, a vase and a sugar bowl round the teapot, no other teapot.
  const Point teapot = objectCentre(s.level, 5);
  standing(s, "\U0001F3FA", teapot.x - 40, 152, 46, turned(-4));
  standing(s, "\U0001F95B", teapot.x + 46, 152, 40);
  shelf(s.cr, 6, 250, 330, kWood);
  shelfRow(s, 14, 330, 250, kJars, 28, 50, 0, 40);
}

void paintPanRail(SceneContext& s) {
  cairo_t* cr = s.cr;
  roundedRect(cr, 604, 60, 224, 10, 4);
  fillVertical(cr, 60, 70, hex(0xC8C8C8), hex(0x707070));
  // Pans, pots and ladles hang from S-hooks on the rail, each on a hook at its own height.
  const Point pan = objectCentre(s.level, 6);
  struct Hung {
    const char* emoji;
    double x, y, size, degrees;
  };
  const Hung hung[] = {{"\U0001F958", 628, 112, 52, -80},
                       {"\U0001F372", 790, 168, 44, 10},
                       {"\U0001F958", 772, 106, 42, 100},
                       {"\U0001F52A", 618, 170, 36, 140},
                       {"\U0001FAD5", 812, 214, 34, -10}};
  for (const Hung& h : hung) sHook(cr, h.x, 70, h.y - h.size / 2 + 4);
  sHook(cr, pan.x, 70, pan.y - 40);
  for (const Hung& h : hung) prop(s, h.emoji, h.x, h.y, h.size, turned(h.degrees));
  prop(s, "\U0001F9C4", 700, 88, 28);
  prop(s, "\U0001F336", 812, 94, 30, turned(170));
}

void paintRightShelves(SceneContext& s) {
  shelf(s.cr, 834, 142, 196, kWood);
  shelfRow(s, 840, 1024, 142, {"\U0001F9C8", "\U0001F36F", "\U0001FAD9", "\U0001F35E", "\U0001F96B"}, 28, 48, 0, 0);
  const Point cheese = objectCentre(s.level, 2);
  standing(s, "\U0001F370", cheese.x - 40, 142, 40, turned(-8));
  standing(s, "\U0001F9C8", cheese.x + 34, 142, 26, turned(10));
  standing(s, "\U0001F9C7", cheese.x - 10, 142, 30, turned(10));
  standing(s, "\U0001F9C8", cheese.x + 20, 142, 30);
  shelf(s.cr, 834, 246, 196, kWood);
  shelfRow(s, 840, 1024, 246, {"\U0001F96B", "\U0001F9C3", "\U0001F37E", "\U0001FAD9", "\U0001F95B"}, 30, 50, 0, 30);
}

void paintWorktop(SceneContext& s) {
  cairo_t* cr = s.cr;
  cabinet(cr, {0, 350, 1024, 110}, hex(0x6A8A6A), 7);
  // Some of the doors stand open on shelves of pots, baskets and jars.
  for (const double x : {16.0, 304.0, 450.0, 738.0}) {
    cairo_rectangle(cr, x, 360, 132, 92);
    fillVertical(cr, 360, 452, hex(0x3A2A1A), hex(0x5A4028));
    cairo_rectangle(cr, x, 404, 132, 5);
    setColor(cr, hex(0x8A6A4A));
    cairo_fill(cr);
    shelfRow(s, x + 2, x + 130, 404,
             {"\U0001FAD9", "\U0001F96B", "\U0001F9FA", "\U0001F37E", "\U0001F963", "\U0001F36F"}, 24, 40, 0, 30);
    shelfRow(s, x + 2, x + 130, 452,
             {"\U0001F958", "\U0001F372", "\U0001F9FA", "\U0001F954", "\U0001F9C5", "\U0001FAD5"}, 26, 42, 0, 0);
  }
  // Tea towels hanging from the handles.
  const Rgba towelA[] = {hex(0xE8E0D0), hex(0x4A6A9A)}, towelB[] = {hex(0xE8D0A0), hex(0xB0503A), hex(0xE8E0D0)};
  stripedCloth(cr, {120, 380, 40, 64}, 3, towelA, 2, 8);
  stripedCloth(cr, {560, 384, 44, 60}, -4, towelB, 3, 7);
  stripedCloth(cr, {860, 380, 40, 64}, 2, towelA, 2, 6);
  roundedRect(cr, -10, 336, 1044, 18, 4);
  fillVertical(cr, 336, 354, hex(0xE8DCC0), hex(0xB0A080));
  // The stove, with pots.
  roundedRect(cr, 612, 318, 200, 22, 4);
  fillVertical(cr, 318, 340, hex(0x8A8A90), hex(0x4A4A50));
  standing(s, "\U0001F372", 650, 320, 56);
  standing(s, "\U0001F958", 770, 322, 52, turned(0, true));
  // Shakers, bottles and jars at the left, round the salt.
  shelfRow(s, 10, 240, 338, {"\U0001FAD9", "\U0001F376", "\U0001F9F4", "\U0001F36F", "\U0001F9C3", "\U0001F95B"}, 28,
           46, 0, 0);
  // White and grey bottles, jugs and a mortar round the salt: its colours, not its kind.
  standing(s, "\U0001F95B", 60, 338, 40);
  standing(s, "\U0001F376", 186, 338, 38, turned(0, true));
  // A string of chillies hung on the wall, and red things on the worktop round the apple.
  cairo_move_to(cr, 330, 262);
  cairo_curve_to(cr, 380, 286, 430, 286, 480, 262);
  setColor(cr, hex(0x6A4A2A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < 9; ++i) {
    prop(s, "\U0001F336", 340 + i * 17, 284 + 8 * std::sin(i * 0.4), 30, turned(160 + i * 9));
  }
  shelfRow(s, 330, 470, 338, {"\U0001F345", "\U0001F352", "\U0001F96B", "\U0001F336", "\U0001F351"}, 24, 40, 20, 0);
  const Point apple = objectCentre(s.level, 1);
  standing(s, "\U0001F345", apple.x - 40, 338, 40, turned(-10));
  standing(s, "\U0001F351", apple.x + 42, 336, 36, turned(12));
  standing(s, "\U0001F345", apple.x + 18, 312, 34, turned(20));
  standing(s, "\U0001F351", apple.x - 18, 306, 32, turned(-20));
  standing(s, "\U0001F96D", 350, 338, 34);
  shelfRow(s, 480, 600, 338, kCrockery, 30, 44, 0, 0);
  // A crock of utensils round the spoon.
  standing(s, "\U0001F3FA", 864, 346, 60);
  prop(s, "\U0001F374", 840, 300, 50, turned(-20));
  prop(s, "\U0001F962", 892, 300, 48, turned(20));
  prop(s, "\U0001F52A", 880, 290, 44, turned(-60));
  prop(s, "\U0001F962", 904, 326, 36, turned(40));
  shelfRow(s, 920, 1024, 338, {"\U0001F9F4", "\U0001FAD9", "\U0001F36F"}, 26, 40, 0, 0);
  shelfRow(s, 950, 1024, 338, {"\U0001FAD9", "\U0001F36F", "\U0001F96B"}, 26, 40, 0, 0);
}

// A platter the things of a heap lie on.
void platter(cairo_t* cr, double cx, double cy, double rx, Rgba colour) {
  ellipse(cr, cx, cy, rx, rx * 0.32);
  fillVertical(cr, cy - rx * 0.32, cy + rx * 0.32, lighter(colour, 0.25), darker(colour, 0.2), true);
  setColor(cr, darker(colour, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  ellipse(cr, cx, cy - 2, rx * 0.72, rx * 0.2);
  setColor(cr, darker(colour, 0.12));
  cairo_fill(cr);
}

void paintTable(SceneContext& s) {
  cairo_t* cr = s.cr;
  // A checked cloth over the whole front.
  checkedCloth(cr, {0, 452, 1024, 316}, hex(0xF0E6D0), hex(0xC0503A, 0.55), 44);
  cairo_rectangle(cr, 0, 448, 1024, 6);
  setColor(cr, hex(0x9A3A2A));
  cairo_fill(cr);
  // Plates, cutlery, cups and crumbs over the whole cloth, under the platters.
  strew(s, {0, 466, 1024, 200},
        {"\U0001F37D", "\U0001F374", "\U0001F962", "\u2615", "\U0001F95B", "\U0001F9C1", "\U0001F36A", "\U0001F352",
         "\U0001F9C8", "\U0001F95E", "\U0001F34F", "\U0001F36B"},
        40, 26, 42, 60, 0);
  // Eggs, garlic and onions in a bowl at the left.
  platter(cr, 80, 630, 86, hex(0xE8E0D0));
  heap(s, {20, 560, 130, 70}, {"\U0001F9C4", "\U0001F9C5", "\U0001F9C4", "\U0001F35A", "\U0001F9C4"}, 12, 26, 42, 60,
       0);
  prop(s, "\U0001F95B", 170, 540, 50);
  prop(s, "\U0001F9C8", 196, 612, 40, turned(-10));
  // A basket of bread round the croissant.
  platter(cr, 376, 630, 100, hex(0xC89050));
  heap(s, {296, 560, 170, 60}, {"\U0001F956", "\U0001F35E", "\U0001F968", "\U0001F96F", "\U0001F9C7", "\U0001F36A"}, 16,
       30, 56, 70, 0);
  prop(s, "\U0001F968", 430, 620, 40, turned(20));
  prop(s, "\U0001F956", 300, 620, 60, turned(-50));
  // A bowl of fruit round the lemon, with limes.
  platter(cr, 600, 600, 96, hex(0xD8B890));
  heap(s, {530, 520, 150, 60}, {"\U0001F350", "\U0001F34F", "\U0001F34A", "\U0001F96D", "\U0001F95D", "\U0001F33D"}, 16,
       30, 48, 60, 0);
  prop(s, "\U0001F34A", 662, 548, 34, turned(-30));
  // More on the table: a pie, cake, honey, milk, and the fruit bowl at the right round the banana.
  prop(s, "\U0001F967", 480, 540, 50);
  prop(s, "\U0001F370", 720, 530, 44);
  prop(s, "\U0001F36F", 250, 530, 44);
  platter(cr, 930, 540, 100, hex(0xE0D0B0));
  heap(s, {860, 470, 150, 60}, {"\U0001F34D", "\U0001F350", "\U0001F96D", "\U0001F33D", "\U0001F34A", "\U0001F351"}, 16,
       30, 50, 60, 0);
  prop(s, "\U0001F33D", 990, 490, 36, turned(40));
  heap(s, {740, 500, 100, 60}, {"\U0001F347", "\U0001F352", "\U0001F95D", "\U0001F966"}, 8, 28, 44, 60, 0);
  heap(s, {200, 490, 80, 40}, {"\U0001F96C", "\U0001F966", "\U0001F952"}, 5, 28, 44, 60, 0);
  // Sweets and jugs in the gaps along the cloth.
  heap(s, {150, 470, 140, 180}, {"\U0001F9C1", "\U0001F369", "\U0001F36E", "\U0001F95E", "\U0001F36B", "\U0001F95B"}, 9,
       28, 46, 30, 0);
  heap(s, {470, 470, 50, 180}, {"\U0001F9C1", "\U0001F369", "\U0001F36A", "\U0001F95B"}, 4, 28, 40, 30, 0);
  heap(s, {690, 470, 150, 190}, {"\U0001F9C1", "\U0001F36E", "\U0001F375", "\U0001F9C3", "\U0001F36B", "\U0001F95E"},
       10, 28, 48, 30, 0);
  // A dark blue teapot on the cloth, far from the cream one on the shelf.
  standing(s, "\U0001FAD6", 790, 650, 46,
           {.degrees = 0, .mirrored = false, .tone = {.lightness = -0.2, .dye = hex(0x2A3A8A, 0.95)}});
}

// One look-alike of each object, away from every box, recoloured in lightness or blue/yellow.
void paintLookAlikes(SceneContext& s) {
  const EmojiLook blue{.degrees = 0, .mirrored = false, .tone = {.hueTurn = 180, .saturation = 1.4}};
  const EmojiLook white{.degrees = 0, .mirrored = false, .tone = {.saturation = 0.2, .lightness = 0.55}};
  const EmojiLook deepBlue{.degrees = 0, .mirrored = false, .tone = {.lightness = -0.2, .dye = hex(0x2A3A8A, 0.95)}};
  auto turnedBy = [](EmojiLook look, double degrees) {
    look.degrees = degrees;
    return look;
  };
  // A pale apple on the cloth, a blue cheese on the crockery shelf, a blue egg by the bread basket.
  prop(s, "\U0001F34E", 724, 604, 36, turnedBy(white, 14));
  standing(s, "\U0001F9C0", 392, 152, 34, blue);
  prop(s, "\U0001F95A", 480, 622, 30, turnedBy(deepBlue, -30));
  // A blue banana on the worktop, a deep blue frying pan on the stove, a deep blue spoon in the left cupboard.
  standing(s, "\U0001F34C", 560, 338, 40, turnedBy(blue, -10));
  standing(s, "\U0001F373", 704, 322, 40, deepBlue);
  prop(s, "\U0001F944", 80, 386, 34, turnedBy(deepBlue, 80));
  // A deep blue salt shaker on the right shelf, a lemon turned blue on the cloth, a dark croissant on the top shelf.
  standing(s, "\U0001F9C2", 972, 246, 34, deepBlue);
  prop(s, "\U0001F34B", 256, 548, 34, turnedBy(blue, 20));
  standing(s, "\U0001F950", 862, 142, 38, deepBlue);
}

void paintKitchen(SceneContext& s) {
  paintWalls(s);
  paintWallThings(s);
  paintLeftShelves(s);
  paintPanRail(s);
  paintRightShelves(s);
  paintWorktop(s);
  paintTable(s);
  paintLookAlikes(s);
}

}  // namespace

const LevelDesign kKitchen{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0xE0C890, 0.14)}, .edge = hex(0x3A2A18, 0.6)},
    .paint = paintKitchen,
    // A step harder than the garden: each object's colours moved further toward its surroundings, among things of
    // its colours, with a second piece over it here and there.
    .objects = {{
        // apple, among tomatoes, peaches and chillies on the worktop
        {.size = 58,
         .look = blended(-10, hex(0xA05038), 0.55, -0.08),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F352", .dx = 20, .dy = 18, .size = 24, .look = {}},
                     {.emoji = "\U0001F336", .dx = -22, .dy = -20, .size = 24, .look = turned(150)}}}},
        // cheese, on the top shelf among butter and jars
        {.size = 58,
         .look = blended(-7, hex(0xC6BBA1), 0.4),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F9C8", .dx = -22, .dy = 16, .size = 26, .look = {}}}}},
        // egg, in the bowl of garlic and onions
        {.size = 56,
         .look = blended(45, hex(0xE0D8C8), 0.3),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F9C4", .dx = 20, .dy = 20, .size = 26, .look = turned(-20)}}}},
        // banana, in the fruit bowl at the right
        {.size = 60,
         .look = blended(-20, hex(0xC89040), 0.5),
         .covers = {{{.emoji = "\U0001F350", .dx = -22, .dy = 22, .size = 26, .look = {}},
                     {.emoji = "\U0001F34D", .dx = 24, .dy = -22, .size = 24, .look = turned(20)}}}},
        // teapot, among the jugs and cups on the crockery shelf
        {.size = 62,
         .look = blended(0, hex(0xC2B39B), 0.55, 0.05, true),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F375", .dx = 24, .dy = 18, .size = 24, .look = {}}}}},
        // frying pan, hanging from a hook on the rail, handle up
        {.size = 64,
         .look = blended(-120, hex(0x8A7A6A), 0.3),
         .covers = {{{.emoji = "\U0001F9C4", .dx = -22, .dy = -24, .size = 24, .look = {}}}}},
        // spoon, in the crock of utensils
        {.size = 62,
         .look = blended(5, hex(0xA08060), 0.25),
         .covers = {{{.emoji = "\U0001F962", .dx = 16, .dy = 22, .size = 28, .look = turned(-30)}}}},
        // salt, among white bottles and jugs
        {.size = 58,
         .look = blended(30, hex(0xC8C0B0), 0.3),
         .dy = 2,
         .covers = {{{.emoji = "\U0001FAD9", .dx = 20, .dy = 18, .size = 24, .look = {}}}}},
        // lemon, in the fruit bowl with limes and pears
        {.size = 58,
         .look = blended(-24, hex(0x9C986E), 0.4),
         .covers = {{{.emoji = "\U0001F350", .dx = 20, .dy = 20, .size = 26, .look = {}}}}},
        // croissant, in the bread basket
        {.size = 60,
         .look = blended(24, hex(0xB88040), 0.25),
         .covers = {{{.emoji = "\U0001F956", .dx = 18, .dy = 22, .size = 34, .look = turned(-40)}}}},
    }},
};

}  // namespace assetgen
