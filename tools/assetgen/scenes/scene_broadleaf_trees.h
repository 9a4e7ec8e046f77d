#pragma once
// Broad-leaved trees and clipped hedges, painted as one body each: a crown or hedge is a mass of leaf clumps with
// a single outline round the whole, shade under it, light on its top and a texture of leaves, not a pile of
// outlined circles. A tree stands on the ground on a trunk that widens into roots and forks into the crown.

#include <cairo.h>

#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/drawing/random.h"

namespace assetgen {

// A tree whose trunk stands at (x, groundY), `height` from its roots to the top of its crown, the crown
// `crownWidth` across.
void broadleafTree(cairo_t* cr, double x, double groundY, double height, double crownWidth, Rgba leaf, Rgba bark,
                   Random& random);

// A hedge along x0 to x1 standing on groundY, its lumpy top about topY.
void hedge(cairo_t* cr, double x0, double x1, double topY, double groundY, Rgba leaf, Random& random);

}  // namespace assetgen
