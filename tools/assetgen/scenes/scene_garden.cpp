// Level 2, the garden: a hedge and tall flowers along the back, a strawberry tower and a vegetable patch, a fence
// overgrown with roses, a pond with ferns and stones, and beds of red, yellow and orange flowers over the lawn.

#include <cmath>

#include "tools/assetgen/scenes/scene_broadleaf_trees.h"
#include "tools/assetgen/scenes/scene_painting.h"

namespace assetgen {
namespace {

constexpr Rgba kLeaf = hex(0x4A8A3A);

const std::vector<const char*> kLeaves = {"\U0001F33F", "\u2618", "\U0001F340", "\U0001F331"};
const std::vector<const char*> kYellowFlowers = {"\U0001F33C", "\U0001F33C", "\U0001F337", "\U0001F33C"};

void paintBack(SceneContext& s) {
  cairo_t* cr = s.cr;
  sky(cr, 240, hex(0x86C4EA), hex(0xD8EEF8));
  cloud(cr, 420, 40, 110, hex(0xFFFFFF, 0.9));
  cloud(cr, 700, 24, 80, hex(0xFFFFFF, 0.85));
  // A row of trees beyond the garden, their trunks on the ground behind the hedge, and the hedge in front.
  const Rgba leaves[] = {hex(0x6E9A5A), hex(0x4E8440), hex(0x5E8E4A)};
  for (int i = 0; i < 8; ++i) {
    const double x = -20 + i * 150 + s.random.range(-20, 20);
    broadleafTree(cr, x, 236, s.random.range(200, 236), s.random.range(150, 190), leaves[i % 3], hex(0x6A4A30),
                  s.random);
  }
  hedge(cr, -30, 1060, 176, 242, hex(0x3E7434), s.random);
  // The lawn, from the hedge to the front, with a stone path.
  cairo_rectangle(cr, 0, 236, 1024, 532);
  fillVertical(cr, 236, 768, hex(0x7EB04E), hex(0x4E8A34));
  grassBlades(s, {0, 240, 1024, 430}, hex(0x3E7A2A), 900);
  // Clover, small flowers and fallen petals over the whole lawn, so that no part of it is a plain green.
  strew(s, {0, 330, 1024, 340},
        {"\u2618", "\U0001F340", "\U0001F33C", "\U0001F338", "\U0001F331", "\U0001F33F", "\U0001F342"}, 34, 16, 28, 180,
        20);
  stones(cr, {470, 560, 180, 110}, hex(0xB8A888), s.random, 16, 34, 56);
  stones(cr, {500, 480, 120, 80}, hex(0xB8A888), s.random, 8, 26, 40);
}

void paintTallFlowers(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Stalks, then heads of sunflowers of other colours, daisies and rosettes.
  std::vector<Point> tops;
  for (int i = 0; i < 12; ++i) {
    const double x = 780 + i * 22 + s.random.range(-8, 8), top = s.random.range(130, 230);
    cairo_move_to(cr, x, 300);
    const double headX = x + s.random.range(-10, 10);
    cairo_curve_to(cr, x - 6, 260, x + 6, top + 40, headX, top);
    tops.push_back({headX, top});
    setColor(cr, hex(0x3E6A2A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  heap(s, {790, 190, 230, 100}, kLeaves, 16, 24, 44, 180, 0);
  // Yellow and orange heads of other flowers round the sunflower: blossoms, rosettes, marigold-like hibiscus.
  const char* heads[] = {"\U0001F33C", "\U0001F33C", "\U0001F3F5", "\U0001F33A", "\U0001F33C"};
  const double hueTurns[] = {0, -20, 0, 40, 10};
  // Each head at the top of its stalk.
  for (const Point& top : tops) {
    const int k = s.random.below(5);
    prop(s, heads[k], top.x, top.y, s.random.range(34, 60), hued(hueTurns[k], s.random.range(-30, 30)));
  }
}

void paintStrawberryTower(SceneContext& s) {
  cairo_t* cr = s.cr;
  const Rgba wood = hex(0x8A6038);
  // Two posts carry the three shelves down to the ground behind the fence.
  for (double x : {178.0, 330.0}) {
    cairo_rectangle(cr, x, 140, 10, 180);
    fillVertical(cr, 140, 320, lighter(wood, 0.1), darker(wood, 0.3));
    cairo_rectangle(cr, x, 140, 10, 180);
    setColor(cr, darker(wood, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  for (double y : {160.0, 210.0, 262.0}) {
    const double w = 150 + (y - 160) * 0.4;
    roundedRect(cr, 257 - w / 2, y, w, 22, 4);
    fillVertical(cr, y, y + 22, lighter(wood, 0.2), darker(wood, 0.2), true);
    setColor(cr, darker(wood, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  heap(s, {190, 96, 140, 60}, kLeaves, 14, 22, 40, 180, 0);
  heap(s, {180, 170, 160, 40}, kLeaves, 12, 22, 40, 180, 0);
  heap(s, {170, 222, 180, 40}, kLeaves, 12, 22, 40, 180, 0);
  // Red fruit and flowers: cherries, other strawberries dyed pale, roses.
  heap(s, {196, 112, 130, 50}, {"\U0001F352", "\U0001F339", "\U0001F345"}, 7, 22, 34, 40, 0);
  heap(s, {186, 184, 150, 30}, {"\U0001F352", "\U0001F339", "\U0001F345", "\U0001F33A"}, 8, 22, 36, 40, 0);
  const Point berry = objectCentre(s.level, 8);
  // A tomato plant against the hedge at the left, and red fruit and roses on the tower's shelves.
  heap(s, {0, 176, 150, 60}, {"\U0001F339", "\U0001F345", "\U0001F352", "\U0001F33F", "\U0001F33A"}, 14, 24, 40, 60);
  heap(s, {186, 120, 150, 130}, {"\U0001F339", "\U0001F352", "\U0001F33A", "\U0001F339"}, 16, 22, 36, 60);
  nest(s, berry.x, berry.y, 28, 42, {"\U0001F345", "\U0001F352", "\U0001F339", "\U0001F33F", "\U0001F345"}, 8, 26, 40,
       60);
  heap(s, {176, 236, 170, 30}, {"\U0001F352", "\U0001F33A", "\U0001F337"}, 8, 22, 34, 40, 0);
}

void paintVegetablePatch(SceneContext& s) {
  cairo_t* cr = s.cr;
  roundedRect(cr, 560, 168, 262, 92, 8);
  fillVertical(cr, 168, 260, hex(0x7A5030), hex(0x5A3820), true);
  setColor(cr, hex(0x3A2414));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double y : {188.0, 214.0, 240.0}) {
    cairo_move_to(cr, 568, y);
    cairo_line_to(cr, 814, y);
  }
  setColor(cr, hex(0x4A2E18, 0.7));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  heap(s, {570, 168, 240, 86},
       {"\U0001F96C", "\U0001F966", "\U0001F9C5", "\U0001F954", "\U0001F360", "\U0001F336", "\U0001F33D", "\U0001F383",
        "\U0001F96C"},
       26, 24, 46, 50, 0);
  prop(s, "\U0001F383", 740, 190, 40);
  prop(s, "\U0001F336", 660, 222, 34, turned(-20));
  const Point carrot = objectCentre(s.level, 10);
  nest(s, carrot.x, carrot.y, 24, 40, {"\U0001F383", "\U0001F360", "\U0001F336", "\U0001F96C", "\U0001F9C5"}, 8, 28, 42,
       70);
}

void paintFence(SceneContext& s) {
  cairo_t* cr = s.cr;
  const Rgba wood = hex(0xA88A64);
  for (double x = -10; x < 1030; x += 34) {
    cairo_move_to(cr, x + 4, 262);
    cairo_line_to(cr, x + 15, 250);
    cairo_line_to(cr, x + 26, 262);
    cairo_line_to(cr, x + 26, 330);
    cairo_line_to(cr, x + 4, 330);
    cairo_close_path(cr);
  }
  fillVertical(cr, 250, 330, lighter(wood, 0.15), darker(wood, 0.2), true);
  setColor(cr, darker(wood, 0.5));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, 276, 1024, 8);
  cairo_rectangle(cr, 0, 308, 1024, 8);
  setColor(cr, darker(wood, 0.1));
  cairo_fill(cr);
  // Climbing roses and leaves over it all along.
  heap(s, {0, 250, 1024, 80}, kLeaves, 60, 22, 42, 180, 0);
  heap(s, {420, 290, 260, 70}, {"\U0001F339", "\U0001F33A", "\U0001F337", "\U0001F339"}, 22, 26, 44, 40, 0);
  heap(s, {0, 262, 400, 60}, {"\U0001F339", "\U0001F338", "\U0001F33A"}, 14, 24, 38, 40, 0);
  heap(s, {500, 316, 90, 50}, {"\U0001F339", "\U0001F33A", "\U0001F339", "\U0001F352"}, 10, 24, 38, 50, 0);
  prop(s, "\U0001F339", 652, 318, 30, turned(20));
  prop(s, "\U0001F345", 470, 340, 30, turned(-20));
  prop(s, "\U0001F352", 590, 362, 30);
}

void paintPond(SceneContext& s) {
  cairo_t* cr = s.cr;
  ellipse(cr, 190, 424, 186, 66);
  fillVertical(cr, 358, 490, hex(0x3E7A8A), hex(0x2A5A6A), true);
  setColor(cr, hex(0x1E3A40));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  setColor(cr, hex(0xFFFFFF, 0.35));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 8; ++i) {
    const double x = s.random.range(80, 320), y = s.random.range(390, 460);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s.random.range(14, 30), y);
  }
  cairo_stroke(cr);
  // Lily pads, stones and ferns round the edge.
  for (int i = 0; i < 22; ++i) {
    const double x = i < 8 ? s.random.range(180, 260) : s.random.range(60, 340);
    const double y = i < 8 ? s.random.range(384, 424) : s.random.range(380, 470), r = s.random.range(12, 24);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_arc(cr, x, y, r, 0.4, 2 * 3.14159 - 0.1);
    cairo_close_path(cr);
    fillVertical(cr, y - r, y + r, hex(0x6AAE4A), hex(0x3E7A2E), true);
    setColor(cr, hex(0x1E3A14));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  stones(cr, {30, 360, 340, 20}, hex(0x9A9A88), s.random, 12, 26, 44);
  stones(cr, {40, 462, 330, 24}, hex(0x9A9A88), s.random, 12, 26, 48);
  heap(s, {20, 350, 360, 140}, {"\U0001F33F", "\U0001F340", "\U0001FAB7", "\U0001F331", "\U0001F33F"}, 24, 24, 48, 180,
       0);
  prop(s, "\U0001F422", 300, 440, 36, turned(10, true));
  prop(s, "\U0001F98E", 120, 380, 34, turned(-30));
  heap(s, {170, 376, 100, 50}, {"\U0001F340", "\u2618", "\U0001F33F"}, 10, 20, 34, 180, 0);
  prop(s, "\U0001FAB7", 180, 432, 34);
  const Point frog = objectCentre(s.level, 7);
  prop(s, "\U0001F422", frog.x + 40, frog.y + 24, 40, turned(-20));
  nest(s, frog.x, frog.y, 26, 40, {"\U0001F340", "\u2618", "\U0001FAB7", "\U0001F33F", "\U0001F98E"}, 8, 24, 38, 180);
}

void paintShedCorner(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Pots and a basket by the pond's end, where the bucket stands.
  stones(cr, {10, 480, 160, 40}, hex(0xA89070), s.random, 6, 30, 50);
  standing(s, "\U0001FAB4", 30, 520, 56);
  standing(s, "\U0001F9FA", 138, 520, 50);
  standing(s, "\U0001FAB4", 24, 470, 34);
  prop(s, "\U0001F9E4", 118, 458, 30, turned(40));
  prop(s, "\U0001FAB4", 60, 560, 40, turned(6, true));
  prop(s, "\U0001F331", 110, 540, 34);
  prop(s, "\U0001F9F9", 12, 420, 70, turned(-20));
  const Point bucket = objectCentre(s.level, 6);
  nest(s, bucket.x, bucket.y, 28, 40, {"\U0001FAB4", "\U0001F9E4", "\U0001F33F", "\U0001F9FA", "\U0001FAA8"}, 7, 26, 40,
       40);
}

void paintFlowerBeds(SceneContext& s) {
  cairo_t* cr = s.cr;
  for (const Area& bed : {Area{280, 388, 200, 92}, Area{800, 340, 224, 94}, Area{640, 420, 200, 100},
                          Area{20, 560, 260, 90}, Area{740, 560, 280, 100}}) {
    ellipse(cr, bed.x + bed.w / 2, bed.y + bed.h / 2, bed.w / 2 + 10, bed.h / 2 + 6);
    fillVertical(cr, bed.y, bed.y + bed.h, hex(0x7A5030), hex(0x5A3820));
    heap(s, bed, kLeaves, 14, 22, 40, 180, 0);
  }
  // Yellow round the bee, with other insects.
  heap(s, {280, 388, 200, 92}, kYellowFlowers, 24, 26, 50, 40, 0);
  prop(s, "\U0001FAB2", 300, 452, 24, turned(30));
  prop(s, "\U0001FAB0", 440, 410, 22);
  const Point bee = objectCentre(s.level, 5);
  nest(s, bee.x, bee.y, 26, 40, {"\U0001F33C", "\U0001F33C", "\U0001F337"}, 9, 28, 44, 60);
  prop(s, "\U0001FAB0", bee.x - 40, bee.y - 20, 28, turned(30));
  // Orange round the butterfly.
  heap(s, {800, 340, 224, 94}, {"\U0001F3F5", "\U0001F33A", "\U0001F342", "\U0001F33C", "\U0001F3F5"}, 26, 26, 50, 40,
       0);
  const Point butterfly = objectCentre(s.level, 3);
  nest(s, butterfly.x, butterfly.y, 26, 40, {"\U0001F342", "\U0001F3F5", "\U0001F341", "\U0001F33A"}, 8, 26, 40, 90);
  prop(s, "\U0001F41B", 840, 420, 28, turned(-10));
  // A log with fungi and fallen leaves round the mushroom.
  prop(s, "\U0001FAB5", 708, 482, 70, turned(80));
  heap(s, {660, 430, 160, 80}, {"\U0001F342", "\U0001F341", "\U0001F33A", "\U0001F330"}, 14, 22, 40, 180, 0);
  // Red leaves, roses and nuts round the red-capped mushroom.
  for (int i = 0; i < 6; ++i) {
    const double a = i * 1.05 + 0.3;
    prop(s, i % 2 ? "\U0001F341" : "\U0001F330", 736 + 58 * std::cos(a), 470 + 30 * std::sin(a), s.random.range(24, 34),
         turned(s.random.range(-60, 60)));
  }
  heap(s, {700, 440, 90, 60}, {"\U0001F339", "\U0001F33A", "\U0001F342"}, 8, 20, 32, 180, 0);
  const Point mushroom = objectCentre(s.level, 4);
  nest(s, mushroom.x, mushroom.y, 28, 40, {"\U0001F341", "\U0001F342", "\U0001F339", "\U0001F330"}, 7, 24, 36, 180);
  // Stones and leaves by the path round the snail.
  stones(cr, {850, 470, 150, 80}, hex(0xA08A6A), s.random, 16, 22, 44);
  heap(s, {850, 470, 150, 80}, {"\U0001F342", "\U0001FAA8", "\U0001F33F", "\U0001F41A"}, 10, 22, 40, 180, 0);
  const Point snail = objectCentre(s.level, 2);
  nest(s, snail.x, snail.y, 26, 40, {"\U0001F342", "\U0001F41A", "\U0001F330", "\U0001FAA8", "\U0001F342"}, 9, 24, 38,
       180);

  // The front beds, red and orange.
  heap(s, {20, 560, 260, 90}, {"\U0001F337", "\U0001F339", "\U0001F33C", "\U0001F3F5"}, 22, 28, 52, 40, 0);
  heap(s, {740, 560, 280, 100}, {"\U0001F337", "\U0001F3F5", "\U0001F33A", "\U0001F33C"}, 22, 28, 52, 40, 0);
  heap(s, {300, 500, 170, 150}, {"\U0001F33C", "\U0001F340", "\U0001F33F", "\U0001F338"}, 20, 18, 34, 180, 0);
  prop(s, "\U0001F426", 640, 560, 44, turned(0, true));
  heap(s, {320, 470, 130, 90}, {"\U0001F33C", "\U0001F340", "\U0001F33F", "\U0001F337", "\U0001FAA8"}, 14, 20, 38, 180,
       0);
  heap(s, {640, 500, 180, 60}, {"\U0001F340", "\U0001F33F", "\U0001F338", "\U0001F33C", "\U0001FAA8"}, 12, 20, 36, 180,
       0);
  heap(s, {440, 520, 320, 140}, {"\U0001F33C", "\U0001F340", "\U0001F33F", "\U0001F338", "\U0001F337"}, 30, 18, 38, 180,
       0);
  prop(s, "\U0001FAB1", 420, 620, 34, turned(20));
  // Clumps of flowers in the lawn between the beds, so that the beds are not the only colour in the green.
  for (const Area& clump : {Area{470, 350, 110, 60}, Area{560, 450, 80, 50}, Area{10, 500, 110, 50},
                            Area{300, 600, 130, 50}, Area{620, 600, 110, 50}, Area{150, 330, 110, 40}}) {
    heap(s, clump, {"\U0001F337", "\U0001F33C", "\U0001F3F5", "\U0001F33A", "\U0001F338", "\U0001F339"}, 9, 24, 40, 40);
  }
}

// One look-alike of each object, away from every box and recoloured by lightness or a blue/yellow turn, so that
// a player, whatever their colour vision, tells it from the thumbnail at a glance.
void paintLookAlikes(SceneContext& s) {
  const EmojiLook blue{.degrees = 0, .mirrored = false, .tone = {.hueTurn = 180, .saturation = 1.4}};
  const EmojiLook white{.degrees = 0, .mirrored = false, .tone = {.saturation = 0.2, .lightness = 0.55}};
  const EmojiLook deepBlue{.degrees = 0, .mirrored = false, .tone = {.lightness = -0.2, .dye = hex(0x2A3A8A, 0.95)}};
  auto turnedBy = [](EmojiLook look, double degrees, bool mirrored = false) {
    look.degrees = degrees, look.mirrored = mirrored;
    return look;
  };
  // A blue sunflower in the front bed, a blue snail on the stepping stones.
  prop(s, "\U0001F33B", 150, 598, 44, turnedBy(blue, -20));
  prop(s, "\U0001F40C", 560, 520, 36, turnedBy(blue, 8, true));
  // A deep blue butterfly on the lawn, a cyan toadstool below the yellow bed, a deep blue bee in front.
  prop(s, "\U0001F98B", 616, 444, 36, turnedBy(deepBlue, 30));
  prop(s, "\U0001F344", 332, 512, 36, hued(180, -12));
  prop(s, "\U0001F41D", 470, 604, 34, turnedBy(deepBlue, 40));
  // A blue bucket on the lawn, a purple frog in the front right bed.
  standing(s, "\U0001FAA3", 600, 640, 38, turnedBy(blue, 6));
  prop(s, "\U0001F438", 984, 604, 38, hued(180, -10));
  // An unripe white strawberry on the tomato plant, a violet ladybird on the fence roses, a purple carrot.
  prop(s, "\U0001F353", 70, 204, 34, turnedBy(white, 30));
  prop(s, "\U0001F41E", 420, 300, 28, {.degrees = 40, .tone = {.hueTurn = -90, .saturation = 1.3}});
  prop(s, "\U0001F955", 592, 214, 38, hued(-90, 40));
}

void paintGarden(SceneContext& s) {
  paintBack(s);
  paintTallFlowers(s);
  paintStrawberryTower(s);
  paintVegetablePatch(s);
  paintFence(s);
  paintPond(s);
  paintShedCorner(s);
  paintFlowerBeds(s);
  paintLookAlikes(s);
}

}  // namespace

const LevelDesign kGarden{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0x9AB860, 0.14)}, .edge = hex(0x1E3214, 0.6)},
    .paint = paintGarden,
    // A little harder than the living room: each object among things of its colours, a leaf or flower over a
    // corner, some of them turned from the card's pose.
    .objects = {{
        // sunflower, among the yellow and orange heads of the tall flowers along the hedge
        {.size = 64,
         .look = turned(-12),
         .covers = {{{.emoji = "\U0001F33F", .dx = -22, .dy = 24, .size = 26, .look = turned(40)}}}},
        // snail, on the stones by the path
        {.size = 58,
         .look = blended(-6, hex(0x9A8A70), 0.15, 0, true),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F342", .dx = 22, .dy = 18, .size = 24, .look = turned(20)}}}},
        // butterfly, over the orange bed
        {.size = 60,
         .look = blended(30, hex(0xC06030), 0.35),
         .covers = {{{.emoji = "\U0001F3F5", .dx = -20, .dy = 22, .size = 24, .look = {}},
                     {.emoji = "\U0001F342", .dx = 22, .dy = -20, .size = 22, .look = turned(60)}}}},
        // mushroom, among red leaves and nuts by the log
        {.size = 58,
         .look = blended(-10, hex(0x7A4A2A), 0.35, -0.08),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F342", .dx = 22, .dy = 22, .size = 24, .look = turned(-40)}}}},
        // bee, among the yellow flowers
        {.size = 60,
         .look = turned(30),
         .covers = {{{.emoji = "\U0001F33C", .dx = 22, .dy = 22, .size = 24, .look = {}}}}},
        // bucket, by the pots and basket at the pond's end
        {.size = 58,
         .look = blended(-14, hex(0x6A7A6A), 0.5, -0.12),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F33F", .dx = 22, .dy = 20, .size = 26, .look = turned(-20)}}}},
        // frog, on the lily pads among clover and ferns
        {.size = 58,
         .look = blended(27, hex(0x5A9A3A), 0.25, 0, true),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F33F", .dx = -20, .dy = 20, .size = 26, .look = turned(30)}}}},
        // strawberry, in the strawberry tower among cherries and roses
        {.size = 60,
         .look = blended(18, hex(0x7A2A2A), 0.35, -0.1),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F33F", .dx = 20, .dy = -20, .size = 24, .look = turned(-20)}}}},
        // ladybird, on the roses at the fence
        {.size = 56,
         .look = blended(-34, hex(0x7A2A2A), 0.35, -0.05),
         .covers = {{{.emoji = "\U0001F339", .dx = 22, .dy = 22, .size = 24, .look = turned(-10)}}}},
        // carrot, in the vegetable patch
        {.size = 66,
         .look = turned(10),
         .covers = {{{.emoji = "\U0001F96C", .dx = 24, .dy = -22, .size = 24, .look = {}}}}},
    }},
};

}  // namespace assetgen
