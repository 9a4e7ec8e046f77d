/*
 * Builds button pictures as layers painted back to front: a blurred shadow, a full-size rim, a
 * darker lip, the gradient body and a translucent shine. The two makers each open their own
 * canvas, keep a margin free for the shadow, hand the body to paintButtonBody and then place white
 * content over it. Sizes derive from the button's height or diameter, so one recipe serves large
 * and small buttons.
 */
#include "tools/assetgen/ui/button_art.h"

#include <algorithm>

#include "tools/assetgen/drawing/text.h"

namespace assetgen {

void paintButtonBody(cairo_t* cr, double x, double y, double w, double h, double radius, ButtonColours colours) {
  paintShadow(
      cr,
      [&](cairo_t* c) {
        roundedRect(c, x, y, w, h, radius);
        cairo_fill(c);
      },
      0, h * 0.06 + 1, 4, hex(0x000000, 0.45));
  // Rim, then the body inset by the rim's width.
  roundedRect(cr, x, y, w, h, radius);
  setColor(cr, colours.rim);
  cairo_fill(cr);
  // At least 2 pixels, so small buttons keep a visible rim. With h = 96 it is 4.8, and the corner
  // radius below shrinks by the same amount to keep the inner corners parallel to the outer ones.
  const double rim = std::max(2.0, h * 0.05);
  const double bx = x + rim, by = y + rim, bw = w - 2 * rim, bh = h - 2 * rim;
  // A darker lip along the bottom makes the button look raised.
  roundedRect(cr, bx, by, bw, bh, radius - rim);
  setColor(cr, darker(colours.bottom, 0.25));
  cairo_fill(cr);
  // Stopping 1.6 rims short leaves the lip showing underneath, 7.68 pixels when h = 96. The
  // gradient still runs over the full bh.
  roundedRect(cr, bx, by, bw, bh - rim * 1.6, radius - rim);
  fillVertical(cr, by, by + bh, colours.top, colours.bottom);
  // Shine over the upper half.
  roundedRect(cr, bx + bw * 0.06, by + bh * 0.06, bw * 0.88, bh * 0.42, (radius - rim) * 0.8);
  fillVertical(cr, by, by + bh * 0.5, hex(0xFFFFFF, 0.55), hex(0xFFFFFF, 0.08));
}

Canvas wordButton(int width, int height, const std::string& words, ButtonColours colours, Icon icon) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double margin = 3, shadowRoom = 5;
  const double w = width - 2 * margin, h = height - margin - shadowRoom;
  paintButtonBody(cr, margin, margin, w, h, h * 0.32, colours);

  const double centreY = margin + h * 0.47;
  const double iconSize = icon == Icon::None ? 0 : h * 0.5;
  const double gap = icon == Icon::None ? 0 : h * 0.12;
  TextStyle style;
  style.size = h * 0.42;
  style.top = hex(0xFFFFFF);
  style.bottom = hex(0xFFF4D6);
  style.outline = darker(colours.rim, 0.2);
  style.outlineWidth = std::max(2.0, h * 0.045);
  style.shadow = hex(0x000000, 0.35);
  style.shadowOffset = 2;
  style.shadowBlur = 2;
  // Words get what is left of 84% of the width. For a 270 x 104 button with an icon, w = 264 and h
  // = 96, so room = 221.76 - 48 - 11.52 = 162.24. Capping wordsWidth at this keeps icon and words
  // centred as one group.
  const double room = w * 0.84 - iconSize - gap;
  const double wordsWidth = std::min(room, textWidth(cr, words, style.size));
  const double left = margin + w / 2 - (iconSize + gap + wordsWidth) / 2;
  if (icon != Icon::None) {
    drawIcon(cr, icon, left + iconSize / 2, centreY, iconSize, hex(0xFFFFFF), darker(colours.rim, 0.2),
             style.outlineWidth);
  }
  drawCentredText(cr, words, left + iconSize + gap + wordsWidth / 2, centreY, style, room);
  return canvas;
}

Canvas roundButton(int size, ButtonColours colours, Icon icon) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const double margin = 2, shadowRoom = 4;
  const double d = size - margin - shadowRoom;
  // The x works out at 3, which centres the body of size - 6 pixels: 3 are free on each side, 2
  // above and 4 below for the shadow.
  paintButtonBody(cr, margin + shadowRoom / 2 - margin / 2, margin, d, d, d / 2, colours);
  drawIcon(cr, icon, size / 2.0, margin + d * 0.47, d * 0.56, hex(0xFFFFFF), darker(colours.rim, 0.2),
           std::max(2.0, d * 0.04));
  return canvas;
}

}  // namespace assetgen
