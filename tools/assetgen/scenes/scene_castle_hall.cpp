// Level 9, the castle hall: stone walls hung with patterned tapestries and banners, a rack of arms, a slate
// tapestry hung with irons, shelves of awards and lamps, a high gallery shelf, a banquet table, minstrels'
// instruments on a rail, a treasure chest, a cabinet of jewels and statues of beasts on a ledge.

#include <cmath>

#include "tools/assetgen/scenes/scene_painting.h"

namespace assetgen {
namespace {

constexpr Rgba kWood = hex(0x6A4024);

const std::vector<const char*> kGold = {"\U0001FA99", "\U0001F48D", "\U0001F4B0", "\U0001F947",
                                        "\U0001F3C5", "\U0001F511", "\U0001F5DD"};
const std::vector<const char*> kFeast = {"\U0001F357", "\U0001F356", "\U0001F35E", "\U0001F9C0", "\U0001F347",
                                         "\U0001F37D", "\U0001F967", "\U0001F34E", "\U0001F36F"};
// What stands on the table's edge: tumblers, tankards, candles, pots and salt (no stemmed glasses and no urns:
// they are the goblet's and the amphora's look-alikes).
const std::vector<const char*> kTableware = {"\U0001F943", "\U0001F37A", "\U0001F56F", "\U0001FAD6", "\U0001F9C2"};

// A heraldic shield of two colours, split down the middle, with a band across.
void heraldicShield(cairo_t* cr, double cx, double cy, double w, Rgba a, Rgba b) {
  const double h = w * 1.2;
  auto outlinePath = [&] {
    cairo_move_to(cr, cx - w / 2, cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy - h / 2);
    cairo_curve_to(cr, cx + w / 2, cy + h * 0.1, cx + w * 0.3, cy + h * 0.35, cx, cy + h / 2);
    cairo_curve_to(cr, cx - w * 0.3, cy + h * 0.35, cx - w / 2, cy + h * 0.1, cx - w / 2, cy - h / 2);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  outlinePath();
  cairo_clip(cr);
  setColor(cr, a);
  cairo_paint(cr);
  cairo_rectangle(cr, cx, cy - h, w, 2 * h);
  setColor(cr, b);
  cairo_fill(cr);
  cairo_move_to(cr, cx - w, cy - h * 0.4);
  cairo_line_to(cr, cx + w, cy + h * 0.3);
  setColor(cr, hex(0xE0B040));
  cairo_set_line_width(cr, w * 0.14);
  cairo_stroke(cr);
  cairo_restore(cr);
  outlinePath();
  setColor(cr, hex(0x3A2A1A));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void tapestry(cairo_t* cr, Area a, Rgba field, Rgba border, Rgba accent) {
  cairo_rectangle(cr, a.x - 6, a.y - 8, a.w + 12, 8);
  setColor(cr, hex(0x4A3020));
  cairo_fill(cr);
  patternedRug(cr, a, field, border, accent);
}

void paintHall(SceneContext& s) {
  cairo_t* cr = s.cr;
  bricks(cr, {0, 0, 1024, 570}, 80, 40, hex(0xA89A84), hex(0x6A5E4E), s.random);
  floorTiles(cr, 570, 70, hex(0x9A8C74), hex(0x8A7C64));
  patternedRug(cr, {260, 600, 560, 120}, hex(0x8A2A2A), hex(0x4A1A1A), hex(0xD8A840));
  // Tapestries and banners all along the walls.
  tapestry(cr, {330, 20, 250, 170}, hex(0x3A4A7A), hex(0x7A2A2A), hex(0xD8B050));
  tapestry(cr, {620, 30, 160, 230}, hex(0x6A2A3A), hex(0x2A3A5A), hex(0xD8B050));
  // A cream and gold hanging on the wall behind the banquet table.
  tapestry(cr, {470, 292, 262, 108}, hex(0xD8C8A0), hex(0xB8903A), hex(0xE8D8B0));
  for (double x : {300.0, 800.0}) {
    cairo_move_to(cr, x - 22, 20);
    cairo_line_to(cr, x + 22, 20);
    cairo_line_to(cr, x + 22, 300);
    cairo_line_to(cr, x, 280);
    cairo_line_to(cr, x - 22, 300);
    cairo_close_path(cr);
    fillVertical(cr, 20, 300, hex(0xB8383A), hex(0x7A1A22), true);
    setColor(cr, hex(0xD8B050));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double y = 50; y < 270; y += 40) {
      star(cr, x, y, 9, 4, 4);
      setColor(cr, hex(0xD8B050));
      cairo_fill(cr);
    }
  }
}

// A pennant banner hanging from y0, `length` long.
void banner(cairo_t* cr, double x, double y0, double length, double w, Rgba colour) {
  cairo_move_to(cr, x - w / 2, y0);
  cairo_line_to(cr, x + w / 2, y0);
  cairo_line_to(cr, x + w / 2, y0 + length);
  cairo_line_to(cr, x, y0 + length - w * 0.45);
  cairo_line_to(cr, x - w / 2, y0 + length);
  cairo_close_path(cr);
  fillVertical(cr, y0, y0 + length, lighter(colour, 0.1), darker(colour, 0.3), true);
  setColor(cr, hex(0xD8B050));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double y = y0 + 20; y < y0 + length - w * 0.5; y += 30) {
    star(cr, x, y, w * 0.2, w * 0.09, 4);
    setColor(cr, hex(0xD8B050));
    cairo_fill(cr);
  }
}

// The bare stone between the furniture hung with shields, banners, sconces and trophies of arms.
void paintWallHangings(SceneContext& s) {
  cairo_t* cr = s.cr;
  heraldicShield(cr, 34, 310, 40, hex(0x2A4A8A), hex(0xE0C050));
  heraldicShield(cr, 84, 300, 36, hex(0xB83A3A), hex(0x3A7A3A));
  banner(cr, 60, 352, 110, 34, hex(0x3A4A7A));
  banner(cr, 990, 300, 150, 36, hex(0x6A2A3A));
  heraldicShield(cr, 990, 470, 40, hex(0x4A2A6A), hex(0xE8E0D0));
  heraldicShield(cr, 232, 264, 40, hex(0xB83A3A), hex(0xE0C050));
  prop(s, "\u2694", 232, 262, 58, dyedDarker(hex(0xC09030), 0, -0.2));
  prop(s, "\U0001F5BC", 170, 300, 50, turned(-3));
  prop(s, "\U0001F3EE", 20, 420, 34);
  prop(s, "\U0001F3EE", 960, 400, 34);
  prop(s, "\U0001FA96", 330, 246, 36);
}

// A wooden rack whose two rails are hung with bows, axes, tridents and keys: the dagger's steel and wood among
// other kinds of arms than blades.
void paintWeapons(SceneContext& s) {
  cairo_t* cr = s.cr;
  roundedRect(cr, 120, 60, 176, 170, 6);
  fillVertical(cr, 60, 230, lighter(kWood, 0.1), darker(kWood, 0.2), true);
  setColor(cr, darker(kWood, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const std::vector<const char*> arms = {"\U0001F3F9", "\U0001FA93", "\U0001F531",
                                         "\U0001FA83", "\u26CF",     "\U0001F5DD"};
  pegRail(cr, 126, 290, 76, darker(kWood, 0.2), 6);
  hangingRow(s, 128, 288, 80, arms, 40, 60, 25, 0);
  hangingRow(s, 136, 284, 90, {"\U0001F5DD", "\U0001FA83", "\U0001F3F9"}, 26, 40, 50, 0);
  pegRail(cr, 126, 290, 150, darker(kWood, 0.2), 6);
  hangingRow(s, 128, 288, 154, arms, 36, 56, 25, 0);
  hangingRow(s, 140, 280, 112, {"\U0001F3F9", "\U0001FA83", "\U0001F5DD", "\U0001F4DC"}, 30, 46, 40, 0);
  hangingRow(s, 134, 284, 186, {"\U0001F3F9", "\U0001F5DD", "\U0001FA93", "\U0001FA83"}, 28, 40, 40, 0);
  // A gold-fringed hanging behind the shelves of awards and lamps at the left.
  patternedRug(cr, {4, 160, 108, 96}, hex(0x7A5A2A), hex(0x5A2A1A), hex(0xE0B850));
  shelf(cr, 0, 255, 116, kWood);
  shelfRow(s, 2, 114, 255, {"\U0001F947", "\U0001F3C5", "\U0001F36F", "\U0001F56F", "\U0001FAD6"}, 26, 44, 0, 0);
  standing(s, "\U0001F947", 20, 255, 34);
  standing(s, "\U0001F36F", 86, 255, 40, turned(-8));
  standing(s, "\U0001FA94", 60, 255, 30);
  standing(s, "\U0001F3C5", 36, 236, 30, turned(-20));
  shelf(cr, 0, 150, 116, kWood);
  shelfRow(s, 2, 114, 150, {"\U0001F56F", "\U0001F4DC", "\U0001FA94", "\U0001FAD9"}, 28, 50, 0, 0);
}

void paintGallery(SceneContext& s) {
  // A high shelf of candles, apples, lanterns, tumblers and salt: the goblet's reds and clear glass, no other glass
  // on a stem.
  shelf(s.cr, 350, 206, 236, kWood);
  shelfRow(s, 354, 584, 198, {"\U0001F56F", "\U0001F3EE", "\U0001F943", "\U0001FAD6", "\U0001F4DC"}, 26, 40, 0, 0);
  shelfRow(s, 354, 584, 206, {"\U0001F56F", "\U0001F34E", "\U0001F3EE", "\U0001F943", "\U0001F9C2", "\U0001F352"}, 30,
           50, 0, 0);
  standing(s, "\U0001F34E", 430, 206, 36, turned(-10));
  standing(s, "\U0001F56F", 494, 206, 44);
  standing(s, "\U0001F3EE", 400, 206, 40);
  // Keys, beads and drying herbs hung from hooks under the shelf.
  hangingRow(s, 356, 582, 214, {"\U0001F5DD", "\U0001F4FF", "\U0001F9C4", "\U0001F336", "\U0001F33F"}, 20, 32, 30, 0);
}

// A tapestry of slate and silver on the right wall, hung with chains, keys, bows and hooks: the shield's greys and
// blues, its outline crossed by the weave.
void paintShieldTapestry(SceneContext& s) {
  cairo_t* cr = s.cr;
  tapestry(cr, {832, 38, 188, 214}, hex(0x4A5A7A), hex(0x5A6A8A), hex(0xB8C0C8));
  const std::vector<const char*> irons = {"\u26D3",     "\U0001F5DD", "\U0001F3F9",
                                          "\U0001FA9D", "\U0001F517", "\U0001FA93"};
  pegRail(cr, 836, 1016, 62, darker(kWood, 0.2), 5);
  hangingRow(s, 838, 1014, 66, irons, 32, 52, 25, 0);
  pegRail(cr, 836, 1016, 150, darker(kWood, 0.2), 5);
  hangingRow(s, 838, 1014, 154, irons, 30, 46, 25, 0);
  hangingRow(s, 846, 1010, 104, irons, 28, 42, 35, 0);
  hangingRow(s, 846, 1010, 196, irons, 28, 42, 35, 0);
  prop(s, "\U0001FA96", 990, 250, 40);
}

void paintTable(SceneContext& s) {
  cairo_t* cr = s.cr;
  // The banquet table under a patterned cloth, crowded with food, tankards and candles round the bell.
  cairo_rectangle(cr, 350, 400, 470, 80);
  fillVertical(cr, 400, 480, hex(0xE8D8B0), hex(0xC8B488), true);
  setColor(cr, hex(0x6A4A2A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The cloth's hanging front, in bands of red and gold.
  const Rgba drape[] = {hex(0x8A2A2A), hex(0xC8A050), hex(0x8A2A2A), hex(0x3A3A6A)};
  stripedCloth(cr, {350, 480, 470, 80}, 0, drape, 4, 18);
  for (double x = 362; x < 820; x += 36) {
    star(cr, x, 536, 8, 3.5, 4);
    setColor(cr, hex(0xE8C860));
    cairo_fill(cr);
  }
  heap(s, {360, 380, 450, 90}, kFeast, 30, 30, 54, 20, 0);
  shelfRow(s, 360, 810, 476, kTableware, 28, 50, 0, 0);
  // Gold round the bell: tankards, honey, cheese, a medal and coins.
  heap(s, {546, 370, 114, 80}, {"\U0001F37A", "\U0001F36F", "\U0001F9C0", "\U0001F947", "\U0001FA99", "\U0001F56F"}, 16,
       30, 50, 20, 0);
  // On the floor before the cloth, round the amphora: baskets, loaves, a drum and bricks, its terracottas.
  shelfRow(s, 360, 520, 566, {"\U0001F9FA", "\U0001F35E", "\U0001F941", "\U0001F9F1", "\U0001F3EE"}, 36, 60, 0, 0);
  standing(s, "\U0001F9F1", 404, 566, 40, turned(6));
  standing(s, "\U0001F941", 470, 566, 42);
}

// Instruments hung from a rail on the wall round the horn: drums, fiddles, a banjo, a flute and an accordion, its
// brass and wood, but no trumpet.
void paintMinstrels(SceneContext& s) {
  pegRail(s.cr, 116, 300, 380, kWood, 6);
  hangingRow(s, 118, 298, 384, {"\U0001F941", "\U0001F3BB", "\U0001FA95", "\U0001FA88", "\U0001FA97", "\U0001FA98"}, 40,
             64, 25, 0);
  hangingRow(s, 130, 290, 420, {"\U0001FA95", "\U0001F3BB", "\U0001FA88"}, 34, 52, 30, 0);
}

void paintTreasure(SceneContext& s) {
  cairo_t* cr = s.cr;
  // A chest spilling gold round the crown.
  roundedRect(cr, 10, 560, 150, 80, 6);
  fillVertical(cr, 560, 640, hex(0x8A5A2A), hex(0x5A3A1A), true);
  setColor(cr, hex(0xC8A040));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  heap(s, {0, 480, 220, 140}, kGold, 56, 24, 50, 180, 0);
  prop(s, "\U0001F4B0", 150, 600, 44);
  heap(s, {160, 560, 140, 90}, {"\U0001FA99", "\U0001F48D", "\U0001F4DC", "\U0001F52E"}, 10, 20, 36, 180, 0);
}

void paintJewels(SceneContext& s) {
  // A cabinet of pale and glassy things round the gem: crystal balls, rings, hand mirrors, ice and beads.
  const double tops[] = {392, 468};
  shelvesCase(s.cr, {800, 290, 150, 190}, hex(0xA07850), tops, 2);
  // Lined with pale blue-grey silk between its shelves, as a case for jewels is.
  const Rgba silk[] = {hex(0xA8B4C4), hex(0x9AA6B8), hex(0xB8C2D0)};
  for (const Area back : {Area{812, 302, 126, 90}, Area{812, 404, 126, 64}}) {
    cairo_save(s.cr);
    cairo_rectangle(s.cr, back.x, back.y, back.w, back.h);
    cairo_clip(s.cr);
    stripedCloth(s.cr, {back.x - 40, back.y - 40, back.w + 80, back.h + 80}, 30, silk, 3, 10);
    cairo_restore(s.cr);
  }
  // Necklaces and chains hung from its top.
  hangingRow(s, 814, 936, 304, {"\U0001F4FF", "\u26D3", "\U0001F4FF", "\U0001F517"}, 26, 40, 20, 0);
  shelfRow(s, 810, 944, 392, {"\U0001F52E", "\U0001F48D", "\U0001FA9E", "\U0001F9CA", "\U0001F4FF", "\U0001F9CA"}, 26,
           44, 0, 0);
  standing(s, "\U0001FA9E", 826, 392, 40, turned(-10));
  standing(s, "\U0001F9CA", 890, 392, 32, turned(20));
  standing(s, "\U0001F52E", 924, 392, 30);
  standing(s, "\U0001F48D", 868, 392, 26, turned(30));
  shelfRow(s, 810, 944, 468, {"\U0001FA99", "\U0001F48D", "\U0001F4B0", "\U0001F4FF", "\U0001F52E"}, 26, 44, 0, 0);
}

// Statues of beasts on a stone ledge before a green tapestry: a dinosaur, a lizard and a unicorn round the dragon,
// its greens among other kinds, the weave crossing its outline.
void paintStatues(SceneContext& s) {
  cairo_t* cr = s.cr;
  tapestry(cr, {832, 494, 188, 108}, hex(0x3A5A3A), hex(0x6A4A2A), hex(0xD8B050));
  cairo_rectangle(cr, 832, 604, 192, 56);
  fillVertical(cr, 604, 660, hex(0xB8AA94), hex(0x8A7C64), true);
  setColor(cr, hex(0x4A3E2E));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  standing(s, "\U0001F995", 866, 606, 54, turned(0, true));
  standing(s, "\U0001F996", 1000, 606, 52);
  standing(s, "\U0001F98E", 960, 606, 34, turned(-20));
  standing(s, "\U0001F984", 906, 606, 36, turned(0, true));
  standing(s, "\U0001F40A", 940, 540, 40, turned(-30));
  heap(s, {836, 500, 184, 40}, {"\U0001F33F", "\U0001F340", "\U0001F33F", "\U0001FAB4"}, 10, 20, 34, 180, 0);
  heap(s, {836, 590, 184, 30}, {"\U0001F33F", "\U0001F340", "\U0001F98E"}, 8, 20, 32, 180, 0);
}

void paintWallAndFloor(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Sconces along the wall behind the table, and rails between them hung with bows, scrolls and keys.
  for (double x : {380.0, 520.0, 660.0, 760.0}) {
    cairo_rectangle(cr, x - 6, 320, 12, 30);
    setColor(cr, hex(0x4A3A2A));
    cairo_fill(cr);
    standing(s, "\U0001F56F", x, 322, 36);
  }
  const std::vector<const char*> hung = {"\U0001F3F9", "\U0001FA93", "\U0001F4DC", "\U0001F5DD", "\U0001FA96"};
  pegRail(cr, 320, 560, 278, kWood, 5);
  hangingRow(s, 322, 558, 282, hung, 28, 44, 30, 0);
  pegRail(cr, 640, 800, 278, kWood, 4);
  hangingRow(s, 642, 798, 282, hung, 28, 44, 30, 0);
  // The floor: straw, bones and scraps all over, and hounds, baskets and barrels.
  strew(s, {0, 600, 1024, 66},
        {"\U0001F9B4", "\U0001F33E", "\U0001F4DC", "\U0001FA99", "\U0001F356", "\U0001F342", "\U0001FAB6"}, 46, 20, 34,
        180, 0);
  heap(s, {180, 570, 640, 90},
       {"\U0001F415", "\U0001F9B4", "\U0001F9FA", "\U0001F6E2", "\U0001FAB5", "\U0001F4DC", "\U0001F408"}, 16, 34, 70,
       30, 0);
}

// One look-alike of some objects, each far from every box and told apart at a glance by colour and lightness: a
// blue dagger and a silver trumpet left on the table, a blue amphora on the high shelf, a blue goblet on the
// gallery, a silver crown in the cabinet, a silver cup and a dark ruby in the spilt treasure, a gold shield on the
// wall, a stone dragon's head and dark gold swords on painted shields.
void paintLookAlikes(SceneContext& s) {
  prop(s, "\U0001F5E1", 704, 440, 34, dyedDarker(hex(0x3A5AD0), 30, -0.3));
  prop(s, "\U0001F3BA", 380, 430, 32, paled(-20, 0.5));
  standing(s, "\U0001F3FA", 30, 150, 34, dyed(hex(0x3A5AA0), 0, 0.9));
  standing(s, "\U0001F377", 562, 206, 36, dyedDarker(hex(0x3A6AD0), 0, -0.2));
  standing(s, "\U0001F451", 928, 468, 30, paled(0, 0.45));
  standing(s, "\U0001F3C6", 204, 590, 32, paled(10, 0.5));
  prop(s, "\U0001F48E", 240, 626, 26, dyedDarker(hex(0xD04040), 20, -0.15));
  prop(s, "\U0001F6E1", 600, 300, 34, dyed(hex(0xE0A030), 0, 0.9));
  prop(s, "\U0001F432", 84, 300, 26, paled(0, 0.6));
}

void paintCastleHall(SceneContext& s) {
  paintHall(s);
  paintWallHangings(s);
  paintWeapons(s);
  paintGallery(s);
  paintShieldTapestry(s);
  paintMinstrels(s);
  paintJewels(s);
  paintStatues(s);
  paintWallAndFloor(s);
  paintTable(s);
  paintTreasure(s);
  paintLookAlikes(s);
}

}  // namespace

const LevelDesign kCastleHall{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0xC8A060, 0.14)}, .edge = hex(0x24180E, 0.6)},
    .paint = paintCastleHall,
    .objects = {{
        // crown, on the chest among spilt gold
        {.size = 60,
         .look = blended(-14, hex(0xC8A040), 0.3, -0.04),
         .covers = {{{.emoji = "\U0001FA99", .dx = 22, .dy = 20, .size = 28, .look = {}},
                     {.emoji = "\U0001F48D", .dx = -20, .dy = -18, .size = 24, .look = {}}}}},
        // dagger, on the rack among bows, axes and tridents
        {.size = 64,
         .look = blended(10, hex(0x6A4024), 0.25, -0.05),
         .covers = {{{.emoji = "\U0001F3F9", .dx = -20, .dy = 20, .size = 34, .look = turned(20)}}}},
        // shield, on the slate tapestry among chains, keys and hooks
        {.size = 62,
         .look = blended(8, hex(0x5A6A8A), 0.35, -0.04),
         .covers = {{{.emoji = "\u26D3", .dx = 22, .dy = -22, .size = 30, .look = {}},
                     {.emoji = "\U0001F3F9", .dx = -22, .dy = 18, .size = 28, .look = {}}}}},
        // amphora, on the floor before the cloth among baskets, loaves and bricks
        {.size = 66,
         .look = blended(-21, hex(0x8A4A2A), 0.2),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F35E", .dx = 20, .dy = 24, .size = 30, .look = turned(-10)}}}},
        // gem, in the cabinet among glass, mirrors and ice
        {.size = 58,
         .look = blended(16, hex(0x8A6A50), 0.32, -0.15),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F48D", .dx = 18, .dy = 18, .size = 24, .look = {}},
                     {.emoji = "\U0001F52E", .dx = -18, .dy = -16, .size = 22, .look = {}}}}},
        // dragon, among the beasts on the ledge before the green tapestry
        {.size = 68,
         .look = blended(-8, hex(0x3A5A3A), 0.3, -0.06, true),
         .covers = {{{.emoji = "\U0001F98E", .dx = 24, .dy = 20, .size = 30, .look = turned(30)},
                     {.emoji = "\U0001F33F", .dx = -22, .dy = -16, .size = 26, .look = {}}}}},
        // bell, among the tankards, honey and candles on the table
        {.size = 56,
         .look = blended(-16, hex(0xC8A050), 0.3, -0.04),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F56F", .dx = 20, .dy = 14, .size = 30, .look = {}},
                     {.emoji = "\U0001F37A", .dx = -20, .dy = -18, .size = 26, .look = {}}}}},
        // trophy, on the shelf among medals, honey and candles
        {.size = 58,
         .look = blended(6, hex(0x7A5A2A), 0.4, -0.1),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F947", .dx = -20, .dy = 18, .size = 26, .look = {}}}}},
        // horn, hung among the instruments on the wall
        {.size = 62,
         .look = blended(-20, hex(0xA5927B), 0.2),
         .covers = {{{.emoji = "\U0001FA88", .dx = 22, .dy = 20, .size = 32, .look = turned(30)}}}},
        // goblet, on the gallery among candles, apples and lanterns
        {.size = 66,
         .look = blended(19, hex(0x3A4A7A), 0.35, -0.06),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F34E", .dx = 20, .dy = 20, .size = 28, .look = {}},
                     {.emoji = "\U0001F56F", .dx = -20, .dy = -18, .size = 24, .look = {}}}}},
    }},
};

}  // namespace assetgen
