// Level 9, the castle hall: stone walls hung with patterned tapestries and banners, a weapons rack, a wall of
// shields, a shelf of cups, a gallery of goblets, a banquet table, minstrels' instruments, a treasure chest, a
// cabinet of jewels and statues of beasts.

#include <cmath>

#include "tools/assetgen/scene_painting.h"

namespace assetgen {
namespace {

constexpr Rgba kWood = hex(0x6A4024);

const std::vector<const char*> kGold = {"\U0001FA99", "\U0001F48D", "\U0001F4B0", "\U0001F947",
                                        "\U0001F3C5", "\U0001F511", "\U0001F5DD"};
const std::vector<const char*> kFeast = {"\U0001F357", "\U0001F356", "\U0001F35E", "\U0001F9C0", "\U0001F347",
                                         "\U0001F37D", "\U0001F967", "\U0001F34E", "\U0001F36F"};
const std::vector<const char*> kGlasses = {"\U0001F942", "\U0001F378", "\U0001F943",
                                           "\U0001F37E", "\u26B1",     "\U0001F56F"};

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

void paintWeapons(SceneContext& s) {
  cairo_t* cr = s.cr;
  // A rack of weapons round the dagger, and a shelf of cups round the trophy beside it.
  roundedRect(cr, 120, 60, 176, 170, 6);
  fillVertical(cr, 60, 230, lighter(kWood, 0.1), darker(kWood, 0.2), true);
  setColor(cr, darker(kWood, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  heap(s, {130, 70, 156, 150}, {"\u2694", "\U0001F3F9", "\U0001FA93", "\U0001F531", "\U0001FA83", "\u26CF"}, 14, 40, 70,
       60, 0);
  variants(s, {140, 80, 140, 130}, "\U0001F5E1", 2, 40, 54, 60);
  // A gold-fringed hanging behind the cups.
  patternedRug(cr, {4, 160, 108, 96}, hex(0x7A5A2A), hex(0x5A2A1A), hex(0xE0B850));
  shelf(cr, 0, 255, 116, kWood);
  shelfRow(s, 2, 114, 255, {"\U0001F947", "\U0001F948", "\U0001F949", "\U0001F3C5", "\u26B1"}, 26, 44, 0, 0);
  standing(s, "\U0001F3C6", 92, 255, 32, greyed());
  shelf(cr, 0, 150, 116, kWood);
  shelfRow(s, 2, 114, 150, {"\U0001F56F", "\U0001F4DC", "\u26B1", "\U0001FAD9"}, 28, 50, 0, 0);
}

void paintGallery(SceneContext& s) {
  // A high shelf of goblets, glasses and candlesticks round the goblet.
  shelf(s.cr, 350, 206, 236, kWood);
  shelfRow(s, 354, 584, 206, kGlasses, 32, 54, 0, 0);
  variants(s, {380, 170, 180, 10}, "\U0001F377", 2, 40, 48, 0);
}

void paintShields(SceneContext& s) {
  cairo_t* cr = s.cr;
  const Rgba pairs[][2] = {{hex(0x2A4A8A), hex(0xB83A3A)}, {hex(0x3A7A3A), hex(0xE0C050)},
                           {hex(0xB83A3A), hex(0xE8E0D0)}, {hex(0x4A2A6A), hex(0xE0C050)},
                           {hex(0x2A4A8A), hex(0xE8E0D0)}, {hex(0x8A5A2A), hex(0x3A7A3A)}};
  for (int i = 0; i < 6; ++i) {
    heraldicShield(cr, 850 + (i % 3) * 62, 90 + (i / 3) * 100, 52, pairs[i][0], pairs[i][1]);
  }
  prop(s, "\u2694", 912, 140, 64);
  variants(s, {830, 200, 160, 60}, "\U0001F6E1", 2, 40, 48, 30);
  prop(s, "\U0001FA96", 990, 250, 40);
}

void paintTable(SceneContext& s) {
  cairo_t* cr = s.cr;
  // The banquet table under a patterned cloth, crowded with food, goblets and candles round the bell.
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
  shelfRow(s, 360, 810, 476, kGlasses, 28, 50, 0, 0);
  heap(s, {540, 380, 140, 50}, {"\U0001F56F", "\U0001F942", "\U0001F947", "\u26B1", "\U0001FA99"}, 8, 28, 46, 10, 0);
  variants(s, {560, 400, 100, 20}, "\U0001F514", 2, 32, 40, 30);
  // Vases and urns on the floor by the table round the amphora.
  shelfRow(s, 370, 500, 560, {"\u26B1", "\U0001FAD9", "\U0001F36F", "\u26B1"}, 40, 70, 0, 0);
  prop(s, "\U0001F3FA", 470, 540, 44, hued(160));
}

void paintMinstrels(SceneContext& s) {
  // Instruments hung on the wall round the horn.
  heap(s, {120, 370, 180, 130}, {"\U0001F3BA", "\U0001F941", "\U0001F3BB", "\U0001FA88", "\U0001FA95", "\U0001FA97"},
       12, 36, 60, 50, 0);
  variants(s, {130, 380, 160, 100}, "\U0001F4EF", 1, 40, 48, 40);
}

void paintTreasure(SceneContext& s) {
  cairo_t* cr = s.cr;
  // A chest spilling gold round the crown.
  roundedRect(cr, 10, 560, 150, 80, 6);
  fillVertical(cr, 560, 640, hex(0x8A5A2A), hex(0x5A3A1A), true);
  setColor(cr, hex(0xC8A040));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  heap(s, {0, 480, 220, 140}, kGold, 34, 22, 44, 180, 0);
  prop(s, "\U0001F451", 140, 520, 36, greyed(20));
  prop(s, "\U0001F4B0", 150, 600, 44);
  heap(s, {160, 560, 140, 90}, {"\U0001FA99", "\U0001F48D", "\U0001F4DC", "\U0001F52E"}, 10, 20, 36, 180, 0);
}

void paintJewels(SceneContext& s) {
  const double tops[] = {392, 468};
  shelvesCase(s.cr, {800, 290, 150, 190}, hex(0xA07850), tops, 2);
  shelfRow(s, 810, 944, 392, {"\U0001F52E", "\U0001F48D", "\U0001F537", "\U0001F9CA", "\U0001F4FF", "\U0001F536"}, 24,
           40, 0, 0);
  variants(s, {820, 330, 110, 30}, "\U0001F48E", 2, 28, 34, 20);
  shelfRow(s, 810, 944, 468, {"\U0001FA99", "\U0001F48D", "\U0001F4B0", "\U0001F4FF", "\U0001F52E"}, 26, 44, 0, 0);
}

void paintStatues(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Plinths with beasts round the dragon.
  for (double x : {880.0, 980.0}) {
    cairo_rectangle(cr, x - 40, 600, 80, 60);
    fillVertical(cr, 600, 660, hex(0xB8AA94), hex(0x8A7C64), true);
    setColor(cr, hex(0x4A3E2E));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  heap(s, {840, 500, 184, 100}, {"\U0001F984", "\U0001F40E", "\U0001F432", "\U0001F996", "\U0001F98E", "\U0001F981"}, 8,
       40, 64, 20, 0);
  variants(s, {860, 520, 150, 60}, "\U0001F409", 1, 44, 50, 20);
}

void paintWallAndFloor(SceneContext& s) {
  cairo_t* cr = s.cr;
  // Sconces and hanging things along the wall behind the table.
  for (double x : {380.0, 520.0, 660.0, 760.0}) {
    cairo_rectangle(cr, x - 6, 320, 12, 30);
    setColor(cr, hex(0x4A3A2A));
    cairo_fill(cr);
    standing(s, "\U0001F56F", x, 322, 36);
  }
  heap(s, {320, 270, 480, 100}, {"\U0001F3F9", "\U0001FA93", "\U0001F4DC", "\U0001FA96", "\u2694", "\U0001F5DD"}, 9, 30,
       50, 40, 0);
  // The floor: hounds, bones, baskets and barrels.
  heap(s, {180, 570, 660, 90},
       {"\U0001F415", "\U0001F9B4", "\U0001F9FA", "\U0001F6E2", "\U0001FAB5", "\u26B1", "\U0001F4DC", "\U0001F408"}, 16,
       34, 70, 30, 0);
}

void paintCastleHall(SceneContext& s) {
  paintHall(s);
  paintWeapons(s);
  paintGallery(s);
  paintShields(s);
  paintMinstrels(s);
  paintJewels(s);
  paintStatues(s);
  paintWallAndFloor(s);
  paintTable(s);
  paintTreasure(s);
}

}  // namespace

const LevelDesign kCastleHall{
    .style = {.tone = {.saturation = 0.84, .contrast = 0.86, .cast = hex(0xC8A060, 0.14)}, .edge = hex(0x24180E, 0.6)},
    .paint = paintCastleHall,
    .objects = {{
        // crown, on the chest among gold
        {.size = 50,
         .look = turned(-14),
         .covers = {{{.emoji = "\U0001FA99", .dx = 18, .dy = 16, .size = 24, .look = {}},
                     {.emoji = "\U0001F48D", .dx = -16, .dy = -14, .size = 20, .look = {}}}}},
        // dagger, on the rack among swords and bows
        {.size = 56,
         .look = turned(10),
         .covers = {{{.emoji = "\U0001F3F9", .dx = -16, .dy = 16, .size = 30, .look = turned(20)}}}},
        // shield, among the heraldic shields
        {.size = 52,
         .look = turned(8),
         .covers = {{{.emoji = "\u2694", .dx = 18, .dy = -18, .size = 28, .look = {}},
                     {.emoji = "\U0001F3F9", .dx = -18, .dy = 14, .size = 24, .look = {}}}}},
        // amphora, among the vases and urns
        {.size = 62,
         .look = turned(-21),
         .dy = 2,
         .covers = {{{.emoji = "\U0001FAD9", .dx = 16, .dy = 20, .size = 26, .look = {}}}}},
        // gem, in the cabinet of jewels
        {.size = 48,
         .look = blended(16, hex(0x8A6A50), 0.2, -0.12),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F48D", .dx = 14, .dy = 14, .size = 20, .look = {}},
                     {.emoji = "\U0001F52E", .dx = -14, .dy = -12, .size = 18, .look = {}}}}},
        // dragon, among the beasts on the plinths
        {.size = 56,
         .look = turned(-8, true),
         .covers = {{{.emoji = "\U0001F984", .dx = 20, .dy = 16, .size = 30, .look = {}},
                     {.emoji = "\U0001F40E", .dx = -18, .dy = -14, .size = 24, .look = {}}}}},
        // bell, among the candles and goblets on the table
        {.size = 45,
         .look = turned(-16),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F56F", .dx = 16, .dy = 12, .size = 26, .look = {}},
                     {.emoji = "\U0001F942", .dx = -16, .dy = -14, .size = 22, .look = {}}}}},
        // trophy, on the shelf of cups
        {.size = 48,
         .look = blended(6, hex(0x8D7E6C), 0.2),
         .dy = 4,
         .covers = {{{.emoji = "\U0001F947", .dx = -16, .dy = 14, .size = 22, .look = {}}}}},
        // horn, among the instruments on the wall
        {.size = 54,
         .look = blended(-20, hex(0xA5927B), 0.2),
         .covers = {{{.emoji = "\U0001FA88", .dx = 18, .dy = 16, .size = 28, .look = turned(30)}}}},
        // goblet, on the gallery among glasses
        {.size = 66,
         .look = turned(19),
         .dy = 2,
         .covers = {{{.emoji = "\U0001F942", .dx = 16, .dy = 18, .size = 26, .look = {}},
                     {.emoji = "\U0001F56F", .dx = -16, .dy = -16, .size = 22, .look = {}}}}},
    }},
};

}  // namespace assetgen
