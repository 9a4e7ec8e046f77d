/*
 * Converts sRGB colours to L*a*b* in two steps, first to linear light and then through XYZ, and
 * measures distances between the results. Single colours and whole Cairo surfaces share
 * labFromLinear, so their figures can be compared directly. The surface path looks opaque pixels
 * up in a table and computes the curve only for translucent ones.
 */
#include "tools/assetgen/measure/lab_image.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace assetgen {
namespace {

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// The cube-root response of L*a*b*, with its straight piece near black.
double response(double t) {
  // The two pieces meet here: the cube root of 216/24389 is 6/29, and the straight piece gives (8
  // + 16) / 116, the same value.
  constexpr double kEdge = 216.0 / 24389.0;
  return t > kEdge ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116;
}

// The linear value of each of the 256 levels of an 8-bit channel.
const std::array<double, 256>& linearLevels() {
  // Built on first use; C++ makes that initialisation happen once even when several threads arrive
  // together.
  static const std::array<double, 256> levels = [] {
    std::array<double, 256> l{};
    for (int i = 0; i < 256; ++i) l[static_cast<size_t>(i)] = linear(i / 255.0);
    return l;
  }();
  return levels;
}

Lab labFromLinear(double r, double g, double b) {
  // sRGB primaries to XYZ, each divided by the D65 white's own X, Y, Z.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  // No divisor, as the white's Y is 1. White (1, 1, 1) thus comes to x = y = z = 1, about L 100, a
  // 0, b 0.
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  const double fx = response(x), fy = response(y), fz = response(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace

Lab labFromSrgb(double r, double g, double b) { return labFromLinear(linear(r), linear(g), linear(b)); }

double linearFromSrgb(double c) { return linear(c); }

Lab labFromLinearRgb(double r, double g, double b) { return labFromLinear(r, g, b); }

double deltaE76(Lab x, Lab y) {
  const double dL = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
  return std::sqrt(dL * dL + da * da + db * db);
}

LabImage::LabImage(int w, int h)
    : width(w), height(h), L(static_cast<size_t>(w) * static_cast<size_t>(h)), a(L.size()), b(L.size()) {}

void LabImage::set(int x, int y, Lab c) {
  const auto i = static_cast<size_t>(index(x, y));
  L[i] = static_cast<float>(c.L);
  a[i] = static_cast<float>(c.a);
  b[i] = static_cast<float>(c.b);
}

LabImage labImageOf(cairo_surface_t* surface) {
  // Finishes pending drawing before the pixels are read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const std::array<double, 256>& levels = linearLevels();
  LabImage image(width, height);
  for (int y = 0; y < height; ++y) {
    // The stride is in bytes and may exceed the row's pixels, so the step is taken before the
    // cast. Pixels are read as 32-bit words with opacity in the top byte, then red, green and
    // blue.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      // Cairo keeps colours premultiplied by their opacity: divided back out here.
      const std::uint32_t p = row[x];
      const unsigned alpha = p >> 24;
      // Fully transparent pixels read as black, which also avoids dividing by 0. At opacity 128 a
      // stored 64 is 64 / 128 = 0.5 of full, so 0.214 linear.
      auto channel = [&](int shift) {
        const unsigned c = (p >> shift) & 0xFF;
        if (alpha == 0) return 0.0;
        if (alpha == 255) return levels[c];
        return linear(std::min(1.0, static_cast<double>(c) / alpha));
      };
      image.set(x, y, labFromLinear(channel(16), channel(8), channel(0)));
    }
  }
  return image;
}

}  // namespace assetgen
