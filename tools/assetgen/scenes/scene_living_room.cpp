// Level 1, the living room: a fireplace with candles on its mantel, a coat rail, a wall of instruments over the
// sofa, a bookcase of knitting, books and crockery, a coffee table and a toy-strewn rug.

#include <cmath>

#include "tools/assetgen/scenes/scene_painting.h"

namespace assetgen {
namespace {

constexpr Rgba kWood = hex(0x8A5A30);

void paintWalls(SceneContext& s) {
  cairo_t* cr = s.cr;
  wallpaper(cr, {0, 0, 1024, 490}, hex(0xA9825A), hex(0x8C6844, 0.85), 58);
  skirting(cr, 490, hex(0x6E4424));
  floorPlanks(cr, 490, hex(0xB98452), hex(0x7E5030), s.random);
  window(cr, {392, 56, 176, 150}, hex(0x9FCFEA), hex(0xDDEFF7), hex(0xF2E6D0), hex(0x7A3B3B));
  // A small wall rug behind the instruments, and pictures crowding the wall.
  patternedRug(cr, {636, 168, 190, 150}, hex(0xB04A36), hex(0x6E2A22), hex(0xE0B25A));
  pictureFrame(cr, {156, 196, 70, 56}, hex(0x6E4424), hex(0xE8B070), hex(0x7A8A4A));
  pictureFrame(cr, {236, 206, 54, 70}, hex(0xC8963E), hex(0xA0C0D8), hex(0x5A7A3A));
  pictureFrame(cr, {580, 10, 70, 50}, hex(0xC8963E), hex(0xE0A080), hex(0x8A6A3A));
  prop(s, "\U0001F5BC", 326, 230, 48, turned(6));
  prop(s, "\U0001F570", 356, 300, 34);
  pictureFrame(cr, {344, 246, 44, 54}, hex(0x3A2414), hex(0xD8C0A0), hex(0x8A5A3A));
  pictureFrame(cr, {560, 258, 30, 40}, hex(0xC8963E), hex(0xB0D0E0), hex(0x6A8A4A));
  prop(s, "\U0001F4C5", 590, 226, 30, turned(-6));
  // A shelf of trinkets over the fireplace's picture, and one under the window.
  shelf(cr, -10, 96, 150, kWood);
  shelfRow(s, 0, 136, 96, {"\U0001F3FA", "\U0001FA86", "\U0001F3EE", "\U0001FAB4", "\U0001F4D5", "\U0001F43B"}, 26, 40,
           8, 160);
  shelf(cr, 396, 292, 176, kWood);
  shelfRow(s, 404, 566, 292, {"\U0001F4D8", "\U0001F3FA", "\U0001FAB4", "\U0001F570", "\U0001F4FB", "\U0001F43B"}, 24,
           38, 10, 150);
  heap(s, {400, 222, 170, 40}, {"\U0001F5BC", "\U0001F4C5", "\U0001F4DC", "\U0001F4EE", "\U0001F3F7"}, 6, 24, 34, 20);
  // A cream camera with a flash, far from the old dark camera on the cabinet.
  standing(s, "\U0001F4F8", 548, 292, 36, {.degrees = 6, .tone = {.lightness = 0.35, .dye = hex(0xE8C060, 0.7)}});
  // Bunting across the top of the wall.
  const Rgba flags[] = {hex(0xC0483A), hex(0xE0B050), hex(0x3E6AA0), hex(0x5A8A4A), hex(0xE8DCC0)};
  bunting(cr, -10, 350, 2, 26, flags, 5, 22);
  bunting(cr, 600, 1034, 2, 30, flags + 2, 3, 22);
}

void paintWallPlates(SceneContext& s) {
  const double plates[][3] = {{160, 330, 26}, {214, 318, 20}, {262, 334, 28}, {312, 312, 18},
                              {190, 380, 22}, {244, 386, 18}, {296, 376, 24}};
  const Rgba china[] = {hex(0xD8C8A8), hex(0xC8B088), hex(0xE0D4BC)},
             rims[] = {hex(0x8A4A3A), hex(0x4A5A7A), hex(0x6A7A3A)};
  int k = 0;
  for (const auto& p : plates) {
    plateRow(s.cr, p[0] - p[2], p[0] + p[2], p[1] + p[2], 2 * p[2], china[k % 3], rims[k % 3]);
    ++k;
  }
  // A little shelf of odds and ends between the sofa and the bookcase, and a lamp standing by it.
  shelf(s.cr, 744, 392, 74, kWood);
  shelfRow(s, 748, 814, 392, {"\U0001F3FA", "\U0001F4D7", "\U0001FAB4", "\U0001F5BC"}, 24, 36, 8);
  prop(s, "\U0001F5BC", 780, 340, 40, turned(4));
  standing(s, "\u23F0", 792, 392, 32, dyed(hex(0x3E6AA0), -6, 0.85));
  // A child's blue guitar leaning by the sofa's end, across the room from the guitar on the wall rug.
  prop(s, "\U0001F3B8", 760, 462, 52, dyed(hex(0x34508A), -18, 0.9));
}

void paintFloor(SceneContext& s) {
  strew(s, {0, 530, 170, 130}, {"\U0001F97F", "\U0001F45E", "\U0001FAB5", "\U0001F4E6", "\U0001F9F6", "\U0001F3B2"}, 40,
        26, 42, 50, 30);
  strew(s, {340, 500, 400, 44}, {"\U0001F4D6", "\U0001F97F", "\U0001F4F0", "\U0001F9F6", "\U0001F36A", "\U0001F3AE"},
        40, 22, 34, 60, 30);
}

void paintFireplace(SceneContext& s) {
  fireplace(s.cr, {-4, 292, 124, 200}, 292, hex(0xA0583A), kWood, s.random);
  pictureFrame(s.cr, {4, 112, 104, 136}, hex(0xB8862E), hex(0x8FB6D0), hex(0x6A8A4A));
  // Cream and brass things on the mantel by the candle: a vase, oil lamps, a jug of milk, a shell, a lantern.
  standing(s, "\U0001F570", 112, 292, 44);
  standing(s, "\U0001FA94", 84, 292, 30, turned(0, true));
  standing(s, "\U0001F3FA", 10, 292, 34);
  standing(s, "\U0001F95B", 74, 292, 28);
  prop(s, "\U0001F4DC", 70, 244, 34, turned(-50));
  standing(s, "\U0001F41A", 28, 292, 26, turned(10));
  prop(s, "\U0001F33F", 108, 216, 40, turned(80));
  prop(s, "\U0001FAB5", 44, 462, 46, turned(8));
  prop(s, "\U0001FAB5", 70, 470, 40, turned(-14, true));
  prop(s, "\U0001F525", 58, 446, 34);
  // A basket of logs and slippers on the hearth.
  prop(s, "\U0001F9FA", 32, 512, 62);
  prop(s, "\U0001FAB5", 20, 486, 30, turned(30));
  prop(s, "\U0001FAB5", 44, 482, 28, turned(-40));
  prop(s, "\U0001F97F", 92, 560, 48, turned(-10));
  prop(s, "\U0001F97F", 128, 572, 44, turned(14, true));
  prop(s, "\U0001F415", 64, 616, 70, turned(0, true));
  prop(s, "\U0001F4E6", 146, 600, 46, turned(-4));
  prop(s, "\U0001FA80", 170, 640, 26);
}

void paintCoatRail(SceneContext& s) {
  pegRail(s.cr, 146, 356, 82, kWood, 6);
  prop(s, "\U0001F9E5", 184, 140, 86, turned(4));
  prop(s, "\U0001F9E3", 226, 124, 70, hued(70, 6));
  prop(s, "\U0001F9E5", 286, 150, 74, hued(140, -4));
  prop(s, "\U0001F45C", 316, 124, 50, turned(-6));
  prop(s, "\U0001F3A9", 336, 98, 42, turned(8));
  prop(s, "\U0001F392", 320, 168, 42, turned(12, true));
  prop(s, "\U0001F452", 158, 98, 46, turned(-10));
  prop(s, "\U0001F9E2", 262, 98, 36, turned(-20));
  prop(s, "\U0001F9AF", 226, 172, 60, turned(-30));
  prop(s, "\U0001F9E3", 290, 160, 52, turned(-10));
  prop(s, "\u2602", 346, 150, 46, dyed(hex(0xE8D050), 20, 0.85));
}

void paintInstruments(SceneContext& s) {
  prop(s, "\U0001F3BB", 676, 226, 68, turned(-28));
  prop(s, "\U0001FA95", 702, 288, 58, turned(36, true));
  prop(s, "\U0001F3BA", 650, 292, 44, turned(-40));
  prop(s, "\U0001FA98", 812, 296, 40, turned(10));
  prop(s, "\U0001F3B7", 830, 206, 40, turned(20));
  prop(s, "\U0001F5BC", 600, 254, 46, turned(-4));
  prop(s, "\U0001F3B6", 740, 182, 30);
  prop(s, "\U0001F3BC", 760, 292, 34, turned(-14));
  prop(s, "\U0001F941", 610, 306, 34, turned(6));
  const Point guitar = objectCentre(s.level, 6);
  nest(s, guitar.x, guitar.y, 26, 40, {"\U0001FA98", "\U0001F3B6", "\U0001F3BB", "\U0001FA95", "\U0001F3B7"}, 6, 26, 40,
       60);
}

void paintToyShelf(SceneContext& s) {
  // A blue blanket hangs from the top shelf down the back of the toy shelf, behind the teddy.
  const Rgba blanket[] = {hex(0x3E5A8A), hex(0x6A86B0), hex(0x3E5A8A), hex(0xE8DCC0)};
  stripedCloth(s.cr, {634, 58, 96, 82}, 0, blanket, 4, 12);
  shelf(s.cr, 594, 140, 226, kWood);
  standing(s, "\U0001F43B", 630, 140, 44);
  standing(s, "\U0001FA86", 656, 140, 40);
  standing(s, "\U0001F42A", 706, 128, 36);
  standing(s, "\U0001F9F1", 718, 140, 30, turned(8));
  standing(s, "\U0001F682", 762, 140, 46, turned(0, true));
  standing(s, "\U0001F9FA", 802, 140, 40);
  standing(s, "\U0001FA80", 744, 140, 24);
  standing(s, "\U0001F415", 610, 140, 34, turned(0, true));
  standing(s, "\U0001F3B2", 696, 140, 22, turned(12));
  standing(s, "\U0001F994", 650, 108, 26);
  shelf(s.cr, 600, 58, 216, kWood);
  shelfRow(s, 606, 810, 58,
           {"\U0001FA86", "\U0001F682", "\U0001F3A0", "\U0001F6F6", "\U0001F3B2", "\U0001F43B", "\U0001FA81"}, 26, 40,
           10, 120);
  const Point teddy = objectCentre(s.level, 4);
  standing(s, "\U0001F412", teddy.x - 40, 140, 36, turned(0, true));
}

void paintBookcase(SceneContext& s) {
  const double tops[] = {165, 300, 405, 512};
  shelvesCase(s.cr, {822, 40, 214, 610}, kWood, tops, 4);
  // Knitting on the top shelf, round the socks, on a folded blanket.
  const Rgba blanket[] = {hex(0xE8DCC0), hex(0xB04A3A), hex(0xE8DCC0), hex(0x4A6A9A)};
  stripedCloth(s.cr, {880, 120, 140, 44}, 0, blanket, 4, 10);
  standing(s, "\U0001F9FA", 858, 165, 60);
  prop(s, "\U0001F9F6", 852, 126, 34, hued(80));
  prop(s, "\U0001F9F6", 874, 138, 30);
  prop(s, "\U0001F9E4", 958, 142, 40, turned(-20));
  prop(s, "\U0001F9E3", 940, 118, 52, turned(70));
  prop(s, "\U0001F9F6", 996, 146, 36, hued(200));
  prop(s, "\U0001F9E4", 990, 100, 30, hued(150, 30));
  prop(s, "\U0001F9E4", 1006, 70, 30, hued(90, 40));
  prop(s, "\U0001FAA1", 896, 72, 30, turned(20));
  bookRow(s, 836, 1020, 300, 100);
  standing(s, "\U0001F576", 930, 300, 40, turned(-8));
  standing(s, "\u23F1", 990, 300, 34);
  bookRow(s, 836, 900, 405, 90);
  standing(s, "\U0001F3FA", 926, 405, 56);
  standing(s, "\U0001FAB4", 970, 405, 58);
  standing(s, "\U0001F4DA", 1006, 405, 40);
  // Crockery round the cup of tea: plates stood up at the back, cups hanging from hooks, cups and bowls in front.
  plateRow(s.cr, 836, 1020, 508, 46, hex(0xE8E0D0), hex(0x3A5A9A));
  // Spoons and ladles hang from the shelf; jugs, bowls, honey and a teapot stand round the cup.
  for (double x = 846; x < 1020; x += 28) prop(s, "\U0001F944", x, 434, 26, turned(90 + (x - 846) / 6));
  shelfRow(s, 834, 1020, 512, {"\U0001F95B", "\U0001F376", "\U0001F963", "\U0001F36F", "\U0001FAD6", "\U0001F95B"}, 36,
           50, 6);
  standing(s, "\U0001FAD6", 914, 512, 44);
  cabinet(s.cr, {830, 528, 198, 120}, hex(0x7A4A28), 2);
}

void paintSofa(SceneContext& s) {
  cairo_t* cr = s.cr;
  sofa(cr, {318, 318, 420, 210}, hex(0x3E5A8A));
  const Rgba throwColours[] = {hex(0xC8803A), hex(0x7A2E2A), hex(0xE2C890), hex(0x3A4A6A)};
  stripedCloth(cr, {300, 360, 80, 150}, -8, throwColours, 4, 12);
  cushion(cr, 420, 392, 84, 70, -10, hex(0x6A3A5A), hex(0xC89A5A, 0.8), false);
  cushion(cr, 520, 394, 70, 62, 4, hex(0xB0763A), hex(0x6A3A1A, 0.6), false);
  cushion(cr, 598, 400, 96, 74, 8, hex(0x2E4470), hex(0x8AA4C8, 0.7), true);
  cushion(cr, 688, 392, 70, 66, 14, hex(0x7A3B3B), hex(0xE0B25A, 0.7), false);
  cushion(cr, 470, 420, 60, 50, -24, hex(0x2E4470), hex(0xC89A5A, 0.7), true);
  prop(s, "\U0001F408", 372, 432, 56, turned(0, true));
  prop(s, "\U0001F4F0", 476, 454, 44, turned(-16));
  prop(s, "\U0001F97D", 656, 452, 40, turned(24));
  prop(s, "\U0001F4D6", 706, 446, 40, turned(10));
  prop(s, "\U0001F9F6", 540, 452, 28, hued(-40));
  prop(s, "\U0001F4D6", 420, 458, 36, turned(20));
  prop(s, "\U0001F4FA", 600, 460, 30, turned(-8));
  prop(s, "\U0001F36A", 512, 470, 24);
  prop(s, "\U0001F3AE", 540, 404, 34, turned(-30));
  prop(s, "\U0001F4F1", 612, 424, 26, turned(40));
  prop(s, "\U0001F9E3", 500, 420, 40, hued(180, -60));
  prop(s, "\U0001F4DA", 680, 430, 40, turned(6));
  // Reading and knitting left all over the seat, so that the glasses' corner is no busier than the rest of it.
  strew(s, {350, 404, 370, 70},
        {"\U0001F4F0", "\U0001F4D6", "\U0001F9F6", "\U0001F4F1", "\U0001F3AE", "\U0001F36A", "\U0001F9E4"}, 40, 24, 36,
        60, 60);
  const Point glasses = objectCentre(s.level, 5);
  nest(s, glasses.x, glasses.y, 30, 46,
       {"\U0001F4F0", "\U0001F4D6", "\U0001F9F6", "\U0001F4F1", "\U0001F3AE", "\U0001F9E4"}, 9, 26, 40, 60, 120);
  prop(s, "\U0001F97D", glasses.x - 44, glasses.y + 20, 38, turned(-30));
}

void paintLeftCabinet(SceneContext& s) {
  shelf(s.cr, 120, 424, 150, kWood);
  shelfRow(s, 124, 266, 424, {"\U0001F4FB", "\U0001F4FC", "\U0001F4DA", "\U0001F3FA", "\U0001F4BF"}, 24, 36, 6);
  cabinet(s.cr, {118, 494, 150, 140}, hex(0x7A4A28), 2);
  roundedRect(s.cr, 112, 488, 162, 12, 3);
  fillVertical(s.cr, 488, 500, lighter(kWood, 0.3), darker(kWood, 0.1));
  bookRow(s, 96, 130, 494, 56);
  standing(s, "\U0001F4FA", 162, 492, 58);
  standing(s, "\U0001F4FB", 222, 494, 52);
  standing(s, "\U0001F4F9", 252, 494, 40, turned(0, true));
  standing(s, "\U0001FAB4", 196, 470, 30);
  standing(s, "\u260E", 178, 494, 30);
  prop(s, "\U0001F4FC", 168, 486, 30, turned(-10));
  prop(s, "\U0001F4BF", 118, 470, 26);
  prop(s, "\U0001F4FA", 260, 446, 34, turned(8));
  const Point camera = objectCentre(s.level, 8);
  nest(s, camera.x, camera.y + 6, 30, 42,
       {"\U0001F4FC", "\U0001F4BF", "\U0001F4FB", "\u260E", "\U0001F50C", "\U0001F3A5"}, 7, 26, 36, 40);
  // A tall plant on the floor between the cabinet and the sofa.
  standing(s, "\U0001FAB4", 294, 520, 110);
}

void paintCoffeeTable(SceneContext& s) {
  table(s.cr, {226, 578, 250, 18}, 70, hex(0x9A6234));
  standing(s, "\U0001F381", 286, 568, 40, turned(-6));
  standing(s, "\U0001F381", 246, 578, 36, hued(-20, 6));
  standing(s, "\U0001F4D5", 270, 578, 40, turned(-8));
  standing(s, "\u23F2", 428, 578, 40);
  standing(s, "\U0001F34E", 350, 578, 30);
  standing(s, "\U0001F352", 372, 578, 24);
  standing(s, "\U0001F9F6", 332, 578, 26, hued(-10));
  standing(s, "\U0001F4D5", 470, 578, 26, hued(0, 10));
  standing(s, "\U0001F56F", 394, 578, 34, dyed(hex(0x3E6AA0), 0, 0.85));
  standing(s, "\u2615", 462, 562, 30, dyed(hex(0x4A7AC0), 8, 0.9));
  standing(s, "\U0001F3EE", 318, 566, 26, turned(10));
  // Other clocks and red things crowding the alarm clock.
  const Point clock = objectCentre(s.level, 3);
  // A gift and an apple beside the alarm clock on the gentlest level, not a crowd of red things.
  standing(s, "\U0001F381", clock.x - 40, 578, 32, turned(-6));
  standing(s, "\U0001F352", clock.x + 42, 578, 24);
  standing(s, "\U0001F570", 380, 578, 30);
}

void paintRug(SceneContext& s) {
  patternedRug(s.cr, {170, 548, 840, 180}, hex(0xC89440), hex(0x8A2E26), hex(0x2E3A66));
  // Toys, books and games over the whole rug, so that no part of it is bare.
  strew(s, {190, 590, 800, 90},
        {"\U0001F9E9", "\U0001F3B2", "\U0001FA80", "\U0001F9F1", "\U0001F4D6", "\U0001F682", "\U0001F4DA", "\U0001F3AE",
         "\U0001F9F6", "\U0001FA81", "\U0001F3C0", "\U0001F697"},
        44, 24, 40, 60, 40);
  // A heap of brass and gold round the key, with old keys and keys of other metals among the coins.
  const Point key = objectCentre(s.level, 1);
  heap(s, {key.x - 80, key.y - 40, 160, 80},
       {"\U0001FA99", "\U0001F514", "\U0001F3C5", "\U0001F4EF", "\U0001F9C0", "\U0001FA99", "\U0001F947"}, 18, 22, 42,
       60, 0);
  nest(s, key.x, key.y, 28, 44, {"\U0001FA99", "\U0001F3C5", "\U0001F9E9", "\U0001F514"}, 8, 22, 34, 80);
  prop(s, "\U0001F5DD", 300, 644, 44, turned(-30));
  heap(s, {680, 590, 150, 60}, {"\U0001F9F1", "\U0001F3B2", "\U0001F9E9", "\U0001F9F6", "\U0001F4D6", "\U0001F682"}, 12,
       26, 48, 40, 180);
  prop(s, "\U0001F408", 780, 566, 56, turned(0, true));
  heap(s, {820, 600, 180, 50}, {"\U0001F4DA", "\U0001F4D6", "\U0001F4D2", "\U0001F4D5", "\U0001F4F0"}, 8, 30, 50, 30,
       0);
  // A blue teddy and a pair of blue socks left on the rug, well away from their namesakes.
  prop(s, "\U0001F9F8", 744, 628, 42, {.degrees = -12, .tone = {.hueTurn = 180, .saturation = 1.4}});
  prop(s, "\U0001F9E6", 440, 636, 38, dyed(hex(0x3E6AA0), 30, 0.85));
}

void paintLivingRoom(SceneContext& s) {
  paintWalls(s);
  paintWallPlates(s);
  paintFloor(s);
  paintFireplace(s);
  paintCoatRail(s);
  paintInstruments(s);
  paintToyShelf(s);
  paintSofa(s);
  paintBookcase(s);
  paintLeftCabinet(s);
  paintRug(s);
  paintCoffeeTable(s);
}

}  // namespace

const LevelDesign kLivingRoom{
    .style = {.tone = {.saturation = 0.82, .contrast = 0.86, .cast = hex(0xD8A868, 0.16)}, .edge = hex(0x3A2414, 0.6)},
    .paint = paintLivingRoom,
    // The gentlest level: every object drawn nearly to its box, in its own colours, a small thing over one corner.
    .objects = {{
        // key, in the heap of brass and gold on the rug, a puzzle piece over its tip
        {.size = 64,
         .look = turned(77),
         .covers = {{{.emoji = "\U0001F9E9", .dx = 22, .dy = 22, .size = 24, .look = hued(-150, 30)}}}},
        // cup of tea, among the jugs and bowls, a small teacup in front
        {.size = 60,
         .look = blended(-6, hex(0x836042), 0.15, 0, true),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F375", .dx = -24, .dy = 22, .size = 24, .look = {}}}}},
        // alarm clock, on the coffee table among red things, an apple in front
        {.size = 62,
         .look = turned(10),
         .dx = 2,
         .dy = 4,
         .covers = {{{.emoji = "\U0001F34E", .dx = 22, .dy = 24, .size = 24, .look = {}}}}},
        // teddy bear, among the toys
        {.size = 66,
         .look = turned(-4),
         .dy = 4,
         .covers = {{{.emoji = "\U0001FA86", .dx = -26, .dy = 24, .size = 26, .look = turned(-6)}}}},
        // glasses, on the cushions, the newspaper's corner over one end
        {.size = 68,
         .look = blended(-30, hex(0x5A6178), 0.15),
         .covers = {{{.emoji = "\U0001F4F0", .dx = 34, .dy = -14, .size = 24, .look = turned(30)}}}},
        // guitar, on the wall rug among other instruments
        {.size = 76,
         .look = turned(-14),
         .covers = {{{.emoji = "\U0001FA98", .dx = 24, .dy = 26, .size = 26, .look = turned(-10)}}}},
        // candle, among the cream and brass things on the mantel
        {.size = 66,
         .look = turned(30),
         .dx = 4,
         .covers = {{{.emoji = "\U0001F33F", .dx = 16, .dy = 26, .size = 26, .look = turned(-30)}}}},
        // camera, among radios and tapes, headphones over a corner
        {.size = 62,
         .look = turned(-8),
         .dy = 6,
         .covers = {{{.emoji = "\U0001F3A7", .dx = 22, .dy = -16, .size = 26, .look = turned(20)}}}},
        // socks, with the knitting, a ball of wool in front
        {.size = 64,
         .look = blended(12, hex(0x8A6040), 0.15),
         .covers = {{{.emoji = "\U0001F9F6", .dx = -24, .dy = 22, .size = 24, .look = hued(40)}}}},
        // umbrella, on the coat rail among coats and scarves
        {.size = 72,
         .look = turned(8),
         .covers = {{{.emoji = "\U0001F9E3", .dx = 14, .dy = 14, .size = 24, .look = hued(70, -20)}}}},
    }},
};

}  // namespace assetgen
