#pragma once
// Colours as a player with red-green colour blindness sees them, and the mean colour of a thing as either player
// sees it. About one man in twelve has some red-green colour blindness; deuteranopia (no working green cones) is
// the commonest strong form, and the one a look-alike told apart only by a red<->green turn fails.

#include <cairo.h>

#include "tools/assetgen/measure/lab_image.h"

namespace assetgen {

struct LinearRgb {
  double r = 0, g = 0, b = 0;
};

// The colour (linear light, 0 to 1 each) a deuteranope sees for `c`: the simulation of Machado, Oliveira and
// Fernandes (2009) at full severity, a 3 x 3 matrix on linear RGB, clamped to the gamut. Greys stay as they are;
// reds and greens fold onto one axis of yellows and their lightness, blue against yellow stays.
LinearRgb deuteranopeView(LinearRgb c);

// An sRGB colour (each channel 0 to 1) as a deuteranope sees it, in L*a*b*.
Lab deuteranopeLabFromSrgb(double r, double g, double b);

// The mean L*a*b* colour of a picture's pixels that are at least half opaque, as most players see it and as a
// deuteranope does; pixels 0 when the picture is empty.
struct MeanColours {
  Lab normal, deuteranope;
  long pixels = 0;
};
MeanColours meanColoursOf(cairo_surface_t* picture);

// The colour difference (CIE76 ΔE) of two things' mean colours, in each way of seeing.
struct ColourDifference {
  double normal = 0, deuteranope = 0;
};
ColourDifference meanColourDifference(const MeanColours& x, const MeanColours& y);

}  // namespace assetgen
