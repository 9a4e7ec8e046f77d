// Level 2, the garden: a hedge and tall flowers along the back, a strawberry tower and a vegetable patch, a fence
// overgrown with roses, a pond with ferns and stones, and beds of red, yellow and orange flowers over the lawn.

#include <cmath>

#include "tools/assetgen/scene_painting.h"

namespace assetgen {
namespace {

constexpr Rgba kLeaf = hex(0x4A8A3A);

// Filler greenery, passed to heap wherever leaves are wanted. The vector is built during static
// initialisation, so paintGarden must not be called from another file's static initialiser.
const std::vector<const char*> kLeaves = {"\U0001F33F", "\u2618", "\U0001F340", "\U0001F331"};
// One blossom fills three of the four places, so an even pick from the list favours it three to
// one.
const std::vector<const char*> kYellowFlowers = {"\U0001F33C", "\U0001F33C", "\U0001F337", "\U0001F33C"};

// Lays the backdrop that the other painters draw over. The paler foliage goes down first and the
// darker row in front of it, both running from -40 to 1060 so that no edge shows inside the
// 1024-wide canvas. The lawn starts at 236 while the sky ends at 240, and that overlap leaves no
// unpainted seam; the lawn also trims the foot of the hedge to a straight line.
void paintBack(SceneContext& s) {
  cairo_t* cr = s.cr;
  sky(cr, 240, hex(0x86C4EA), hex(0xD8EEF8));
  cloud(cr, 420, 40, 110, hex(0xFFFFFF, 0.9));
  cloud(cr, 700, 24, 80, hex(0xFFFFFF, 0.85));
  foliage(cr, {-40, 20, 1100, 110}, hex(0x6E9A5A), s.random, 70);
  foliage(cr, {-40, 90, 1100, 150}, hex(0x3E7434), s.random, 90);
  // The lawn, from the hedge to the front, with a stone path.
  cairo_rectangle(cr, 0, 236, 1024, 532);
  fillVertical(cr, 236, 768, hex(0x7EB04E), hex(0x4E8A34));
  grassBlades(s, {0, 240, 1024, 430}, hex(0x3E7A2A), 900);
  // The two patches meet at y 560. The nearer one is wider and uses sizes 34 to 56 against 26 to
  // 40 further up, which makes the path seem to recede.
  stones(cr, {470, 560, 180, 110}, hex(0xB8A888), s.random, 16, 34, 56);
  stones(cr, {500, 480, 120, 80}, hex(0xB8A888), s.random, 8, 26, 40);
}

// Stalks are rooted at y 300 and spaced 22 apart from x 780, so the last stands near 1022.
// paintFence later draws over y 250 to 330 and stands in front of their feet, so this has to run
// before it.
void paintTallFlowers(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Stalks, then heads of sunflowers of other colours, daisies and rosettes.
  for (int i = 0; i < 12; ++i) {
    const double x = 780 + i * 22 + s.random.range(-8, 8), top = s.random.range(110, 230);
    cairo_move_to(cr, x, 300);
    // The control points lean 6 to the left low down and 6 to the right higher up, giving the
    // stalk a slight S-bend before its tip drifts by up to 10.
    cairo_curve_to(cr, x - 6, 260, x + 6, top + 40, x + s.random.range(-10, 10), top);
    setColor(cr, hex(0x3E6A2A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  heap(s, {790, 190, 230, 100}, kLeaves, 16, 24, 44, 180, 0);
  const char* heads[] = {"\U0001F33B", "\U0001F33C", "\U0001F3F5", "\U0001F33B", "\U0001F33C"};
  // Runs parallel to heads: the same k picks both, so the two arrays and the bound in below(5)
  // must change together. Both sunflower entries carry a large turn, -70 at k = 0 and 160 at k =
  // 3, while the others keep their hue apart from the random second value.
  const double hueTurns[] = {-70, 0, 0, 160, 0};
  for (int i = 0; i < 16; ++i) {
    const int k = s.random.below(5);
    prop(s, heads[k], s.random.range(770, 1020), s.random.range(110, 240), s.random.range(34, 66),
         hued(hueTurns[k], s.random.range(-30, 30)));
  }
}

// Builds three planks that widen downwards and then fills the space above them. Planks come first
// so that plants hang over them, and leaves come before fruit so that the fruit stays visible. The
// tower's own strawberries are recoloured through hued, unlike the strawberry entry in kGarden,
// which is blended.
void paintStrawberryTower(SceneContext& s) {
  cairo_t* cr = s.cr;
  const Rgba wood = hex(0x8A6038);
  for (double y : {160.0, 210.0, 262.0}) {
    // Widens the tiers by 0.4 for each pixel down: 150 at y 160, 170 at 210 and 190.8 at 262.
    // Subtracting half the width from 257 keeps them on one centre line.
    const double w = 150 + (y - 160) * 0.4;
    roundedRect(cr, 257 - w / 2, y, w, 22, 4);
    fillVertical(cr, y, y + 22, lighter(wood, 0.2), darker(wood, 0.2), true);
    setColor(cr, darker(wood, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // The three leaf areas end at y 156, 210 and 262, at or just above the plank below them. If a
  // plank moves, its leaf and fruit areas must move with it.
  heap(s, {190, 96, 140, 60}, kLeaves, 14, 22, 40, 180, 0);
  heap(s, {180, 170, 160, 40}, kLeaves, 12, 22, 40, 180, 0);
  heap(s, {170, 222, 180, 40}, kLeaves, 12, 22, 40, 180, 0);
  // Red fruit and flowers: cherries, other strawberries dyed pale, roses.
  heap(s, {196, 112, 130, 50}, {"\U0001F352", "\U0001F339", "\U0001F345"}, 7, 22, 34, 40, 0);
  heap(s, {186, 184, 150, 30}, {"\U0001F352", "\U0001F339", "\U0001F345", "\U0001F33A"}, 8, 22, 36, 40, 0);
  prop(s, "\U0001F353", 220, 190, 30, hued(70, 20));
  prop(s, "\U0001F353", 300, 244, 30, hued(80, -20));
  heap(s, {176, 236, 170, 30}, {"\U0001F352", "\U0001F33A", "\U0001F337"}, 8, 22, 34, 40, 0);
}

// Draws soil, then furrows, then vegetables, each over the last. The bed reaches y 260 and the
// fence begins at 250, so paintFence must follow for the pickets to stand in front of its lower
// edge.
void paintVegetablePatch(SceneContext& s) {
  cairo_t* cr = s.cr;
  roundedRect(cr, 560, 168, 262, 92, 8);
  fillVertical(cr, 168, 260, hex(0x7A5030), hex(0x5A3820), true);
  setColor(cr, hex(0x3A2414));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The three furrows form one path, stroked once after the loop. They stop 8 short of the bed's
  // sides, at 568 and 814, to stay inside its outline.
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
  prop(s, "\U0001F955", 610, 206, 40, hued(-90, 30));
  prop(s, "\U0001F955", 782, 230, 38, hued(70, -40));
  prop(s, "\U0001F383", 740, 190, 40);
  prop(s, "\U0001F336", 660, 222, 34, turned(-20));
}

// Pickets, rails and climbing plants are layered in that order, so the rails cross in front of the
// pickets and the plants hide parts of both.
void paintFence(SceneContext& s) {
  cairo_t* cr = s.cr;
  const Rgba wood = hex(0xA88A64);
  // Each picket is 22 wide in a step of 34, leaving gaps of 12 through which the earlier painting
  // shows. The first spans -6 to 16 and the last 1014 to 1036, so the fence runs off both sides.
  // Closing each outline keeps the pickets separate in the shared path, which is filled with one
  // gradient and then stroked.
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
  prop(s, "\U0001F41E", 652, 318, 26, hued(180, 20));
  prop(s, "\U0001F345", 470, 340, 30, turned(-20));
  prop(s, "\U0001F352", 590, 362, 30);
}

// Works from the water upwards: ripples, lily pads, edging stones, then plants and animals. The
// ellipse spans y 358 to 490, and the gradient uses those same limits, so moving the pond means
// changing both as well as the ranges below.
void paintPond(SceneContext& s) {
  cairo_t* cr = s.cr;
  ellipse(cr, 190, 424, 186, 66);
  fillVertical(cr, 358, 490, hex(0x3E7A8A), hex(0x2A5A6A), true);
  setColor(cr, hex(0x1E3A40));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  setColor(cr, hex(0xFFFFFF, 0.35));
  cairo_set_line_width(cr, 2);
  // Collects the eight ripples in one path; the colour and width set above apply when it is
  // stroked after the loop.
  for (int i = 0; i < 8; ++i) {
    const double x = s.random.range(80, 320), y = s.random.range(390, 460);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s.random.range(14, 30), y);
  }
  cairo_stroke(cr);
  // Lily pads, stones and ferns round the edge.
  for (int i = 0; i < 22; ++i) {
    // The first 8 pads crowd into x 180 to 260 and y 384 to 424, and the other 14 spread over the
    // pond. The last leaf heap below covers that same cluster.
    const double x = i < 8 ? s.random.range(180, 260) : s.random.range(60, 340);
    const double y = i < 8 ? s.random.range(384, 424) : s.random.range(380, 470), r = s.random.range(12, 24);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    // Starting at the centre makes cairo join it to the arc, and closing the path returns there,
    // so the undrawn part becomes the pad's notch. The arc runs from 0.4 to about 6.18 radians,
    // leaving a wedge of about 0.5 radians, or 29 degrees, on the right.
    cairo_arc(cr, x, y, r, 0.4, 2 * 3.14159 - 0.1);
    cairo_close_path(cr);
    fillVertical(cr, y - r, y + r, hex(0x6AAE4A), hex(0x3E7A2E), true);
    setColor(cr, hex(0x1E3A14));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // One strip follows the far bank and one the near bank; the near strip is painted second so its
  // stones lie in front.
  stones(cr, {30, 360, 340, 20}, hex(0x9A9A88), s.random, 12, 26, 44);
  stones(cr, {40, 462, 330, 24}, hex(0x9A9A88), s.random, 12, 26, 48);
  heap(s, {20, 350, 360, 140}, {"\U0001F33F", "\U0001F340", "\U0001FAB7", "\U0001F331", "\U0001F33F"}, 24, 24, 48, 180,
       0);
  prop(s, "\U0001F422", 300, 440, 36, turned(10, true));
  prop(s, "\U0001F98E", 120, 380, 34, turned(-30));
  prop(s, "\U0001F438", 330, 396, 30, hued(-70));
  heap(s, {170, 376, 100, 50}, {"\U0001F340", "\u2618", "\U0001F33F"}, 10, 20, 34, 180, 0);
  prop(s, "\U0001FAB7", 180, 432, 34);
}

// Painted after the pond so that its pieces stand in front of the bank, and before the flower
// beds, whose front left bed reaches up to y 554 and overlaps the lowest items here.
void paintShedCorner(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Pots and a basket by the pond's end, where the bucket stands.
  stones(cr, {10, 480, 160, 40}, hex(0xA89070), s.random, 6, 30, 50);
  standing(s, "\U0001FAB4", 30, 520, 56);
  standing(s, "\U0001F9FA", 138, 520, 50);
  standing(s, "\U0001FAA3", 30, 470, 34, hued(150));
  prop(s, "\U0001F9E4", 118, 458, 30, turned(40));
  prop(s, "\U0001FAB4", 60, 560, 40, turned(6, true));
  prop(s, "\U0001F331", 110, 540, 34);
  prop(s, "\U0001F9F9", 12, 420, 70, turned(-20));
}

void paintFlowerBeds(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Four of these five areas are written out again in the flower heaps below, so a bed that moves
  // needs both places edited. The third, at 640, 420, is planted by a slightly smaller heap, {660,
  // 430, 160, 80}. Soil and leaves for all beds go down before any flowers.
  for (const Area& bed : {Area{280, 388, 200, 92}, Area{800, 340, 224, 94}, Area{640, 420, 200, 100},
                          Area{20, 560, 260, 90}, Area{740, 560, 280, 100}}) {
    // The soil is an ellipse slightly larger than the area: the first bed gives radii 110 and 52
    // round 380, 434. The corners of the area still fall outside it, so some plants there can
    // stand on the lawn. This bed also covers the right end of the pond, which must already be
    // painted.
    ellipse(cr, bed.x + bed.w / 2, bed.y + bed.h / 2, bed.w / 2 + 10, bed.h / 2 + 6);
    fillVertical(cr, bed.y, bed.y + bed.h, hex(0x7A5030), hex(0x5A3820));
    heap(s, bed, kLeaves, 14, 22, 40, 180, 0);
  }
  // Yellow round the bee, with other insects.
  heap(s, {280, 388, 200, 92}, kYellowFlowers, 24, 26, 50, 40, 0);
  prop(s, "\U0001FAB2", 300, 452, 24, turned(30));
  prop(s, "\U0001FAB0", 440, 410, 22);
  // Orange round the butterfly.
  heap(s, {800, 340, 224, 94}, {"\U0001F3F5", "\U0001F33A", "\U0001F342", "\U0001F33C", "\U0001F3F5"}, 26, 26, 50, 40,
       0);
  prop(s, "\U0001F98B", 980, 356, 30, hued(190, 20));
  prop(s, "\U0001F41B", 840, 420, 28, turned(-10));
  // A log with fungi and fallen leaves round the mushroom.
  prop(s, "\U0001FAB5", 708, 482, 70, turned(80));
  heap(s, {660, 430, 160, 80}, {"\U0001F342", "\U0001F341", "\U0001F33A", "\U0001F330"}, 14, 22, 40, 180, 0);
  // A ring of toadstools of other colours.
  const double ringHues[] = {70, -100, 160, -70, 110, 200};
  for (int i = 0; i < 6; ++i) {
    // Steps of 1.05 are close to a sixth of a full turn, so six toadstools go evenly round. For i
    // = 0 the angle 0.3 gives about 791, 479. The radius is 58 across but 30 down, which makes the
    // ring look flat on the ground. ringHues needs one entry for each step.
    const double a = i * 1.05 + 0.3;
    prop(s, "\U0001F344", 736 + 58 * std::cos(a), 470 + 30 * std::sin(a), s.random.range(26, 38),
         hued(ringHues[i], s.random.range(-20, 20)));
  }
  // Fills the middle of the ring and is painted after it, so its plants may overlap the inner
  // sides of the toadstools.
  heap(s, {700, 440, 90, 60}, {"\U0001F339", "\U0001F33A", "\U0001F342"}, 8, 20, 32, 180, 0);
  // Stones and leaves by the path round the snail.
  stones(cr, {850, 470, 150, 80}, hex(0xA08A6A), s.random, 16, 22, 44);
  heap(s, {850, 470, 150, 80}, {"\U0001F342", "\U0001FAA8", "\U0001F33F", "\U0001F41A"}, 10, 22, 40, 180, 0);
  prop(s, "\U0001F40C", 980, 520, 28, hued(160, 0, true));
  // The front beds, red and orange.
  heap(s, {20, 560, 260, 90}, {"\U0001F337", "\U0001F339", "\U0001F33C", "\U0001F3F5"}, 22, 28, 52, 40, 0);
  heap(s, {740, 560, 280, 100}, {"\U0001F337", "\U0001F3F5", "\U0001F33A", "\U0001F33C"}, 22, 28, 52, 40, 0);
  heap(s, {300, 500, 170, 150}, {"\U0001F33C", "\U0001F340", "\U0001F33F", "\U0001F338"}, 20, 18, 34, 180, 0);
  prop(s, "\U0001F426", 640, 560, 44, turned(0, true));
  heap(s, {320, 470, 130, 90}, {"\U0001F33C", "\U0001F340", "\U0001F33F", "\U0001F337", "\U0001FAA8"}, 14, 20, 38, 180,
       0);
  heap(s, {640, 500, 180, 60}, {"\U0001F340", "\U0001F33F", "\U0001F338", "\U0001F33C", "\U0001FAA8"}, 12, 20, 36, 180,
       0);
  // Scatters plants across the lawn between the front beds, partly over the stone path from
  // paintBack, which breaks up its hard edges.
  heap(s, {440, 520, 320, 140}, {"\U0001F33C", "\U0001F340", "\U0001F33F", "\U0001F338", "\U0001F337"}, 30, 18, 38, 180,
       0);
  prop(s, "\U0001FAB1", 420, 620, 34, turned(20));
}

// Paints from back to front, with no depth other than the order of these calls: whatever comes
// later covers what lies beneath. The painters also share s.random, so adding, removing or
// reordering a draw in one of them changes the values that reach the ones after it.
void paintGarden(SceneContext& s) {
  paintBack(s);
  paintTallFlowers(s);
  paintStrawberryTower(s);
  paintVegetablePatch(s);
  paintFence(s);
  paintPond(s);
  paintShedCorner(s);
  paintFlowerBeds(s);
}

}  // namespace

// Ties the garden's colour treatment and painter to the settings of its ten objects. An entry
// holds no emoji or name of its own, so only its place in the array tells which object it dresses;
// the order must be kept when editing. Covers are 20 to 28 in size against 42 to 58 for the
// objects and sit off-centre, so they hide part of an object and leave the rest showing. The
// sunflower, for example, has size 58 and one leaf of 26 at -20, 22.
const LevelDesign kGarden{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0x9AB860, 0.14)}, .edge = hex(0x1E3214, 0.6)},
    .paint = paintGarden,
    .objects = {{
        // sunflower, among the tall flowers along the hedge
        {.size = 58,
         .look = turned(-12),
         .covers = {{{.emoji = "\U0001F33F", .dx = -20, .dy = 22, .size = 26, .look = turned(40)}}}},
        // snail, on the stones by the path
        {.size = 46,
         .look = blended(-6, hex(0x9A8A70), 0.2, 0, true),
         .dy = 6,
         .covers = {{{.emoji = "\U0001F342", .dx = 18, .dy = 14, .size = 24, .look = turned(20)},
                     {.emoji = "\U0001F33F", .dx = -16, .dy = -12, .size = 22, .look = turned(-30)}}}},
        // butterfly, over the orange bed
        {.size = 48,
         .look = turned(37),
         .covers = {{{.emoji = "\U0001F3F5", .dx = -16, .dy = 18, .size = 26, .look = {}},
                     {.emoji = "\U0001F33A", .dx = 18, .dy = -14, .size = 22, .look = {}}}}},
        // mushroom, in the ring of toadstools by the log
        {.size = 46,
         .look = {.degrees = -10, .mirrored = false, .tone = {.lightness = -0.08}},
         .dy = 4,
         .covers = {{{.emoji = "\U0001F342", .dx = 18, .dy = 18, .size = 24, .look = turned(-40)}}}},
        // bee, among the yellow flowers
        {.size = 48,
         .look = turned(30),
         .covers = {{{.emoji = "\U0001F33C", .dx = 18, .dy = 18, .size = 26, .look = {}}}}},
        // bucket, by the pots and basket at the pond's end
        {.size = 46,
         .look = blended(-8, hex(0x4A7A6A), 0.3, -0.1),
         .dy = 6,
         .covers = {{{.emoji = "\U0001F33F", .dx = 18, .dy = 16, .size = 28, .look = turned(-20)}}}},
        // frog, on the lily pads among clover and ferns
        {.size = 44,
         .look = blended(27, hex(0x5A9A3A), 0.35, -0.05, true),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F33F", .dx = -16, .dy = 16, .size = 26, .look = turned(30)},
                     {.emoji = "\U0001F340", .dx = 16, .dy = -14, .size = 20, .look = {}}}}},
        // strawberry, in the strawberry tower among cherries and roses
        {.size = 51,
         .look = blended(18, hex(0x7A5A45), 0.15),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F33F", .dx = 16, .dy = -16, .size = 24, .look = turned(-20)}}}},
        // ladybird, on the roses at the fence
        {.size = 42,
         .look = blended(-34, hex(0x7E5A45), 0.15),
         .covers = {{{.emoji = "\U0001F339", .dx = 18, .dy = 18, .size = 26, .look = turned(-10)}}}},
        // carrot, in the vegetable patch
        {.size = 56,
         .look = turned(10),
         .covers = {{{.emoji = "\U0001F96C", .dx = 22, .dy = -20, .size = 24, .look = {}}}}},
    }},
};

}  // namespace assetgen
