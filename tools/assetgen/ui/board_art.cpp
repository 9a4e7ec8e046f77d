/*
 * Draws the popup boards, their backdrop, labels and buttons, and registers a maker for each
 * picture. The level-complete and game-over boards share one painted body and one score field, and
 * add their own title and emoji; the plain board is the same body without a ribbon. Painting goes
 * from back to front, so the order of calls decides what covers what. Positions are in canvas
 * pixels, except the score's, which is converted from the shared design layout.
 */
#include "tools/assetgen/ui/board_art.h"

#include <string>

#include "content/asset_names.h"
#include "tools/assetgen/drawing/emoji.h"
#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/drawing/text.h"
#include "tools/assetgen/ui/button_art.h"
#include "tools/assetgen/ui/ui_layout.h"

namespace assetgen {
namespace {

constexpr int kBoardWidth = 600;
constexpr int kBoardHeight = 500;
constexpr double kRibbonRoom = 34;  // the title ribbon rises this far above the board's frame

// A cream card in a golden frame; when `ribbonColour` is given a ribbon for a title crosses its top.
void paintBoardBody(cairo_t* cr, double w, double h, bool ribbon, Rgba ribbonColour = {}) {
  // The frame's bottom edge is at h - 14 either way, which leaves room for the shadow that falls 8
  // below it. On a board 500 high the frame is 452 tall under a ribbon and 480 without one.
  const double top = ribbon ? kRibbonRoom : 6;
  const double x = 8, bw = w - 16, bh = h - top - 14;
  paintShadow(
      cr,
      [&](cairo_t* c) {
        roundedRect(c, x, top, bw, bh, 40);
        cairo_fill(c);
      },
      0, 8, 10, hex(0x000000, 0.5));
  roundedRect(cr, x, top, bw, bh, 40);
  // The stroke below outlines this same path, so the fill must leave it in place. Fills with no
  // stroke after them omit the last argument.
  fillVertical(cr, top, top + bh, hex(0xFFE08A), hex(0xB5742A), true);
  setColor(cr, hex(0x5A3210));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  const double inset = 16;
  roundedRect(cr, x + inset, top + inset, bw - 2 * inset, bh - 2 * inset, 28);
  fillVertical(cr, top + inset, top + bh - inset, hex(0xFFFBEF), hex(0xF4DFB2), true);
  setColor(cr, hex(0xA8712F));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Little rivets in the frame's corners.
  for (double cx : {x + 22, x + bw - 22})
    for (double cy : {top + 22, top + bh - 22}) {
      // At 22 in from both edges the centre lies outside the inner card's rounded corner, about 31
      // from the centre of an arc of radius 28, so the rivet sits on the golden frame.
      ellipse(cr, cx, cy, 5, 5);
      fillVertical(cr, cy - 5, cy + 5, hex(0xFFF6D0), hex(0x9A6420));
    }
  if (!ribbon) return;
  // On a board 600 wide the ribbon runs from x = 60 to 540 and from y = 4 to 70. Its middle is y =
  // 37, the height at which both boards draw their titles; move them together.
  const double rw = w * 0.8, rx = (w - rw) / 2, rh = 66;
  const double ry = 4;
  for (double side : {-1.0, 1.0}) {
    // Folded tails behind the ribbon's ends.
    const double ex = side < 0 ? rx + 8 : rx + rw - 8;
    // Each tail starts 8 inside the ribbon's end, and the ribbon painted afterwards hides that
    // join. The point at 30, between corners at 46, cuts the notch. The left tail reaches x = 22
    // and the right one 578, so both stay on the canvas.
    cairo_move_to(cr, ex, ry + 16);
    cairo_line_to(cr, ex + side * 46, ry + 16);
    cairo_line_to(cr, ex + side * 30, ry + 16 + rh / 2);
    cairo_line_to(cr, ex + side * 46, ry + 16 + rh);
    cairo_line_to(cr, ex, ry + 16 + rh);
    cairo_close_path(cr);
    fillVertical(cr, ry + 16, ry + 16 + rh, darker(ribbonColour, 0.25), darker(ribbonColour, 0.45), true);
    setColor(cr, darker(ribbonColour, 0.65));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  roundedRect(cr, rx, ry, rw, rh, 12);
  fillVertical(cr, ry, ry + rh, lighter(ribbonColour, 0.3), ribbonColour, true);
  setColor(cr, darker(ribbonColour, 0.65));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A translucent white strip over the upper part of the ribbon gives it a shine. It has to follow
  // the ribbon's fill and outline to lie on top of them.
  roundedRect(cr, rx + 6, ry + 5, rw - 12, rh * 0.4, 8);
  setColor(cr, hex(0xFFFFFF, 0.22));
  cairo_fill(cr);
}

TextStyle ribbonTitle(Rgba ribbonColour) {
  TextStyle style;
  style.size = 40;
  style.top = hex(0xFFFFFF);
  style.bottom = hex(0xFFE7A0);
  style.outline = darker(ribbonColour, 0.7);
  style.outlineWidth = 3;
  style.shadow = hex(0x000000, 0.4);
  style.shadowOffset = 2;
  style.shadowBlur = 2;
  return style;
}

// The white field in which the game writes the score in black, with the word SCORE above it.
void scoreField(cairo_t* cr, DesignPoint board, DesignPoint score) {
  // The conversion uses the full board size, so this function suits only canvases of kBoardWidth
  // by kBoardHeight. Taking the place from the layout constants keeps the field where the layout
  // puts the score.
  const DesignPoint at = pixelIn(board, kBoardWidth, kBoardHeight, score);
  const double w = 300, h = 64;
  roundedRect(cr, at.x - w / 2, at.y - h / 2, w, h, 18);
  fillVertical(cr, at.y - h / 2, at.y + h / 2, hex(0xFFFFFF), hex(0xF5F0E6), true);
  setColor(cr, hex(0xC08A3E));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  TextStyle label;
  label.size = 26;
  label.top = hex(0x8A4E12);
  label.bottom = hex(0x6A3608);
  drawCentredText(cr, "SCORE", at.x, at.y - h / 2 - 22, label);
}

Canvas paintLevelCompleteBoard() {
  Canvas canvas(kBoardWidth, kBoardHeight);
  cairo_t* cr = canvas.cr();
  const Rgba ribbon = hex(0x2FA84F);
  paintBoardBody(cr, kBoardWidth, kBoardHeight, true, ribbon);
  drawCentredText(cr, "LEVEL COMPLETE!", kBoardWidth / 2.0, 37, ribbonTitle(ribbon), 430);
  // Three stars for a job well done, the middle one raised.
  const double starsY = 150;
  // i is both side and tilt: the stars stand at x = 192, 300 and 408, turned by -12, 0 and 12.
  // Each glow is painted before its own star so that it shines from behind.
  for (int i = -1; i <= 1; ++i) {
    const double size = i == 0 ? 104 : 84;
    const double sx = kBoardWidth / 2.0 + i * 108, sy = starsY - (i == 0 ? 14 : 0);
    paintGlow(cr, sx, sy, size * 0.75, hex(0xFFE66B, 0.6), hex(0xFFE66B, 0));
    drawEmoji(cr, "\u2B50", sx, sy, size, i * 12.0);
  }
  scoreField(cr, kLevelCompleteBoard, kLevelCompleteScore);
  drawEmoji(cr, "\U0001F389", 84, 140, 62, -12);
  drawEmoji(cr, "\U0001F38A", 516, 140, 62, 12);
  return canvas;
}

Canvas paintGameOverBoard() {
  Canvas canvas(kBoardWidth, kBoardHeight);
  cairo_t* cr = canvas.cr();
  const Rgba ribbon = hex(0xD0383A);
  paintBoardBody(cr, kBoardWidth, kBoardHeight, true, ribbon);
  drawCentredText(cr, "TIME'S UP!", kBoardWidth / 2.0, 37, ribbonTitle(ribbon), 430);
  drawEmoji(cr, "\u231B", kBoardWidth / 2.0, 122, 92, -8);
  TextStyle line;
  line.size = 30;
  line.top = hex(0xB0301A);
  line.bottom = hex(0x7A1A08);
  drawCentredText(cr, "GAME OVER", kBoardWidth / 2.0, 192, line);
  scoreField(cr, kGameOverBoard, kGameOverScore);
  return canvas;
}

Canvas paintPlainBoard() {
  Canvas canvas(560, 500);
  // Without a ribbon the body returns before using the ribbon colour, so the default is enough.
  paintBoardBody(canvas.cr(), 560, 500, false);
  return canvas;
}

// The dimming veil behind every board: dark, a little darker towards the corners.
Canvas paintBackdrop() {
  Canvas canvas(1024, 768);
  cairo_t* cr = canvas.cr();
  // Inside radius 150 the veil keeps its first colour. The corners are 640 from the centre, short
  // of the outer radius of 700, so their opacity comes to about 0.755 and not the full 0.78.
  cairo_pattern_t* veil = cairo_pattern_create_radial(512, 384, 150, 512, 384, 700);
  cairo_pattern_add_color_stop_rgba(veil, 0, 0.02, 0.02, 0.08, 0.55);
  cairo_pattern_add_color_stop_rgba(veil, 1, 0.0, 0.0, 0.04, 0.78);
  cairo_set_source(cr, veil);
  cairo_paint(cr);
  // The context holds its own reference to the source, so this releases only the one from creating
  // the pattern.
  cairo_pattern_destroy(veil);
  return canvas;
}

// Words standing alone on a board: deep brown letters with a light edge, a picture on their left if given,
// and a smaller second line under them if given.
Canvas label(int width, int height, const std::string& words, double size, const char* emoji = nullptr,
             const std::string& second = "") {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  TextStyle style;
  style.size = size;
  style.top = hex(0xB0561A);
  style.bottom = hex(0x6A2A08);
  style.outline = hex(0xFFFFFF);
  style.outlineWidth = 4;
  style.shadow = hex(0x000000, 0.3);
  style.shadowOffset = 3;
  style.shadowBlur = 3;
  double cx = width / 2.0;
  // With a second line the first moves up to make room: in a label 190 high at size 72, the lines
  // are centred at about 66 and 142.
  const double cy = second.empty() ? height / 2.0 : height / 2.0 - size * 0.4;
  if (emoji) {
    const double iconSize = size * 1.2;
    const double wordsWidth = textWidth(cr, words, size);
    // Picture, gap of 14 and words are centred as one group, so the words' width must be measured
    // first. Their centre ends up half of picture plus gap to the right of the middle, 50.2 at
    // size 72.
    const double left = width / 2.0 - (iconSize + 14 + wordsWidth) / 2;
    drawEmoji(cr, emoji, left + iconSize / 2, cy, iconSize);
    cx = left + iconSize + 14 + wordsWidth / 2;
  }
  drawCentredText(cr, words, cx, cy, style, width - 16);
  if (!second.empty()) {
    TextStyle small;
    small.size = size * 0.42;
    small.top = hex(0x8A5A2A);
    small.bottom = hex(0x6A4018);
    // This uses the canvas's middle and not cx, which a picture may have shifted.
    drawCentredText(cr, second, width / 2.0, cy + size * 1.05, small, width - 16);
  }
  return canvas;
}

}  // namespace

// Painters without arguments are passed directly; the others are wrapped in lambdas that fix their
// size, words and colour.
void addBoardArt(AssetMakers& makers) {
  addPicture(makers, assets::kPopupBackdrop, paintBackdrop);
  addPicture(makers, assets::kCompletionBoard, paintLevelCompleteBoard);
  addPicture(makers, assets::kGameOverBoard, paintGameOverBoard);
  addPicture(makers, assets::kPopupBoard, paintPlainBoard);
  // End-of-level buttons: they hang over the board's bottom edge.
  addPicture(makers, assets::kCompletionHomeButton,
             [] { return wordButton(190, 80, "HOME", kOrangeButton, Icon::Home); });
  addPicture(makers, assets::kCompletionContinueButton,
             [] { return wordButton(190, 80, "NEXT", kGreenButton, Icon::Play); });
  addPicture(makers, assets::kCompletionRestartButton,
             [] { return wordButton(190, 80, "REPLAY", kBlueButton, Icon::Restart); });
  addPicture(makers, assets::kGameOverHomeButton,
             [] { return wordButton(210, 84, "HOME", kOrangeButton, Icon::Home); });
  addPicture(makers, assets::kGameOverRestartButton,
             [] { return wordButton(210, 84, "RETRY", kGreenButton, Icon::Restart); });
  // Pause and leave popups.
  addPicture(makers, assets::kPauseLabel,
             [] { return label(440, 190, "PAUSED", 72, "\u23F8", "Take a breath, the clock is stopped"); });
  addPicture(makers, assets::kContinueButton, [] { return wordButton(260, 86, "CONTINUE", kGreenButton, Icon::Play); });
  addPicture(makers, assets::kHomeLabel,
             [] { return label(480, 200, "LEAVE THE LEVEL?", 42, nullptr, "Things found so far will be lost"); });
  addPicture(makers, assets::kYesButton, [] { return wordButton(190, 84, "YES", kGreenButton, Icon::Check); });
  addPicture(makers, assets::kNoButton, [] { return wordButton(190, 84, "NO", kRedButton, Icon::Cross); });
}

}  // namespace assetgen
