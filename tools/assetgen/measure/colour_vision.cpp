/*
 * Works out mean colours twice over, as seen normally and by a deuteranope, and compares them.
 * meanColoursOf turns the pixels of a picture into L*a*b* both ways in one pass, and
 * meanColourDifference then compares two such results.
 */
#include "tools/assetgen/measure/colour_vision.h"

#include <algorithm>
#include <cstdint>

namespace assetgen {

LinearRgb deuteranopeView(LinearRgb c) {
  // Machado et al. 2009, deuteranomaly at severity 1.0 (deuteranopia). Each row sums to one, so greys keep
  // their colour.
  auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
  return {clamp(0.367322 * c.r + 0.860646 * c.g - 0.227968 * c.b),
          clamp(0.280085 * c.r + 0.672501 * c.g + 0.047413 * c.b),
          clamp(-0.011820 * c.r + 0.042940 * c.g + 0.968881 * c.b)};
}

// The channels are made linear first, because the matrix in deuteranopeView works on linear light.
Lab deuteranopeLabFromSrgb(double r, double g, double b) {
  const LinearRgb seen = deuteranopeView({linearFromSrgb(r), linearFromSrgb(g), linearFromSrgb(b)});
  return labFromLinearRgb(seen.r, seen.g, seen.b);
}

MeanColours meanColoursOf(cairo_surface_t* picture) {
  cairo_surface_flush(picture);
  const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  LabMean normal, deuteranope;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const unsigned alpha = row[x] >> 24;
      // Skipping these pixels also keeps the division below away from an opacity of 0.
      if (alpha < 128) continue;
      // Cairo keeps colours premultiplied by their opacity: divided back out here.
      auto channel = [&](int shift) { return std::min(1.0, static_cast<double>((row[x] >> shift) & 0xFF) / alpha); };
      // A stored red of 64 at opacity 128 gives 0.5.
      const double r = channel(16), g = channel(8), b = channel(0);
      normal.add(labFromSrgb(r, g, b));
      deuteranope.add(deuteranopeLabFromSrgb(r, g, b));
    }
  }
  // Both means take in the same pixels, so one count serves for the two.
  return {normal.mean(), deuteranope.mean(), normal.count};
}

ColourDifference meanColourDifference(const MeanColours& x, const MeanColours& y) {
  return {deltaE76(x.normal, y.normal), deltaE76(x.deuteranope, y.deuteranope)};
}

}  // namespace assetgen
