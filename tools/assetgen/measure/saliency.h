#pragma once
// How much a place of the scene draws the eye, by the simplest measure that predicts it: centre-surround
// contrast. A square place is as salient as its mean colour differs (CIE76) from the mean colour of the square
// twice its size around it. An object's saliency rank is the share of the scene's places of its own size that
// are at least as salient as its own: 0.05 means only one place in twenty draws the eye as much.

#include "tools/assetgen/measure/lab_sums.h"
#include "tools/assetgen/measure/level_composite.h"

namespace assetgen {

// The centre-surround contrast of `place` (ΔE): the surround is the square of twice its side around its centre,
// without the place itself and clipped to the scene.
double placeContrast(const LabSums& sums, const PixelRect& place);

struct Saliency {
  double contrast = 0;  // of the place itself, ΔE
  double rank = 0;      // the share of places of its size (0 to 1) at least as salient
};
// Every place of `place`'s size that lies wholly in the scene, on a grid an eighth of its side apart, is compared.
Saliency saliencyOf(const LabSums& sums, const PixelRect& place);

}  // namespace assetgen
