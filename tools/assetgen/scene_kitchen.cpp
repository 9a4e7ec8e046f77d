// Level 3, the kitchen: open shelves of crockery, jars and tins, a rail of pans over the stove, a worktop of
// shakers and utensils, and a table under a checked cloth crowded with fruit bowls, bread baskets and eggs.

#include <cmath>

#include "tools/assetgen/scene_painting.h"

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

void paintLeftShelves(SceneContext& s) {
  shelf(s.cr, 6, 152, 420, kWood);
  shelfRow(s, 14, 420, 152, kCrockery, 30, 52, 0, 0);
  standing(s, "\U0001FAD6", 150, 152, 44, hued(140));
  standing(s, "\U0001FAD6", 330, 152, 38, hued(-80, 0, true));
  shelf(s.cr, 6, 250, 330, kWood);
  shelfRow(s, 14, 330, 250, kJars, 28, 50, 0, 40);
}

void paintPanRail(SceneContext& s) {
  cairo_t* cr = s.cr;
  roundedRect(cr, 604, 60, 224, 10, 4);
  fillVertical(cr, 60, 70, hex(0xC8C8C8), hex(0x707070));
  // Pans, pots and ladles hang from hooks, handles up.
  prop(s, "\U0001F958", 636, 136, 62, turned(-80));
  prop(s, "\U0001F372", 668, 200, 50, turned(10));
  prop(s, "\U0001F958", 762, 120, 46, turned(100, true));
  prop(s, "\U0001FAD5", 800, 180, 48, turned(-10));
  prop(s, "\U0001F944", 742, 200, 44, dyed(hex(0xA0602A), 200));
  prop(s, "\U0001F52A", 620, 210, 40, turned(140));
  prop(s, "\U0001F9C4", 700, 90, 30);
  prop(s, "\U0001F9C4", 720, 96, 26);
  prop(s, "\U0001F336", 812, 96, 34, turned(170));
  prop(s, "\U0001F336", 790, 100, 30, turned(190));
}

void paintRightShelves(SceneContext& s) {
  shelf(s.cr, 834, 142, 196, kWood);
  shelfRow(s, 840, 1024, 142, {"\U0001F9C8", "\U0001F36F", "\U0001FAD9", "\U0001F35E", "\U0001F96B"}, 28, 48, 0, 0);
  standing(s, "\U0001F9C0", 1004, 142, 36, greyed());
  shelf(s.cr, 834, 246, 196, kWood);
  shelfRow(s, 840, 1024, 246, {"\U0001F96B", "\U0001F9C3", "\U0001F37E", "\U0001FAD9", "\U0001F95B"}, 30, 50, 0, 30);
}

void paintWorktop(SceneContext& s) {
  cairo_t* cr = s.cr;
  cabinet(cr, {0, 350, 1024, 110}, hex(0x6A8A6A), 7);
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
  standing(s, "\U0001FAD5", 710, 322, 40);
  // Shakers, bottles and jars at the left, round the salt.
  shelfRow(s, 10, 240, 338, {"\U0001FAD9", "\U0001F376", "\U0001F9F4", "\U0001F36F", "\U0001F9C3", "\U0001F95B"}, 28,
           46, 0, 0);
  standing(s, "\U0001F9C2", 90, 338, 40, dyed(hex(0x8A3A10)));
  standing(s, "\U0001F9C2", 186, 338, 36, dyed(hex(0x3A6AB0)));
  standing(s, "\U0001F9C2", 160, 338, 40, dyed(hex(0x3A9A4A), -12));
  standing(s, "\U0001F9C2", 52, 338, 34, dyed(hex(0xC04A3A), 10));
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
  standing(s, "\U0001F34E", 450, 338, 32, hued(80));
  standing(s, "\U0001F96D", 350, 338, 34);
  shelfRow(s, 480, 600, 338, kCrockery, 30, 44, 0, 0);
  // A crock of utensils round the spoon.
  standing(s, "\U0001F3FA", 864, 346, 60);
  prop(s, "\U0001F374", 840, 300, 50, turned(-20));
  prop(s, "\U0001F962", 892, 300, 48, turned(20));
  prop(s, "\U0001F52A", 880, 290, 44, turned(-60));
  prop(s, "\U0001F944", 900, 330, 40, dyed(hex(0xA0602A), 30));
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
  // Eggs, garlic and onions in a bowl at the left.
  platter(cr, 80, 630, 86, hex(0xE8E0D0));
  heap(s, {20, 560, 130, 70}, {"\U0001F9C4", "\U0001F9C5", "\U0001F954", "\U0001F9C4", "\U0001F35A"}, 12, 26, 42, 60,
       0);
  prop(s, "\U0001F95A", 24, 572, 34, dyed(hex(0x9A5020), 30, 0.95));
  prop(s, "\U0001F95A", 136, 618, 32, dyed(hex(0x9A5020), -20, 0.95));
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
  prop(s, "\U0001F34B", 560, 580, 38, hued(70, 20));
  prop(s, "\U0001F34B", 650, 540, 34, hued(60, -30));
  // More on the table: a pie, cake, honey, milk, and the fruit bowl at the right round the banana.
  prop(s, "\U0001F967", 480, 540, 50);
  prop(s, "\U0001F370", 720, 530, 44);
  prop(s, "\U0001F36F", 250, 530, 44);
  platter(cr, 930, 540, 100, hex(0xE0D0B0));
  heap(s, {860, 470, 150, 60}, {"\U0001F34D", "\U0001F350", "\U0001F96D", "\U0001F33D", "\U0001F34A", "\U0001F351"}, 16,
       30, 50, 60, 0);
  prop(s, "\U0001F34C", 880, 520, 40, hued(70, -30));
  prop(s, "\U0001F34C", 990, 490, 36, hued(-60, 40));
  heap(s, {740, 500, 100, 60}, {"\U0001F347", "\U0001F352", "\U0001F95D", "\U0001F966"}, 8, 28, 44, 60, 0);
  heap(s, {200, 490, 80, 40}, {"\U0001F96C", "\U0001F966", "\U0001F952"}, 5, 28, 44, 60, 0);
  // Sweets and jugs in the gaps along the cloth.
  heap(s, {150, 470, 140, 180}, {"\U0001F9C1", "\U0001F369", "\U0001F36E", "\U0001F95E", "\U0001F36B", "\U0001F95B"}, 9,
       28, 46, 30, 0);
  heap(s, {470, 470, 50, 180}, {"\U0001F9C1", "\U0001F369", "\U0001F36A", "\U0001F95B"}, 4, 28, 40, 30, 0);
  heap(s, {690, 470, 150, 190}, {"\U0001F9C1", "\U0001F36E", "\U0001F375", "\U0001F9C3", "\U0001F36B", "\U0001F95E"},
       10, 28, 48, 30, 0);
  standing(s, "\U0001FAD6", 790, 650, 56, hued(100));
}

void paintKitchen(SceneContext& s) {
  paintWalls(s);
  paintLeftShelves(s);
  paintPanRail(s);
  paintRightShelves(s);
  paintWorktop(s);
  paintTable(s);
}

}  // namespace

const LevelDesign kKitchen{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0xE0C890, 0.14)}, .edge = hex(0x3A2A18, 0.6)},
    .paint = paintKitchen,
    .objects = {{
        // apple, among red things on the worktop
        {.size = 47,
         .look = blended(-10, hex(0xBF9060), 0.2),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F352", .dx = 16, .dy = 14, .size = 24, .look = {}}}}},
        // cheese, on the top shelf among butter and jars
        {.size = 47,
         .look = blended(-7, hex(0xC6BBA1), 0.2),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F9C8", .dx = -18, .dy = 12, .size = 26, .look = {}}}}},
        // egg, in the bowl of garlic and onions
        {.size = 49,
         .look = turned(45),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F9C4", .dx = 16, .dy = 16, .size = 26, .look = turned(-20)}}}},
        // banana, in the fruit bowl at the right
        {.size = 52,
         .look = turned(-20),
         .covers = {{{.emoji = "\U0001F350", .dx = -18, .dy = 18, .size = 26, .look = {}}}}},
        // teapot, among the crockery
        {.size = 57,
         .look = blended(0, hex(0xC2B39B), 0.25, 0.05, true),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F375", .dx = 20, .dy = 14, .size = 24, .look = {}}}}},
        // frying pan, hanging on the rail, handle up
        {.size = 60,
         .look = turned(-120),
         .covers = {{{.emoji = "\U0001F9C4", .dx = -18, .dy = -22, .size = 24, .look = {}}}}},
        // spoon, in the crock of utensils
        {.size = 50,
         .look = turned(5),
         .covers = {{{.emoji = "\U0001F962", .dx = 14, .dy = 20, .size = 30, .look = turned(-30)}}}},
        // salt, among shakers and bottles
        {.size = 52,
         .look = turned(30),
         .dy = 2,
         .covers = {{{.emoji = "\U0001FAD9", .dx = 16, .dy = 14, .size = 24, .look = {}}}}},
        // lemon, in the fruit bowl with limes
        {.size = 53,
         .look = blended(-24, hex(0x9C986E), 0.15),
         .covers = {{{.emoji = "\U0001F350", .dx = 16, .dy = 16, .size = 26, .look = {}}}}},
        // croissant, in the bread basket
        {.size = 49,
         .look = turned(24),
         .covers = {{{.emoji = "\U0001F956", .dx = 14, .dy = 18, .size = 36, .look = turned(-40)}}}},
    }},
};

}  // namespace assetgen
