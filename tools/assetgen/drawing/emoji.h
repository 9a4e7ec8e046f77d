#pragma once
// Pictures of things from the colour emoji font: the objects to find, their thumbnails and the clutter around
// them. The font is a bitmap font drawn at 109 pixels; each glyph is drawn there once and scaled down smoothly.

#include <cairo.h>

#include <string>

#include "tools/assetgen/drawing/paint.h"

namespace assetgen {

// A change of a glyph's colours, applied in this order: the hue turned, the saturation and contrast scaled, the
// lightness raised or lowered, the colour dyed (multiplied) by `dye` by dye.a, which colours even white, then
// pulled toward `cast` (keeping each pixel's own lightness) by cast.a. The neutral tone leaves the glyph as the
// font draws it.
struct EmojiTone {
  double hueTurn = 0;     // degrees around the colour wheel
  double saturation = 1;  // 0 grey, 1 as drawn, above 1 stronger
  double contrast = 1;    // around middle grey; below 1 flatter
  double lightness = 0;   // -1 to 1, added
  Rgba dye{1, 1, 1, 0};
  Rgba cast{1, 1, 1, 0};
};

// How a whole scene draws its things, objects and clutter alike, so that none is told apart by its style: one
// tone for all, then a thin edge of one colour around each silhouette.
struct EmojiStyle {
  EmojiTone tone;
  Rgba edge{0, 0, 0, 0};  // edge.a 0: no edge
};

// One thing's own way of being drawn, before its scene's style: turned (clockwise, degrees), mirrored left to
// right, and its own tone (a recoloured variant, or an object's colours moved toward its surroundings).
struct EmojiLook {
  double degrees = 0;
  bool mirrored = false;
  EmojiTone tone;
};

// Draws the emoji so that its longer side is `size` pixels, centred on (cx, cy), turned by `degrees`
// (clockwise on the picture) and faded to `opacity`.
void drawEmoji(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, double degrees = 0,
               double opacity = 1);

// Draws the emoji with its own look, then its scene's style; the longer side of its ink (the glyph's visible
// part, without the edge) is `size` pixels.
void drawEmoji(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, const EmojiLook& look,
               const EmojiStyle& style);

// How much the tone changes the glyph: the mean colour difference (CIE76 delta E) over its opaque pixels between
// the glyph as the font draws it and the glyph through the tone. Two colours read as different from about 5;
// a thing recoloured for a player to tell it apart at a glance differs by several times that.
double toneDifference(const std::string& utf8, const EmojiTone& tone);

// The height of the glyph's ink over its width.
double emojiAspect(const std::string& utf8);

// True when the font has a picture for this emoji (the glyph's ink is not empty).
bool emojiAvailable(const std::string& utf8);

// Lets go of every font cairo and fontconfig hold, once all drawing is over (at the end of the program), so that
// leak checkers see a clean exit. Drawing text or emoji afterwards loads the fonts again.
void releaseFonts();

}  // namespace assetgen
