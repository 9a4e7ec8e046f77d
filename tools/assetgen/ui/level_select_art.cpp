/*
 * Supplies the pictures of the level selection screen: a background, a title, three arrow buttons
 * and one card per level. addLevelSelectArt pairs each asset name with a function that paints it.
 * The background scatters its details with a single seeded generator, while a card shrinks the
 * real level scene into a window and writes the level's number and place name below. Cards
 * therefore follow changes made to the scenes.
 */
#include "tools/assetgen/ui/level_select_art.h"

#include <string>

#include "content/asset_names.h"
#include "content/level_content.h"
#include "tools/assetgen/drawing/emoji.h"
#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/drawing/random.h"
#include "tools/assetgen/drawing/text.h"
#include "tools/assetgen/scenes/level_objects.h"
#include "tools/assetgen/scenes/scene_painting.h"
#include "tools/assetgen/ui/button_art.h"

namespace assetgen {
namespace {

// The card stands alone in the middle of the screen, between the arrows, with room to slide in and out.
constexpr int kCardWidth = 430;
constexpr int kCardHeight = 320;

Canvas paintSelectBackground() {
  Canvas canvas(1024, 768);
  cairo_t* cr = canvas.cr();
  // The scattered details take their numbers from this one generator in turn, so adding or
  // removing a draw changes those that come after it.
  Random random(seedFromName("popup_bg2"));
  cairo_rectangle(cr, 0, 0, 1024, 768);
  fillVertical(cr, 0, 768, hex(0x1C4E80), hex(0x3AA3B8));
  paintGlow(cr, 527, 435, 520, hex(0xBFF3FF, 0.45), hex(0xBFF3FF, 0));
  // Diagonal bands of light, like sun through water.
  cairo_save(cr);
  for (int i = 0; i < 7; ++i) {
    // Each band leans left as it falls and widens from 60 pixels at the top to 90 at the bottom.
    // The first goes from 80..140 down to -150..-60.
    const double x = 80 + i * 150;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 60, 0);
    cairo_line_to(cr, x - 140, 768);
    cairo_line_to(cr, x - 230, 768);
    cairo_close_path(cr);
  }
  setColor(cr, hex(0xFFFFFF, 0.05));
  cairo_fill(cr);
  cairo_restore(cr);
  for (int i = 0; i < 36; ++i) {
    const double r = random.range(8, 40);
    paintGlow(cr, random.range(0, 1024), random.range(0, 768), r, hex(0xFFFFFF, random.range(0.05, 0.15)),
              hex(0xFFFFFF, 0.01));
  }
  // One thing from each level drifting in the corners.
  for (int level = 1; level <= kLevelCount; ++level) {
    const double angle = random.range(-25, 25);
    const bool left = level % 2;
    // Odd levels go to the left edge and even ones to the right, keeping the middle clear for the
    // card. Each level sits 74 pixels lower than the one before: level 1 at 134, level 2 at 208.
    const double x = left ? random.range(30, 140) : random.range(884, 994);
    drawEmoji(cr, levelObject(level, 1 + random.below(10)).emoji, x, 60 + level * 74.0, random.range(44, 64), angle,
              0.22);
  }
  for (int i = 0; i < 24; ++i) {
    drawTwinkle(cr, random.range(10, 1014), random.range(10, 758), random.range(8, 18), hex(0xFFFFFF, 0.8));
  }
  // A soft floor of light under the card.
  ellipse(cr, 527, 610, 300, 30);
  cairo_save(cr);
  // The glow is round with a radius of 300, and clipping it to the ellipse flattens it into a
  // pool. It is black, so it darkens the ground. The restore lifts the clip, which would otherwise
  // limit later painting.
  cairo_clip(cr);
  paintGlow(cr, 527, 610, 300, hex(0x000000, 0.25), hex(0x000000, 0));
  cairo_restore(cr);
  return canvas;
}

Canvas paintSelectTitle() {
  Canvas canvas(520, 110);
  cairo_t* cr = canvas.cr();
  TextStyle style;
  style.size = 64;
  style.top = hex(0xFFF6B0);
  style.bottom = hex(0xF2A51A);
  style.outline = hex(0x12345A);
  style.outlineWidth = 6;
  style.shadow = hex(0x000000, 0.45);
  style.shadowOffset = 5;
  style.shadowBlur = 5;
  drawCentredText(cr, "SELECT LEVEL", 260, 52, style, 500);
  return canvas;
}

// A card for level `level`: a window onto its scene and its number.
Canvas paintLevelCard(int level) {
  Canvas canvas(kCardWidth, kCardHeight);
  cairo_t* cr = canvas.cr();
  // The body measures 410 x 300 and ends at y 306, leaving 14 pixels below it for the shadow,
  // which is shifted down by 7 and blurred.
  const double x = 10, y = 6, w = kCardWidth - 20, h = kCardHeight - 20;
  paintShadow(
      cr,
      [&](cairo_t* c) {
        roundedRect(c, x, y, w, h, 30);
        cairo_fill(c);
      },
      0, 7, 8, hex(0x000000, 0.5));
  roundedRect(cr, x, y, w, h, 30);
  fillVertical(cr, y, y + h, hex(0xFFE08A), hex(0xB5742A), true);
  setColor(cr, hex(0x5A3210));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The scene, shown down to where the game's panel would begin.
  const double mx = x + 16, my = y + 16, mw = w - 32, mh = 206;
  cairo_save(cr);
  roundedRect(cr, mx, my, mw, mh, 18);
  cairo_clip(cr);
  // Fitting 1024 scene pixels into 378 gives a scale of about 0.369, so the 206 pixel high window
  // shows roughly the top 558 pixels of the scene.
  const double scale = mw / 1024;
  cairo_translate(cr, mx, my);
  cairo_scale(cr, scale, scale);
  paintLevelScene(cr, level);
  // Undoes the scaling and the clip together. The frame below can then be stroked at a true 3
  // pixels, with the outer half of its line visible too.
  cairo_restore(cr);
  roundedRect(cr, mx, my, mw, mh, 18);
  setColor(cr, hex(0x7A4A18));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Number and place name on the card's lower band.
  TextStyle number;
  number.size = 42;
  number.outline = hex(0x5A2A08);
  number.outlineWidth = 4;
  number.shadow = hex(0x000000, 0.35);
  number.shadowOffset = 2;
  number.shadowBlur = 2;
  drawCentredText(cr, "LEVEL " + std::to_string(level), kCardWidth / 2.0, my + mh + 30, number, w - 40);
  TextStyle place;
  place.size = 20;
  place.top = hex(0x5A2A08);
  place.bottom = hex(0x3A1A04);
  // The number is centred at y 258 and the place name at 290, both inside the lower band, which
  // ends at 306. The width limit of w - 40 = 370 keeps long names off the card's edges.
  drawCentredText(cr, levelPlaceName(level), kCardWidth / 2.0, my + mh + 62, place, w - 40);
  return canvas;
}

}  // namespace

void addLevelSelectArt(AssetMakers& makers) {
  addPicture(makers, assets::kSelectionBackground, paintSelectBackground);
  addPicture(makers, assets::kSelectionTitle, paintSelectTitle);
  addPicture(makers, assets::kBackButton, [] { return roundButton(84, kOrangeButton, Icon::ArrowLeft); });
  addPicture(makers, assets::kNextButton, [] { return roundButton(104, kGreenButton, Icon::ArrowRight); });
  addPicture(makers, assets::kPreviousButton, [] { return roundButton(104, kGreenButton, Icon::ArrowLeft); });
  for (int level = 1; level <= kLevelCount; ++level) {
    // The level is captured by value, so each painter keeps its own number even if it runs after
    // the loop has moved on.
    addPicture(makers, assets::levelButton(level), [level] { return paintLevelCard(level); });
  }
}

}  // namespace assetgen
