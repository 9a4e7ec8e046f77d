#include "engine/backend/software/quad_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/backend/software/pixel_math.h"
#include "engine/backend/software/pixel_rows.h"

namespace engine {

namespace {

// Texel positions are stepped along a row in fixed point, 1/65536 of a texel; the bilinear weights are the top
// eight bits of the fraction.
constexpr double kFixed = 65536.0;
constexpr std::int64_t kOneTexel = 65536;

// The pixel rows a quad covers and, row by row, the pixels whose centres lie inside it: on or right of a left
// edge, left of a right edge, so that quads sharing an edge never both draw a pixel of it.
class Outline {
 public:
  // False for a quad without area.
  bool of(const PixelCorner (&q)[4], int frameHeight) {
    double area = 0, minY = q[0].y, maxY = q[0].y;
    for (int i = 0; i < 4; ++i) {
      const PixelCorner& a = q[i];
      const PixelCorner& b = q[(i + 1) & 3];
      area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
      minY = std::min<double>(minY, a.y);
      maxY = std::max<double>(maxY, a.y);
    }
    if (!(std::fabs(area) > 1e-9)) return false;  // NaN corners too
    // Each slanted or upright edge bounds a row's pixels on one side, at the x where it crosses the row; which
    // side follows from its direction and the way round the corners go.
    edges_ = 0;
    for (int i = 0; i < 4; ++i) {
      const PixelCorner& a = q[i];
      const PixelCorner& b = q[(i + 1) & 3];
      const double dy = static_cast<double>(b.y) - a.y;
      if (dy == 0) continue;  // a top or bottom edge: the rows already stop there
      Edge& e = edge_[edges_++];
      e.x = a.x;
      e.y = a.y;
      e.slope = (static_cast<double>(b.x) - a.x) / dy;
      e.left = (area > 0) == (dy < 0);
    }
    top = clampedCeil(minY - 0.5, frameHeight);
    bottom = clampedCeil(maxY - 0.5, frameHeight);
    return true;
  }

  // The pixels [first, end) of row y inside the quad and the frame; false when there are none.
  bool span(int y, int frameWidth, int& first, int& end) const {
    const double centreY = y + 0.5;
    double left = -std::numeric_limits<double>::infinity(), right = std::numeric_limits<double>::infinity();
    for (int i = 0; i < edges_; ++i) {
      const Edge& e = edge_[i];
      const double x = e.x + e.slope * (centreY - e.y);
      if (e.left)
        left = std::max(left, x);
      else
        right = std::min(right, x);
    }
    first = clampedCeil(left - 0.5, frameWidth);
    end = clampedCeil(right - 0.5, frameWidth);
    return first < end;
  }

  int top = 0, bottom = 0;

 private:
  struct Edge {
    double x, y, slope;  // a point of it, and its x per row
    bool left;           // bounds the pixels on its right, or on its left
  };

  static int clampedCeil(double v, int limit) {
    const double c = std::ceil(v);
    return c <= 0 ? 0 : c >= limit ? limit : static_cast<int>(c);
  }

  Edge edge_[4] = {};
  int edges_ = 0;
};

// The texel position (texel centres at whole numbers) a pixel position samples, as an affine function of it.
struct TexelMapping {
  double x0, y0;  // at pixel position (0, 0)
  double xPerX, xPerY, yPerX, yPerY;

  bool of(const PixelCorner (&q)[4], int width, int height) {
    // A point is corner 0 + a (corner 1 - corner 0) + b (corner 3 - corner 0); so is its texture position.
    const double e1x = q[1].x - q[0].x, e1y = q[1].y - q[0].y;
    const double e2x = q[3].x - q[0].x, e2y = q[3].y - q[0].y;
    const double det = e1x * e2y - e1y * e2x;
    if (!(std::fabs(det) > 1e-9)) return false;
    const double aPerX = e2y / det, aPerY = -e2x / det, bPerX = -e1y / det, bPerY = e1x / det;
    const double w = width, h = height;
    const double d1x = (q[1].u - q[0].u) * w, d1y = (q[1].v - q[0].v) * h;
    const double d2x = (q[3].u - q[0].u) * w, d2y = (q[3].v - q[0].v) * h;
    xPerX = aPerX * d1x + bPerX * d2x;
    xPerY = aPerY * d1x + bPerY * d2x;
    yPerX = aPerX * d1y + bPerX * d2y;
    yPerY = aPerY * d1y + bPerY * d2y;
    x0 = q[0].u * w - 0.5 - q[0].x * xPerX - q[0].y * xPerY;
    y0 = q[0].v * h - 0.5 - q[0].x * yPerX - q[0].y * yPerY;
    return true;
  }
};

std::int64_t toFixed(double texels) {
  // Far beyond any picture's side, clamped so that stepping along a row cannot overflow.
  return std::llround(std::clamp(texels, -1e9, 1e9) * kFixed);
}

// What a tint does to a premultiplied texel: nothing, the same scale in every channel (white at some opacity: a
// faded thumbnail), or a scale of each.
enum class TintKind { None, Even, Channels };

struct Tint {
  std::uint32_t k[4];  // channel multipliers out of 255: colour times alpha, and alpha
};

template <TintKind kind>
std::uint32_t tinted(std::uint32_t p, const Tint& t) {
  if constexpr (kind == TintKind::None) {
    return p;
  } else if constexpr (kind == TintKind::Even) {
    return pixels::scale(p, t.k[0]);
  } else {
    return pixels::scaleChannel(p & 255, t.k[0]) | pixels::scaleChannel((p >> 8) & 255, t.k[1]) << 8 |
           pixels::scaleChannel((p >> 16) & 255, t.k[2]) << 16 | pixels::scaleChannel(p >> 24, t.k[3]) << 24;
  }
}

template <Blend blend>
void put(std::uint32_t& dst, std::uint32_t src) {
  if constexpr (blend == Blend::Additive) {
    dst = pixels::addSaturated(dst, src);
  } else {
    const std::uint32_t a = pixels::alphaOf(src);
    if (a == 255)
      dst = src;
    else if (a != 0)
      dst = pixels::over(dst, src);
  }
}

template <TintKind kind, Blend blend>
void copyRow(std::uint32_t* dst, const std::uint32_t* src, int n, const Tint& t) {
  if constexpr (kind == TintKind::Channels) {
    for (int i = 0; i < n; ++i) put<blend>(dst[i], tinted<kind>(src[i], t));
  } else if constexpr (blend == Blend::Additive) {
    pixels::addRow(dst, src, n, kind == TintKind::None ? 255 : t.k[0]);
  } else if constexpr (kind == TintKind::None) {
    pixels::overRow(dst, src, n);
  } else {
    pixels::scaledOverRow(dst, src, n, t.k[0]);
  }
}

template <TintKind kind, Blend blend>
void sampleRow(std::uint32_t* dst, int n, const SoftwarePicture& picture, std::int64_t tx, std::int64_t ty,
               std::int64_t stepX, std::int64_t stepY, const Tint& t) {
  const std::int64_t maxX = picture.width - 1, maxY = picture.height - 1;
  const std::uint32_t* texels = picture.pixels.data();
  const auto stride = static_cast<std::size_t>(picture.width);
  for (int i = 0; i < n; ++i, tx += stepX, ty += stepY) {
    const std::int64_t ix = tx >> 16, iy = ty >> 16;  // floor, for positions left of or above the picture too
    const auto fx = static_cast<std::uint32_t>((tx >> 8) & 255), fy = static_cast<std::uint32_t>((ty >> 8) & 255);
    const auto x0 = static_cast<std::size_t>(std::clamp<std::int64_t>(ix, 0, maxX));
    const auto x1 = static_cast<std::size_t>(std::clamp<std::int64_t>(ix + 1, 0, maxX));
    const std::uint32_t* row0 = texels + static_cast<std::size_t>(std::clamp<std::int64_t>(iy, 0, maxY)) * stride;
    const std::uint32_t* row1 = texels + static_cast<std::size_t>(std::clamp<std::int64_t>(iy + 1, 0, maxY)) * stride;
    const std::uint32_t a = row0[x0], b = row0[x1], c = row1[x0], d = row1[x1];
    if ((a | b | c | d) == 0) continue;  // transparent all round (most of a spark's square): nothing to add or lay
    put<blend>(dst[i], tinted<kind>(pixels::mix(pixels::mix(a, b, fx), pixels::mix(c, d, fx), fy), t));
  }
}

template <TintKind kind, Blend blend>
void drawPicture(FrameBuffer& frame, const Outline& outline, const SoftwarePicture& picture, const TexelMapping& m,
                 const Tint& t) {
  const std::int64_t stepX = toFixed(m.xPerX), stepY = toFixed(m.yPerX);
  // One texel to a pixel, upright: rows that start on a texel centre copy their texels.
  const bool upright = stepX == kOneTexel && stepY == 0 && toFixed(m.xPerY) == 0 && toFixed(m.yPerY) == kOneTexel;
  for (int y = outline.top; y < outline.bottom; ++y) {
    int first = 0, end = 0;
    if (!outline.span(y, frame.width, first, end)) continue;
    const double cx = first + 0.5, cy = y + 0.5;
    const std::int64_t tx = toFixed(m.x0 + cx * m.xPerX + cy * m.xPerY);
    const std::int64_t ty = toFixed(m.y0 + cx * m.yPerX + cy * m.yPerY);
    std::uint32_t* dst = frame.row(y) + first;
    const int n = end - first;
    if (upright && ((tx >> 8) & 255) == 0 && ((ty >> 8) & 255) == 0) {
      const std::int64_t ix = tx >> 16, iy = ty >> 16;
      if (ix >= 0 && ix + n <= picture.width && iy >= 0 && iy < picture.height) {
        const std::uint32_t* src = picture.pixels.data() + static_cast<std::size_t>(iy) * picture.width + ix;
        if (kind == TintKind::None && blend == Blend::Normal && picture.opaque)
          std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof *dst);
        else
          copyRow<kind, blend>(dst, src, n, t);
        continue;
      }
    }
    sampleRow<kind, blend>(dst, n, picture, tx, ty, stepX, stepY, t);
  }
}

template <Blend blend>
void fill(FrameBuffer& frame, const Outline& outline, std::uint32_t colour) {
  for (int y = outline.top; y < outline.bottom; ++y) {
    int first = 0, end = 0;
    if (!outline.span(y, frame.width, first, end)) continue;
    std::uint32_t* dst = frame.row(y);
    if constexpr (blend == Blend::Normal)
      pixels::fillOverRow(dst + first, colour, end - first);
    else
      for (int x = first; x < end; ++x) put<blend>(dst[x], colour);
  }
}

template <TintKind kind>
void drawPicture(FrameBuffer& frame, const Outline& outline, const SoftwarePicture& picture, const TexelMapping& m,
                 const Tint& t, Blend blend) {
  if (blend == Blend::Additive)
    drawPicture<kind, Blend::Additive>(frame, outline, picture, m, t);
  else
    drawPicture<kind, Blend::Normal>(frame, outline, picture, m, t);
}

}  // namespace

void drawQuad(FrameBuffer& frame, const PixelCorner (&corners)[4], const QuadPaint& paint) {
  const std::uint32_t alpha = paint.tint[3];
  if (alpha == 0) return;  // adds nothing, covers nothing
  Outline outline;
  if (!outline.of(corners, frame.height) || outline.top >= outline.bottom) return;
  const Tint tint{{pixels::scaleChannel(paint.tint[0], alpha), pixels::scaleChannel(paint.tint[1], alpha),
                   pixels::scaleChannel(paint.tint[2], alpha), alpha}};
  if (!paint.picture) {
    const std::uint32_t colour = tint.k[0] | tint.k[1] << 8 | tint.k[2] << 16 | alpha << 24;
    if (paint.blend == Blend::Additive)
      fill<Blend::Additive>(frame, outline, colour);
    else
      fill<Blend::Normal>(frame, outline, colour);
    return;
  }
  const SoftwarePicture& picture = *paint.picture;
  TexelMapping mapping{};
  if (picture.width <= 0 || picture.height <= 0 || !mapping.of(corners, picture.width, picture.height)) return;
  const bool even = tint.k[0] == alpha && tint.k[1] == alpha && tint.k[2] == alpha;
  if (even && alpha == 255)
    drawPicture<TintKind::None>(frame, outline, picture, mapping, tint, paint.blend);
  else if (even)
    drawPicture<TintKind::Even>(frame, outline, picture, mapping, tint, paint.blend);
  else
    drawPicture<TintKind::Channels>(frame, outline, picture, mapping, tint, paint.blend);
}

}  // namespace engine
