#pragma once
// Patterned furnishings: wallpapers, rugs, cloths and cushions whose patterns cross the outlines of the things
// in front of them, so that no silhouette stands clean on a plain field. Picture pixels, y down.

#include <cairo.h>

#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/drawing/random.h"
#include "tools/assetgen/scenes/scene_kit.h"

namespace assetgen {

// A damask wallpaper over the area: `ground` with pairs of thin stripes and rows of flowers in `motif`, every
// other row shifted by half a step.
void wallpaper(cairo_t* cr, Area area, Rgba ground, Rgba motif, double spacing);

// A rectangular rug seen from above the front: a fringe at both ends, a `border` band with an `accent` zigzag,
// and a `field` with a lattice of diamonds and a medallion in each.
void patternedRug(cairo_t* cr, Area area, Rgba field, Rgba border, Rgba accent);

// A cloth over the area: `ground` with bands of `check` every `step` pixels both ways, half a step wide, which
// cross where they meet into gingham.
void checkedCloth(cairo_t* cr, Area area, Rgba ground, Rgba check, double step);

// Lines of a grid over the area, `dx` and `dy` apart (the seams of panels, the lines of a chart).
void gridLines(cairo_t* cr, Area area, double dx, double dy, Rgba colour, double width);

// A cushion centred on (cx, cy), turned by degrees: `colour` with stripes of `stripe` (or checks when `checked`).
void cushion(cairo_t* cr, double cx, double cy, double w, double h, double degrees, Rgba colour, Rgba stripe,
             bool checked);

// A cloth laid or hung over the area, with bands of the colours across it, each band `band` pixels wide.
void stripedCloth(cairo_t* cr, Area area, double degrees, const Rgba* colours, int count, double band);

// An open case of shelves: its sides and back, and a board at each of the shelf lines (the tops things stand
// on), from top to bottom.
void shelvesCase(cairo_t* cr, Area area, Rgba wood, const double* shelfTops, int shelves);

// A string of pennants hanging from x0 to x1, sagging by `sag` below y in the middle, in the colours in turn.
void bunting(cairo_t* cr, double x0, double x1, double y, double sag, const Rgba* colours, int count, double flag);

// Plates stood up side by side from x0 to x1 on a shelf line, about `size` high: `china` with rims of `rim`.
void plateRow(cairo_t* cr, double x0, double x1, double baseY, double size, Rgba china, Rgba rim);

// A wooden rail with pegs along it from x0 to x1, for things that hang.
void pegRail(cairo_t* cr, double x0, double x1, double y, Rgba wood, int pegs);

// A fireplace: a brick surround and a dark opening, with a mantel board whose top is at mantelTop.
void fireplace(cairo_t* cr, Area area, double mantelTop, Rgba brick, Rgba mantel, Random& random);

// Foliage: a hedge or a tree's crown filling the area with clumps of leaves in shades of `colour`, dense enough
// that its lumpy edges and shades break up whatever sits in front of it.
void foliage(cairo_t* cr, Area area, Rgba colour, Random& random, int clumps);

// Stones of the colour lying over the area, each a rounded lump lit from above.
void stones(cairo_t* cr, Area area, Rgba colour, Random& random, int count, double minSize, double maxSize);

}  // namespace assetgen
