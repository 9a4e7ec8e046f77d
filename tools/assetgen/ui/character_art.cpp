/*
 * Paints a cartoon figure in fixed pixel coordinates on one transparent canvas, working from back
 * to front. Each helper draws one body part straight onto the shared context, and the order of
 * calls in paintCharacter decides what covers what. Shapes are gradient fills with an ink outline,
 * while arms and handle are thick strokes laid over thicker ink ones. Since positions are
 * absolute, moving one part means moving the parts that touch it.
 */
#include "tools/assetgen/ui/character_art.h"

#include <numbers>

#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/maths.h"

namespace assetgen {
namespace {

constexpr Rgba kInk = hex(0x3A2414);
constexpr Rgba kCoat = hex(0xD39A55);
constexpr Rgba kCoatShade = hex(0x9C6630);
constexpr Rgba kSkin = hex(0xFFD6AE);
constexpr Rgba kHat = hex(0x7A4A2A);

// Fills the current path with a gradient and outlines it in ink: the cartoon look of every part.
void inked(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, double line = 4) {
  // The stroke below reuses this path, so the fill has to leave it in place. The stroke straddles
  // the edge, putting half of the line outside the shape, and then clears the path for the next
  // part.
  fillVertical(cr, y0, y1, top, bottom, true);
  setColor(cr, kInk);
  cairo_set_line_width(cr, line);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Draws a bent arm as one curve stroked twice: first in ink, 8 pixels wider, then in the sleeve
// colour, which leaves a 4 pixel ink border on each side. The point (cx, cy) serves as both Bezier
// handles and pulls the elbow towards it without the curve passing through it.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double cx, double cy, double width, Rgba colour) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
    setColor(cr, pass == 0 ? kInk : colour);
    cairo_set_line_width(cr, pass == 0 ? width + 8 : width);
    cairo_stroke(cr);
  }
}

void legsAndShoes(cairo_t* cr) {
  // The leg tops start at y 280, above the coat's hem, so the coat must be painted later to hide
  // them.
  for (double x : {104.0, 150.0}) {
    roundedRect(cr, x, 280, 26, 70, 8);
    inked(cr, 280, 350, hex(0x4A3B5C), hex(0x2E2440));
  }
  ellipse(cr, 112, 356, 26, 12);
  inked(cr, 344, 368, hex(0x5A3520), hex(0x2A160A));
  ellipse(cr, 170, 356, 26, 12);
  inked(cr, 344, 368, hex(0x5A3520), hex(0x2A160A));
}

void coat(cairo_t* cr) {
  cairo_move_to(cr, 92, 170);
  cairo_curve_to(cr, 110, 160, 170, 160, 188, 170);
  cairo_line_to(cr, 206, 304);
  cairo_curve_to(cr, 170, 316, 110, 316, 74, 304);
  cairo_close_path(cr);
  // The gradient's limits, 160 and 316, are the heights of the curves' control points. The edges
  // themselves stay just inside them, so the colours cover the whole coat.
  inked(cr, 160, 316, kCoat, kCoatShade);
  // Lapels and the shirt between them.
  cairo_move_to(cr, 124, 166);
  cairo_line_to(cr, 140, 214);
  cairo_line_to(cr, 156, 166);
  cairo_close_path(cr);
  inked(cr, 166, 214, hex(0xFFFFFF), hex(0xE6E0D8), 3);
  cairo_move_to(cr, 134, 170);
  cairo_line_to(cr, 140, 200);
  cairo_line_to(cr, 146, 170);
  cairo_close_path(cr);
  inked(cr, 170, 200, hex(0xD63A3A), hex(0x9E1F1F), 2);
  // Belt and buttons.
  cairo_rectangle(cr, 80, 246, 120, 14);
  inked(cr, 246, 260, hex(0x8A5526), hex(0x6A3E18), 3);
  roundedRect(cr, 130, 244, 20, 18, 3);
  inked(cr, 244, 262, hex(0xFFE08A), hex(0xD9A93A), 3);
  for (double y : {224.0, 280.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, 140, y, 4.5, 0, 2 * kPi);
    inked(cr, y - 5, y + 5, hex(0x6A3E18), hex(0x4A2A10), 2);
  }
}

void magnifier(cairo_t* cr) {
  // Arm raised to hold the glass out to the right.
  limb(cr, 182, 182, 222, 150, 214, 190, 24, kCoat);
  cairo_new_path(cr);
  // The hand covers the round end of the sleeve at (222, 150), and the handle is then drawn across
  // the hand.
  cairo_arc(cr, 224, 146, 12, 0, 2 * kPi);
  inked(cr, 134, 158, kSkin, hex(0xF0B98A), 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 226, 144);
  // The handle stops about 27 pixels from the lens centre, just inside its 28 pixel radius, so the
  // lens painted afterwards hides the joint. Move both together.
  cairo_line_to(cr, 240, 118);
  setColor(cr, kInk);
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  cairo_move_to(cr, 226, 144);
  cairo_line_to(cr, 240, 118);
  setColor(cr, hex(0x8A4E1E));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // One circle is kept for three layers: translucent glass, an 8 pixel gold band and a thin ink
  // line along the band's middle. The band reaches x = 248 + 28 + 4 = 280, exactly the canvas
  // width, so a larger lens would be cut off.
  cairo_arc(cr, 248, 92, 28, 0, 2 * kPi);
  setColor(cr, hex(0xCFF1FF, 0.55));
  cairo_fill_preserve(cr);
  setColor(cr, hex(0xE0A82E));
  cairo_set_line_width(cr, 8);
  cairo_stroke_preserve(cr);
  setColor(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Angles grow clockwise because y points down, so this range lies at the upper left of the
  // glass.
  cairo_arc(cr, 248, 92, 18, kPi * 1.1, kPi * 1.45);
  setColor(cr, hex(0xFFFFFF, 0.9));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void head(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 140, 116, 54, 0, 2 * kPi);
  inked(cr, 62, 170, kSkin, hex(0xF5C090));
  // Ears.
  for (double x : {86.0, 194.0}) {
    ellipse(cr, x, 122, 9, 13);
    inked(cr, 109, 135, kSkin, hex(0xF0B98A), 3);
  }
  // Eyes glance towards the magnifying glass.
  for (double x : {120.0, 162.0}) {
    ellipse(cr, x, 114, 11, 14);
    inked(cr, 100, 128, hex(0xFFFFFF), hex(0xF0F0F0), 3);
    // The pupil's right edge lands at x + 10 and the white ends at x + 11, so it can hardly shift
    // further without leaving the eye.
    ellipse(cr, x + 4, 115, 6, 8);
    setColor(cr, hex(0x2A1A10));
    cairo_fill(cr);
    ellipse(cr, x + 6, 111, 2.2, 2.6);
    setColor(cr, hex(0xFFFFFF));
    cairo_fill(cr);
  }
  // Brows, nose, cheeks and a smile.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, hex(0x5A3418));
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 108, 96);
  cairo_curve_to(cr, 114, 91, 124, 91, 130, 95);
  // A second move starts a separate piece of the same path, letting one stroke draw both brows.
  cairo_move_to(cr, 152, 94);
  cairo_curve_to(cr, 158, 90, 168, 90, 174, 95);
  cairo_stroke(cr);
  ellipse(cr, 143, 132, 7, 5);
  setColor(cr, hex(0xF0A878));
  cairo_fill(cr);
  for (double x : {108.0, 178.0}) paintGlow(cr, x, 140, 13, hex(0xFF7F7F, 0.55), hex(0xFF7F7F, 0));
  cairo_new_path(cr);
  cairo_arc(cr, 142, 140, 20, kPi * 0.2, kPi * 0.8);
  setColor(cr, kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void hat(cairo_t* cr) {
  ellipse(cr, 140, 74, 78, 16);
  inked(cr, 58, 90, hex(0x9A5E34), kHat);
  cairo_move_to(cr, 92, 76);
  cairo_curve_to(cr, 90, 40, 100, 22, 140, 20);
  cairo_curve_to(cr, 180, 22, 190, 40, 188, 76);
  cairo_curve_to(cr, 160, 84, 120, 84, 92, 76);
  cairo_close_path(cr);
  inked(cr, 20, 84, hex(0xA8683A), kHat);
  cairo_move_to(cr, 93, 62);
  cairo_curve_to(cr, 120, 70, 160, 70, 187, 62);
  cairo_line_to(cr, 188, 76);
  // This closing curve repeats the crown's lower edge, so the band follows the crown; change the
  // two together.
  cairo_curve_to(cr, 160, 84, 120, 84, 92, 76);
  cairo_close_path(cr);
  inked(cr, 60, 84, hex(0xC23B3B), hex(0x8E2020), 3);
  // A dent in the crown.
  cairo_move_to(cr, 122, 30);
  cairo_curve_to(cr, 132, 40, 148, 40, 158, 30);
  setColor(cr, darker(kHat, 0.3));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace

Canvas paintCharacter() {
  Canvas canvas(kCharacterWidth, kCharacterHeight);
  cairo_t* cr = canvas.cr();
  ellipse(cr, 140, 362, 96, 14);
  setColor(cr, hex(0x000000, 0.28));
  cairo_fill(cr);
  // Legs and the left arm go first so that the coat covers their upper ends. The left hand comes
  // after the coat and stays in front of it. The head then overlaps the collar, the hat covers the
  // top of the head, and the raised arm with the glass lies over everything.
  legsAndShoes(cr);
  // Left arm hangs by the coat.
  limb(cr, 96, 182, 76, 270, 66, 226, 24, kCoatShade);
  coat(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 74, 276, 12, 0, 2 * kPi);
  inked(cr, 264, 288, kSkin, hex(0xF0B98A), 3);
  head(cr);
  hat(cr);
  magnifier(cr);
  return canvas;
}

}  // namespace assetgen
