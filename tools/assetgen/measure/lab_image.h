#pragma once
// Pictures as the findability measure reads them: CIE L*a*b* colours (D65 white), in which a distance of 1 is
// about the smallest difference of colour the eye can tell, and 5 reads plainly as two colours.

#include <cairo.h>

#include <cstddef>
#include <vector>

namespace assetgen {

struct Lab {
  double L = 0, a = 0, b = 0;
};

// An sRGB colour (each channel 0 to 1) in L*a*b*.
Lab labFromSrgb(double r, double g, double b);
// An sRGB channel's linear light (0 to 1), and a colour of linear light in L*a*b*.
double linearFromSrgb(double c);
Lab labFromLinearRgb(double r, double g, double b);

// CIE76 colour difference: the straight distance between two L*a*b* colours.
double deltaE76(Lab x, Lab y);

// A picture in three planes of L*, a* and b*, row after row.
struct LabImage {
  int width = 0, height = 0;
  std::vector<float> L, a, b;

  LabImage() = default;
  LabImage(int w, int h);
  int index(int x, int y) const { return y * width + x; }
  Lab at(int x, int y) const {
    const int i = index(x, y);
    return {L[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i)]};
  }
  void set(int x, int y, Lab c);
};

// An image surface's colours, ignoring its opacity (a translucent pixel reads as its own colour, not as its
// colour over anything).
LabImage labImageOf(cairo_surface_t* surface);

// The mean colour of a set of pixels, as running sums.
struct LabMean {
  double L = 0, a = 0, b = 0;
  long count = 0;
  void add(Lab c) {
    L += c.L, a += c.a, b += c.b;
    ++count;
  }
  Lab mean() const { return count ? Lab{L / count, a / count, b / count} : Lab{}; }
};

}  // namespace assetgen
