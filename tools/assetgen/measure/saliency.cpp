/*
 * Measures the colour difference between a box and the band around it, then ranks the box by
 * sliding one of its size over the scene and counting the places that do as well.
 */
#include "tools/assetgen/measure/saliency.h"

#include <algorithm>

namespace assetgen {

double placeContrast(const LabSums& sums, const PixelRect& place) {
  const LabMean centre = sums.over(place.left, place.top, place.right(), place.bottom());
  const int halfW = place.width / 2, halfH = place.height / 2;
  LabMean around = sums.over(place.left - halfW, place.top - halfH, place.right() + halfW, place.bottom() + halfH);
  // These are totals, not means, so taking off the centre's leaves those of the band alone.
  around.L -= centre.L, around.a -= centre.a, around.b -= centre.b;
  around.count -= centre.count;
  if (!centre.count || !around.count) return 0;
  return deltaE76(centre.mean(), around.mean());
}

Saliency saliencyOf(const LabSums& sums, const PixelRect& place) {
  const double own = placeContrast(sums, place);
  // A side of 64 gives steps of 8; below 16 the step is 1, so the loops still advance.
  const int step = std::max(1, std::min(place.width, place.height) / 8);
  long places = 0, asSalient = 0;
  for (int top = 0; top + place.height <= sums.height(); top += step) {
    for (int left = 0; left + place.width <= sums.width(); left += step) {
      ++places;
      if (placeContrast(sums, {left, top, place.width, place.height}) >= own) ++asSalient;
    }
  }
  return {own, places ? static_cast<double>(asSalient) / static_cast<double>(places) : 0};
}

}  // namespace assetgen
