#pragma once
// How an object's colours stand against the scene right around it: as a whole (its mean colour against the ring
// of scene around it) and along its outline (whether its edge can be told from what lies beyond it).

#include "tools/assetgen/measure/lab_image.h"
#include "tools/assetgen/measure/pixel_mask.h"

namespace assetgen {

// CIE76 difference between the mean colour of the object's pixels and the mean colour of the ring of scene
// `ringWidth` pixels wide around them (the pixel next to the outline, which the edge's smoothing blends, is
// left out of both). `object` and `scene` are the same size. 0 when the object or its ring is empty.
double surroundDeltaE(const LabImage& scene, const PixelMask& object, int ringWidth);

// The outline's contrast: for each outline pixel of `object` (a pixel of it beside one outside it), the CIE76
// difference between the mean colour of the object just inside and of the scene just beyond, within
// `reach` pixels, the smoothed pixel on each side left out.
struct OutlineContrast {
  long outlinePixels = 0;   // where both sides could be seen
  double shareAtLeast = 0;  // of those, the share with at least `least` ΔE across
  double median = 0;        // the median ΔE across the outline
};
OutlineContrast outlineContrast(const LabImage& scene, const PixelMask& object, double least, int reach = 3);

}  // namespace assetgen
