#pragma once
// Pictures of things from the colour emoji font: the objects to find, their thumbnails and the decoys.
// The font is a bitmap font drawn at 109 pixels; each glyph is drawn there once and scaled down smoothly.

#include <cairo.h>

#include <string>

namespace assetgen {

// Draws the emoji so that its longer side is `size` pixels, centred on (cx, cy), turned by `degrees`
// (clockwise on the picture) and faded to `opacity`.
void drawEmoji(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, double degrees = 0,
               double opacity = 1);

// Draws the emoji's outline shape only, in one colour (for drop shadows and glows behind it).
void drawEmojiSilhouette(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, double r, double g,
                         double b, double a);

// True when the font has a picture for this emoji (the glyph's ink is not empty).
bool emojiAvailable(const std::string& utf8);

// Lets go of every font cairo and fontconfig hold, once all drawing is over (at the end of the program), so that
// leak checkers see a clean exit. Drawing text or emoji afterwards loads the fonts again.
void releaseFonts();

}  // namespace assetgen
