#include "engine/backend/sdl/sdl_fill.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
// (v + 127) / 255 for v up to 255 * 255, without a division.
inline std::uint32_t divide255(std::uint32_t v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }
}  // namespace

bool canDrawDirectly(const SDL_Surface* surface) {
  if (!surface || !surface->pixels || surface->format->BytesPerPixel != 4) return false;
  const SDL_PixelFormat& f = *surface->format;
  return f.Rmask == (0xFFu << f.Rshift) && f.Gmask == (0xFFu << f.Gshift) && f.Bmask == (0xFFu << f.Bshift);
}

void blendColourOverSurface(SDL_Surface* surface, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  const SDL_PixelFormat& f = *surface->format;
  const std::uint32_t keep = 255u - a;
  const std::uint32_t addR = r * std::uint32_t{a}, addG = g * std::uint32_t{a}, addB = b * std::uint32_t{a};
  const int rs = f.Rshift, gs = f.Gshift, bs = f.Bshift;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t pr = divide255(((p >> rs) & 0xFF) * keep + addR);
      const std::uint32_t pg = divide255(((p >> gs) & 0xFF) * keep + addG);
      const std::uint32_t pb = divide255(((p >> bs) & 0xFF) * keep + addB);
      row[x] = (p & ~(f.Rmask | f.Gmask | f.Bmask)) | (pr << rs) | (pg << gs) | (pb << bs);
    }
  }
}

PremultipliedPicture PremultipliedPicture::from(const Image& image) {
  PremultipliedPicture picture{image.width, image.height, {}};
  const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  picture.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* s = &image.rgba[i * 4];
    const std::uint32_t a = s[3];
    picture.pixels[i] = divide255(s[0] * a) | divide255(s[1] * a) << 8 | divide255(s[2] * a) << 16 | (255u - a) << 24;
  }
  return picture;
}

void blendPictureOverSurface(SDL_Surface* surface, const PremultipliedPicture& picture, int x, int y) {
  const SDL_PixelFormat& f = *surface->format;
  const int left = std::max(x, 0), right = std::min(x + picture.width, surface->w);
  const int top = std::max(y, 0), bottom = std::min(y + picture.height, surface->h);
  const int rs = f.Rshift, gs = f.Gshift, bs = f.Bshift;
  const std::uint32_t others = ~(f.Rmask | f.Gmask | f.Bmask);
  for (int row = top; row < bottom; ++row) {
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch);
    const std::uint32_t* src = &picture.pixels[static_cast<std::size_t>(row - y) * picture.width - x];
    for (int col = left; col < right; ++col) {
      const std::uint32_t s = src[col], p = dst[col], keep = s >> 24;
      const std::uint32_t pr = (s & 0xFF) + divide255(((p >> rs) & 0xFF) * keep);
      const std::uint32_t pg = ((s >> 8) & 0xFF) + divide255(((p >> gs) & 0xFF) * keep);
      const std::uint32_t pb = ((s >> 16) & 0xFF) + divide255(((p >> bs) & 0xFF) * keep);
      dst[col] = (p & others) | (std::min(pr, 255u) << rs) | (std::min(pg, 255u) << gs) | (std::min(pb, 255u) << bs);
    }
  }
}

}  // namespace engine
