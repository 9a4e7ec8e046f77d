/*
 * Supplies the title screen's pictures: the background, the lettering, two word buttons and the
 * character. The background is built up in strict order on one canvas, from a gradient through
 * light rays and faint objects to a floor, a spotlight and a darkened border, with sparkles last.
 * The title has its own transparent canvas, where a ribbon goes under the words and the magnifying
 * glass over them. addMenuArt ties each painter to its asset name.
 */
#include "tools/assetgen/ui/menu_art.h"

#include <cmath>
#include <numbers>

#include "content/asset_names.h"
#include "tools/assetgen/drawing/emoji.h"
#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/drawing/random.h"
#include "tools/assetgen/drawing/text.h"
#include "tools/assetgen/maths.h"
#include "tools/assetgen/ui/button_art.h"
#include "tools/assetgen/ui/character_art.h"

namespace assetgen {
namespace {

// A dusk-blue room lit from behind the title, with faint things floating about: a hint of what the game is.
Canvas paintMainBackground() {
  Canvas canvas(1024, 768);
  cairo_t* cr = canvas.cr();
  // One generator feeds the bokeh, the floating things and the sparkles in that order, so an extra
  // draw early on rearranges what follows.
  Random random(seedFromName("main_bg"));
  cairo_rectangle(cr, 0, 0, 1024, 768);
  fillVertical(cr, 0, 768, hex(0x2B1E5C), hex(0x6A3C8F));
  // Light behind the title (design 593,531 is pixel 593,237).
  const double lx = 593, ly = 237;
  cairo_save(cr);
  for (int i = 0; i < 18; ++i) {
    // Eighteen rays start 20 degrees apart and are 6 degrees wide, leaving gaps of 14. Their
    // length of 1400 carries them past the farthest corner, about 796 pixels away.
    const double a0 = i * 2 * kPi / 18, a1 = a0 + kPi / 30;
    cairo_move_to(cr, lx, ly);
    cairo_line_to(cr, lx + 1400 * std::cos(a0), ly + 1400 * std::sin(a0));
    cairo_line_to(cr, lx + 1400 * std::cos(a1), ly + 1400 * std::sin(a1));
    cairo_close_path(cr);
  }
  cairo_pattern_t* rays = cairo_pattern_create_radial(lx, ly, 0, lx, ly, 700);
  cairo_pattern_add_color_stop_rgba(rays, 0, 1, 0.9, 0.6, 0.35);
  // The colour fades to nothing at 700 pixels and stays transparent beyond. The rays form one
  // path, so a single fill gives them the same fade.
  cairo_pattern_add_color_stop_rgba(rays, 1, 1, 0.9, 0.6, 0);
  cairo_set_source(cr, rays);
  cairo_fill(cr);
  cairo_pattern_destroy(rays);
  cairo_restore(cr);
  paintGlow(cr, lx, ly, 420, hex(0xFFD98A, 0.55), hex(0xFFD98A, 0));
  // Soft bokeh.
  for (int i = 0; i < 40; ++i) {
    const double x = random.range(0, 1024), y = random.range(0, 620), r = random.range(10, 46);
    paintGlow(cr, x, y, r, hex(0xFFFFFF, random.range(0.05, 0.16)), hex(0xFFFFFF, 0.02));
  }
  // Faint floating things, a taste of the levels.
  const char* things[] = {"\U0001F511", "\u2615",     "\U0001F34E", "\U0001F41A", "\U0001F4DA", "\U0001F528",
                          "\U0001F989", "\U0001F680", "\U0001F451", "\U0001F9F8", "\U0001F33B", "\u23F0"};
  for (int i = 0; i < 24; ++i) {
    const double x = random.range(20, 1004), y = random.range(20, 560);
    // With 24 rounds over 12 pictures, each appears twice. Things hanging low are partly hidden by
    // the floor, which is painted after them.
    drawEmoji(cr, things[i % 12], x, y, random.range(36, 64), random.range(-30, 30), 0.16);
  }
  // A wooden stage floor for the detective and the buttons.
  cairo_move_to(cr, 0, 560);
  cairo_curve_to(cr, 300, 530, 700, 530, 1024, 560);
  cairo_line_to(cr, 1024, 768);
  cairo_line_to(cr, 0, 768);
  cairo_close_path(cr);
  fillVertical(cr, 530, 768, hex(0xB7763F), hex(0x5C3416));
  setColor(cr, hex(0x3F220C, 0.35));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 6; ++i) {
    // The squared term spreads the plank lines out towards the viewer: 575, 597, 631, 677, 735.
    // The bend also gets flatter from line to line, as the control points start 22 pixels higher
    // than the ends and lose 3 each time.
    const double y = 575 + i * i * 6.0 + i * 16;
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, 300, y - 22 + i * 3, 700, y - 22 + i * 3, 1024, y);
    cairo_stroke(cr);
  }
  // A spotlight where the detective stands (design 243,296; feet near pixel y 640).
  ellipse(cr, 243, 640, 190, 42);
  cairo_save(cr);
  // Cuts the round glow down to the flat ellipse, so the light seems to lie on the floor.
  cairo_clip(cr);
  paintGlow(cr, 243, 640, 190, hex(0xFFE7A8, 0.55), hex(0xFFE7A8, 0));
  cairo_restore(cr);
  // Vignette.
  cairo_pattern_t* vignette = cairo_pattern_create_radial(512, 384, 300, 512, 384, 700);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0.1, 0.5);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
  for (int i = 0; i < 30; ++i) {
    drawTwinkle(cr, random.range(10, 1014), random.range(10, 500), random.range(8, 20), hex(0xFFF3C4, 0.9));
  }
  return canvas;
}

Canvas paintTitle() {
  Canvas canvas(640, 250);
  cairo_t* cr = canvas.cr();
  // A ribbon behind the second word.
  cairo_move_to(cr, 40, 150);
  cairo_line_to(cr, 600, 150);
  cairo_line_to(cr, 630, 182);
  cairo_line_to(cr, 600, 214);
  cairo_line_to(cr, 40, 214);
  cairo_line_to(cr, 10, 182);
  cairo_close_path(cr);
  paintShadow(
      cr,
      [](cairo_t* c) {
        cairo_rectangle(c, 40, 150, 560, 64);
        cairo_fill(c);
      },
      0, 6, 6, hex(0x000000, 0.4));
  // Fills the ribbon path that was built before the shadow, so it counts on paintShadow leaving
  // that path untouched. The path is kept once more for the outline stroke.
  fillVertical(cr, 150, 214, hex(0xE0463E), hex(0x9C1C2C), true);
  setColor(cr, hex(0x5A0E18));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  TextStyle big;
  big.size = 120;
  big.top = hex(0xFFF6B0);
  big.bottom = hex(0xF2A51A);
  big.outline = hex(0x4A1A6B);
  big.outlineWidth = 7;
  big.shadow = hex(0x000000, 0.5);
  big.shadowOffset = 6;
  big.shadowBlur = 6;
  // Centred 20 pixels left of the canvas middle, which gives the magnifying glass at x 560 more
  // room on the right.
  drawCentredText(cr, "HIDDEN", 300, 78, big, 560);
  // Copying the large style carries over its shadow settings; the size, colours and outline are
  // then replaced.
  TextStyle small = big;
  small.size = 54;
  small.top = hex(0xFFFFFF);
  small.bottom = hex(0xFFE0D0);
  small.outline = hex(0x5A0E18);
  small.outlineWidth = 4;
  // The spaces between the letters spread the word along the ribbon, and y 182 is the ribbon's
  // middle, halfway between 150 and 214.
  drawCentredText(cr, "O B J E C T S", 320, 182, small, 520);
  // The detective's glass peeks over the title.
  drawEmoji(cr, "\U0001F50D", 560, 62, 96, 12);
  drawTwinkle(cr, 44, 36, 40, hex(0xFFF3A0));
  drawTwinkle(cr, 612, 138, 30, hex(0xFFF3A0));
  drawTwinkle(cr, 470, 18, 24, hex(0xFFF3A0));
  return canvas;
}

}  // namespace

void addMenuArt(AssetMakers& makers) {
  addPicture(makers, assets::kMenuBackground, paintMainBackground);
  addPicture(makers, assets::kMenuTitle, paintTitle);
  addPicture(makers, assets::kPlayButton, [] { return wordButton(270, 104, "PLAY", kGreenButton, Icon::Play); });
  addPicture(makers, assets::kMoreGamesButton,
             [] { return wordButton(260, 72, "MORE GAMES", kBlueButton, Icon::Grid); });
  addPicture(makers, assets::kMenuCharacter, paintCharacter);
}

}  // namespace assetgen
