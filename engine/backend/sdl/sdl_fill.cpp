/*
 * Blends plain grey, whole pictures and tinted texels straight into the memory of a 32-bit
 * surface, without SDL's own blitters. Greys and premultiplied pictures go byte by byte with
 * rounding, while quads and rectangles share a per-texel blend that truncates. The drawing
 * functions do not check the surface's layout themselves: canDrawDirectly() is the test for it. A
 * PremultipliedPicture is begun by start() and must have all its rows through premultiplyRows()
 * before it is blended.
 */
#include "engine/backend/sdl/sdl_fill.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// round(v / 255) for v up to 255 * 255, without a division, in 16 bits (eight lanes to a vector register).
inline std::uint8_t divide255(std::uint16_t v) {
  // For 128 the steps give t = 256, then (256 + 1) >> 8 = 1; for 127 they give 255 >> 8 = 0. At
  // the largest input, 65025, the sum is 65407, so nothing overflows 16 bits.
  const auto t = static_cast<std::uint16_t>(v + 128);
  return static_cast<std::uint8_t>(static_cast<std::uint16_t>(t + (t >> 8)) >> 8);
}

// Where a channel's byte lies in a little-endian 32-bit pixel.
int byteOf(std::uint32_t shift) { return static_cast<int>(shift / 8); }

// One straight RGBA texel, tinted, blended normally or added onto the window pixel whose channels lie at `at`.
// Truncated, as SDL's colour modulation and blending are: hundreds of overlapping sparks add up the rounding of
// each, and a tinted copy matches SDL's.
inline void blendTintedTexel(std::uint8_t* pixel, const int (&at)[3], const std::uint8_t* texel,
                             const std::uint8_t (&tint)[4], bool additive) {
  // A result of zero changes nothing in either mode, so the texel is skipped. Otherwise only the
  // three colour bytes are written and the pixel's fourth byte stays as it was.
  const int alpha = texel[3] * tint[3] / 255;
  if (alpha == 0) return;
  for (int c = 0; c < 3; ++c) {
    // Untinted 200 at alpha 128 over 100 becomes (25600 + 12700) / 255 = 150 when blended, and 100
    // + 100 = 200 when added. The sum is capped at 255 before it is narrowed, so bright spots
    // saturate instead of wrapping.
    const int colour = texel[c] * tint[c] / 255;
    std::uint8_t& d = pixel[at[c]];
    d = additive ? static_cast<std::uint8_t>(std::min(255, d + colour * alpha / 255))
                 : static_cast<std::uint8_t>((colour * alpha + d * (255 - alpha)) / 255);
  }
}
}  // namespace

bool canDrawDirectly(const SDL_Surface* surface) {
  if (!surface || !surface->pixels || surface->format->BytesPerPixel != 4 || SDL_BYTEORDER != SDL_LIL_ENDIAN)
    return false;
  const SDL_PixelFormat& f = *surface->format;
  // Each colour must fill one whole byte: a ten-bit channel fails the mask test, and a channel
  // that straddles two bytes fails the multiple-of-eight test.
  return f.Rmask == (0xFFu << f.Rshift) && f.Gmask == (0xFFu << f.Gshift) && f.Bmask == (0xFFu << f.Bshift) &&
         f.Rshift % 8 == 0 && f.Gshift % 8 == 0 && f.Bshift % 8 == 0;
}

// One value goes to all four bytes of a pixel, so the channel order does not matter, and the
// fourth byte is blended along with the colours. Black at a = 128 over 200 gives 200 * 127 / 255,
// rounded to 100.
void blendGreyOverSurface(SDL_Surface* surface, std::uint8_t grey, std::uint8_t a) {
  // keep + a is 255, so row * keep + add stays within 255 * 255.
  const auto keep = static_cast<std::uint16_t>(255 - a), add = static_cast<std::uint16_t>(grey * a);
  const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
  for (int y = 0; y < surface->h; ++y) {
    std::uint8_t* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
    for (std::size_t i = 0; i < rowBytes; ++i) row[i] = divide255(static_cast<std::uint16_t>(row[i] * keep + add));
  }
}

// Only copies the straight pixels and notes the layout, leaving the multiplying to
// premultiplyRows(). The image must hold at least width * height * 4 bytes, and keep_ stays
// uninitialised until its rows are done.
PremultipliedPicture PremultipliedPicture::start(const Image& image, const SDL_Surface& layout) {
  PremultipliedPicture picture;
  picture.width_ = image.width;
  picture.height_ = image.height;
  const std::size_t bytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  picture.add_ = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
  picture.keep_ = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
  std::memcpy(picture.add_.get(), image.rgba.data(), bytes);
  const SDL_PixelFormat& f = *layout.format;
  picture.r_ = byteOf(f.Rshift);
  picture.g_ = byteOf(f.Gshift);
  picture.b_ = byteOf(f.Bshift);
  // The four byte positions 0 to 3 add up to 6, so what remains is the byte no colour uses: with
  // red at 2, green at 1 and blue at 0 it is 3.
  picture.unused_ = 6 - picture.r_ - picture.g_ - picture.b_;
  return picture;
}

// Continues where the last call stopped, so the work can be spread over several calls. A row must
// not be done twice, as its straight bytes are overwritten; rowsDone_ ensures that. A negative
// count does nothing, and one past the end stops at the last row.
void PremultipliedPicture::premultiplyRows(int rows) {
  const int until = std::min(height_, rowsDone_ + std::max(rows, 0));
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
  std::uint8_t* add = add_.get();
  std::uint8_t* keep = keep_.get();
  for (std::size_t i = rowsDone_ * rowBytes; i < until * rowBytes; i += 4) {
    // In place: the pixel's straight bytes are read before its laid-out ones are written.
    const std::uint16_t red = add[i], green = add[i + 1], blue = add[i + 2], a = add[i + 3];
    add[i + r_] = divide255(static_cast<std::uint16_t>(red * a));
    add[i + g_] = divide255(static_cast<std::uint16_t>(green * a));
    add[i + b_] = divide255(static_cast<std::uint16_t>(blue * a));
    add[i + unused_] = 0;
    // The same weight is stored for all four bytes so that blending needs no notion of channels.
    // Red 200 at alpha 128 is kept as add 100 and keep 127.
    std::memset(keep + i, 255 - a, 4);
  }
  rowsDone_ = until;
}

void blendPictureOverSurface(SDL_Surface* surface, const PremultipliedPicture& picture, int x, int y) {
  const int left = std::max(x, 0), right = std::min(x + picture.width(), surface->w);
  const int top = std::max(y, 0), bottom = std::min(y + picture.height(), surface->h);
  // A negative width would turn into a huge unsigned byte count below. An empty range of rows
  // needs no such test, since the loop just does not run.
  if (left >= right) return;
  const std::size_t bytes = static_cast<std::size_t>(right - left) * 4;
  for (int row = top; row < bottom; ++row) {
    std::uint8_t* dst = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(row) * surface->pitch +
                        static_cast<std::size_t>(left) * 4;
    // Skips what the surface's edges cut off: at x = -3 drawing starts at column 0 and at the
    // picture's fourth pixel.
    const std::size_t from = (static_cast<std::size_t>(row - y) * picture.width() + (left - x)) * 4;
    const std::uint8_t* add = picture.add() + from;
    const std::uint8_t* keep = picture.keep() + from;
    for (std::size_t i = 0; i < bytes; ++i) {
      // With add 100 and keep 127 over a byte of 100, this is 100 + 50 = 150.
      const auto v = static_cast<std::uint16_t>(add[i] + divide255(static_cast<std::uint16_t>(dst[i] * keep[i])));
      dst[i] = static_cast<std::uint8_t>(std::min<std::uint16_t>(v, 255));
    }
  }
}

}  // namespace engine

namespace engine {

void drawPictureQuad(SDL_Surface* surface, const SmallPicture& picture, const PixelCorner (&q)[4],
                     const std::uint8_t (&tint)[4], bool additive) {
  // Points of the quad are q[3] + s * (q[2] - q[3]) + t * (q[0] - q[3]) for s and t in [0, 1).
  const float ax = q[2].x - q[3].x, ay = q[2].y - q[3].y;
  const float bx = q[0].x - q[3].x, by = q[0].y - q[3].y;
  // The signed area of the parallelogram spanned from q[3]. Its sign cancels in the divisions
  // below, so corners in either direction draw alike; near zero the quad has collapsed to a line
  // and is dropped. q[1] only widens the bounds, as the shape follows from the other three
  // corners.
  const float det = ax * by - ay * bx;
  if (std::fabs(det) < 1e-6f) return;
  const float minX = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), maxX = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
  const float minY = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), maxY = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
  const int left = std::max(0, static_cast<int>(std::floor(minX))),
            right = std::min(surface->w, static_cast<int>(std::ceil(maxX)));
  const int top = std::max(0, static_cast<int>(std::floor(minY))),
            bottom = std::min(surface->h, static_cast<int>(std::ceil(maxY)));
  const SDL_PixelFormat& f = *surface->format;
  const int at[3] = {byteOf(f.Rshift), byteOf(f.Gshift), byteOf(f.Bshift)};
  const float du = q[2].u - q[3].u, dv = q[0].v - q[3].v;
  // s and t step by these for each pixel to the right.
  const float sStep = by / det, tStep = -ay / det;
  for (int y = top; y < bottom; ++y) {
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
    const float py = static_cast<float>(y) + 0.5f - q[3].y;
    const float px0 = static_cast<float>(left) + 0.5f - q[3].x;
    // Solves for s and t at the first pixel's centre. With sides (4, 0) and (0, 2), det is 8, and
    // a centre at (1.5, 0.5) from q[3] gives s = 3 / 8 and t = 2 / 8.
    float s = (px0 * by - py * bx) / det, t = (ax * py - ay * px0) / det;
    for (int x = left; x < right; ++x, s += sStep, t += tStep) {
      // The far edges are excluded, so a centre exactly on s = 1 is not drawn. The loop goes on
      // rather than stopping, because a turned quad's row may begin outside and enter later.
      if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
      // Takes the texel the point falls in, without filtering: u = 0.375 in a picture 8 wide gives
      // column 3. The clamp keeps a coordinate of 1 or a rounding error inside the picture.
      const int tx =
          std::clamp(static_cast<int>((q[3].u + s * du) * static_cast<float>(picture.width)), 0, picture.width - 1);
      const int ty =
          std::clamp(static_cast<int>((q[3].v + t * dv) * static_cast<float>(picture.height)), 0, picture.height - 1);
      const std::uint8_t* texel = &picture.rgba[(static_cast<std::size_t>(ty) * picture.width + tx) * 4];
      blendTintedTexel(row + static_cast<std::size_t>(x) * 4, at, texel, tint, additive);
    }
  }
}

}  // namespace engine

namespace engine {

void blendTintedRectangle(SDL_Surface* surface, const SmallPicture& picture, TexelRectangle from, int x, int y,
                          const std::uint8_t (&tint)[4], bool additive) {
  // Clipped to the picture, then to the surface.
  const int fromX = std::max(from.fromX, 0), fromY = std::max(from.fromY, 0);
  // Cutting the source's near edge shifts the target equally: fromX = -2, w = 10 and x = 50 become
  // column 0, width 8 and x = 52. A rectangle wholly outside ends with a size of zero or less, and
  // the loops draw nothing.
  const int w = std::min(from.w - (fromX - from.fromX), picture.width - fromX);
  const int h = std::min(from.h - (fromY - from.fromY), picture.height - fromY);
  x += fromX - from.fromX;
  y += fromY - from.fromY;
  const int left = std::max(x, 0), right = std::min(x + w, surface->w);
  const int top = std::max(y, 0), bottom = std::min(y + h, surface->h);
  const SDL_PixelFormat& f = *surface->format;
  const int at[3] = {byteOf(f.Rshift), byteOf(f.Gshift), byteOf(f.Bshift)};
  for (int row = top; row < bottom; ++row) {
    std::uint8_t* dst = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(row) * surface->pitch;
    // Starts at the texel under the first visible column, so columns cut off by the surface's left
    // edge are skipped in the picture too.
    const std::uint8_t* texel =
        &picture.rgba[(static_cast<std::size_t>(fromY + row - y) * picture.width + (fromX + left - x)) * 4];
    for (int column = left; column < right; ++column, texel += 4)
      blendTintedTexel(dst + static_cast<std::size_t>(column) * 4, at, texel, tint, additive);
  }
}

}  // namespace engine
