#pragma once
// How busy the scene is around an object: clutter, more than dimness or size, is what makes a search long.
// Two figures over the square ring from the object's box out to twice its size: how much of it is edges, and
// how many distinct colours make it up.

#include "tools/assetgen/measure/lab_image.h"
#include "tools/assetgen/measure/level_composite.h"
#include "tools/assetgen/measure/pixel_mask.h"

namespace assetgen {

// The least colour gradient (ΔE per pixel, Sobel, the three L*a*b* channels together) of an edge pixel.
inline constexpr double kEdgeGradient = 4;

// The scene's edge pixels: where the colour gradient is at least kEdgeGradient and no smaller than at the two
// neighbours across the edge (along whichever axis the gradient is steeper), so that an edge counts about one
// pixel wide however soft it is drawn.
PixelMask edgePixels(const LabImage& scene);

struct Clutter {
  double edgeDensity = 0;  // the share of the ring's pixels that are edge pixels
  int colours = 0;         // L*a*b* cubes 10 ΔE on a side holding at least 1% of the ring's pixels each
};
// Over the square ring between `place` and the square of twice its side around the same centre, clipped to the
// scene. `edges` is edgePixels(scene).
Clutter clutterAround(const LabImage& scene, const PixelMask& edges, const PixelRect& place);

}  // namespace assetgen
