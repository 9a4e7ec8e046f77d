/*
 * Draws one line of bold text with a gradient fill and, when the style asks for them, an outline
 * and a shadow. drawCentredText measures at the asked size, shrinks the size if needed, measures
 * again and paints shadow, outline and fill in that order, so each covers the one before.
 */
#include "tools/assetgen/drawing/text.h"

#include <algorithm>

namespace assetgen {
namespace {

void selectFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

}  // namespace

double textWidth(cairo_t* cr, const std::string& text, double size) {
  cairo_save(cr);
  selectFont(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_restore(cr);
  return extents.width;
}

void drawCentredText(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style, double maxWidth) {
  // The outline takes its width on both sides: with maxWidth 200 and a 5 pixel outline, 190 is
  // left, so text 380 wide at size 40 drops to 20.
  const double room = maxWidth - 2 * style.outlineWidth;
  const double width = textWidth(cr, text, style.size);
  if (width > room && width > 0) style.size *= room / width;

  cairo_save(cr);
  selectFont(cr, style.size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // The bearings lead from the pen position to the ink's corner; taking them off centres the ink
  // itself.
  const double x = cx - extents.width / 2 - extents.x_bearing;
  const double y = cy - extents.height / 2 - extents.y_bearing;
  const double top = y + extents.y_bearing;
  const double bottom = top + extents.height;
  auto letters = [&](cairo_t* c) {
    selectFont(c, style.size);
    cairo_move_to(c, x, y);
    cairo_text_path(c, text.c_str());
  };

  if (style.shadow.a > 0) {
    paintShadow(
        cr,
        [&](cairo_t* c) {
          letters(c);
          if (style.outlineWidth > 0) {
            // A stroke straddles its path, so twice the width leaves outlineWidth outside the
            // letters.
            cairo_set_line_width(c, style.outlineWidth * 2);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(c);
          }
          cairo_fill(c);
        },
        style.shadowOffset, style.shadowOffset, style.shadowBlur, style.shadow);
  }
  if (style.outlineWidth > 0 && style.outline.a > 0) {
    letters(cr);
    setColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  letters(cr);
  fillVertical(cr, top, std::max(bottom, top + 1), style.top, style.bottom);
  cairo_restore(cr);
}

}  // namespace assetgen
