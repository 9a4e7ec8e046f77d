/*
 * Paints the in-game panel and the buttons that go with it. The panel carries hollows and plates
 * at positions taken from the shared layout constants, converted from design coordinates to panel
 * pixels by onPanel. The buttons are separate pictures sized from the same constants, so a changed
 * position or size there reaches both the hollow and its button. Labels are painted into the
 * panel, while the hint count is left for the game to write.
 */
#include "tools/assetgen/ui/panel_art.h"

#include <numbers>

#include "content/asset_names.h"
#include "tools/assetgen/drawing/emoji.h"
#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/drawing/text.h"
#include "tools/assetgen/maths.h"
#include "tools/assetgen/ui/button_art.h"
#include "tools/assetgen/ui/ui_layout.h"

namespace assetgen {
namespace {

// Takes a point in design coordinates and returns the pixel inside the panel picture, using the
// panel's centre and size.
DesignPoint onPanel(DesignPoint design) { return pixelIn(kPanelCentre, kPanelWidth, kPanelHeight, design); }

// A dark hollow in the panel, where a thumbnail, the hint or the clock sits.
void recess(cairo_t* cr, double cx, double cy, double w, double h, double radius) {
  // A pale copy 1.5 pixels lower peeks out from under the hollow and reads as a lit bottom edge.
  roundedRect(cr, cx - w / 2, cy - h / 2 + 1.5, w, h, radius);
  setColor(cr, hex(0xFFFFFF, 0.18));
  cairo_fill(cr);
  roundedRect(cr, cx - w / 2, cy - h / 2, w, h, radius);
  fillVertical(cr, cy - h / 2, cy + h / 2, hex(0x0C1430), hex(0x1E2A52));
  // Inner shadow along the top edge.
  roundedRect(cr, cx - w / 2, cy - h / 2, w, h, radius);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, cx - w / 2 - 10, cy - h / 2 - 10, w + 20, 14);
  paintShadow(
      cr,
      [&](cairo_t* c) {
        // The bar reaches 2 pixels into the hollow and 10 past each side, so within the clip its
        // blurred shadow shows as an even strip along the top.
        cairo_rectangle(c, cx - w / 2 - 10, cy - h / 2 - 10, w + 20, 12);
        cairo_fill(c);
      },
      0, 2, 5, hex(0x000000, 0.7));
  cairo_restore(cr);
  // Restoring the context does not bring back the earlier path. Clearing it keeps leftovers out of
  // the next shape a caller fills.
  cairo_new_path(cr);
}

Canvas paintPanel() {
  Canvas canvas(kPanelWidth, kPanelHeight);
  cairo_t* cr = canvas.cr();
  const double w = kPanelWidth, h = kPanelHeight;
  // Navy body with a gold trim along the top.
  cairo_rectangle(cr, 0, 6, w, h - 6);
  fillVertical(cr, 6, h, hex(0x33407A), hex(0x141B3C));
  cairo_rectangle(cr, 0, 0, w, 8);
  fillVertical(cr, 0, 8, hex(0xFFE49A), hex(0xC98B2A));
  cairo_rectangle(cr, 0, 8, w, 2);
  setColor(cr, hex(0x6B4512));
  cairo_fill(cr);
  // Faint diagonal stitching across the body.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 10, w, h - 10);
  cairo_clip(cr);
  setColor(cr, hex(0xFFFFFF, 0.035));
  cairo_set_line_width(cr, 10);
  // Each line climbs to the right by about its own height, so starting at -h is what covers the
  // lower left corner. They are stroked together as one path, and the clip keeps their ends off
  // the gold trim.
  for (double x = -h; x < w; x += 28) {
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + h, 10);
  }
  cairo_stroke(cr);
  cairo_restore(cr);

  const DesignPoint hint = onPanel(kHintCentre);
  cairo_new_path(cr);
  // Being 5 pixels wider than the button's radius, the hollow shows as a ring around it. The
  // gradient limits below are fixed numbers and do not follow kHintSize.
  cairo_arc(cr, hint.x, hint.y, kHintSize / 2.0 + 5, 0, 2 * kPi);
  fillVertical(cr, hint.y - 45, hint.y + 45, hex(0x0C1430), hex(0x25305C));

  for (double x : kThumbnailSlotX) {
    const DesignPoint slot = onPanel({x, kThumbnailSlotY});
    // The extra 8 pixels leave a border of 4 around the thumbnail.
    recess(cr, slot.x, slot.y, kThumbnailSize + 8, kThumbnailSize + 8, 12);
  }
  // Plates behind the clock and the score, with a little picture above each saying which is which.
  const struct {
    DesignPoint text;
    const char* emoji;
    const char* word;
  } readouts[] = {{kClockText, "\u23F1", "TIME"}, {kScoreText, "\u2B50", "SCORE"}};
  for (const auto& readout : readouts) {
    const DesignPoint at = onPanel(readout.text);
    recess(cr, at.x, at.y, 106, 40, 12);
    TextStyle label;
    label.size = 15;
    label.top = hex(0xFFE9A8);
    label.bottom = hex(0xE8B95A);
    const double iconSize = 22, gap = 6;
    const double wordWidth = textWidth(cr, readout.word, label.size);
    // Centres icon, gap and word as one group. A word 40 wide makes 68 in total, so the icon's
    // centre is 23 left of the plate's centre and the word's is 14 right of it. The row sits 38
    // above the centre, clear of the plate, whose top edge is at 20.
    const double left = at.x - (iconSize + gap + wordWidth) / 2;
    drawEmoji(cr, readout.emoji, left + iconSize / 2, at.y - 38, iconSize);
    drawCentredText(cr, readout.word, left + iconSize + gap + wordWidth / 2, at.y - 38, label);
  }
  const DesignPoint gear = onPanel(kSettingButton);
  cairo_new_path(cr);
  cairo_arc(cr, gear.x, gear.y, kSideButtonSize / 2.0 + 5, 0, 2 * kPi);
  fillVertical(cr, gear.y - 37, gear.y + 37, hex(0x0C1430), hex(0x25305C));
  return canvas;
}

Canvas paintHintButton() {
  Canvas canvas(kHintSize, kHintSize);
  cairo_t* cr = canvas.cr();
  const double c = kHintSize / 2.0;
  // Leaves 2 pixels at each side, 1 above and 4 below, where the shadow falls.
  paintButtonBody(cr, 2, 1, kHintSize - 4, kHintSize - 5, (kHintSize - 4) / 2.0, kOrangeButton);
  drawEmoji(cr, "\U0001F4A1", c, 18, 30);
  TextStyle word;
  word.size = 15;
  word.outline = hex(0x6A2A00);
  word.outlineWidth = 2;
  drawCentredText(cr, "HINT", c, 37, word);
  // The game writes how many hints are left here, in white, so it gets a dark badge.
  const DesignPoint badge = pixelIn(kHintCentre, kHintSize, kHintSize, kHintCountLabel);
  cairo_new_path(cr);
  // The circle's centre is 2 pixels below the label point, so with radius 11 it spans y - 9 to y +
  // 13, the same range as the gradient.
  cairo_arc(cr, badge.x, badge.y + 2, 11, 0, 2 * kPi);
  fillVertical(cr, badge.y - 9, badge.y + 13, hex(0x8A1A10), hex(0x4A0A05), true);
  setColor(cr, hex(0xFFE6B0));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return canvas;
}

// Gives the side buttons one common size, the one the panel's round hollow for the settings button
// is based on.
Canvas sideButton(ButtonColours colours, Icon icon) { return roundButton(kSideButtonSize, colours, icon); }

}  // namespace

void addPanelArt(AssetMakers& makers) {
  addPicture(makers, assets::kPanel, paintPanel);
  addPicture(makers, assets::kHintButton, paintHintButton);
  addPicture(makers, assets::kSettingButton, [] { return sideButton(kBlueButton, Icon::Gear); });
  addPicture(makers, assets::kLevelButton, [] { return sideButton(kOrangeButton, Icon::Home); });
  addPicture(makers, assets::kPauseButton, [] { return sideButton(kGreenButton, Icon::Pause); });
  addPicture(makers, assets::kSoundOnButton, [] { return sideButton(kPurpleButton, Icon::SoundOn); });
  addPicture(makers, assets::kSoundOffButton, [] {
    // Grey colours of its own set the muted state apart from the purple button used when sound is
    // on.
    return sideButton({hex(0xC9C9D6), hex(0x6E6E82), hex(0x2E2E3E)}, Icon::SoundOff);
  });
}

}  // namespace assetgen
