#pragma once
// Drawing straight into the window's pixels where SDL's software renderer would take a slow path: a plain colour
// blended over the whole window (the fade, 2.7 ms a frame through SDL, 0.2 ms here) and a translucent picture
// drawn upright at its own size (a board's full-window backdrop). The results are SDL's blend to within one step
// of rounding in each channel. Only 32-bit surfaces with 8-bit channels are drawn; the others are left to SDL.

#include <cstdint>
#include <vector>

#include "engine/image.h"

struct SDL_Surface;

namespace engine {

// True when the surface is one these functions draw into.
bool canDrawDirectly(const SDL_Surface* surface);

// dst = colour * a + dst * (1 - a) over every pixel.
void blendColourOverSurface(SDL_Surface* surface, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

// A picture with its colour multiplied by its alpha, ready to be blended by one multiply a channel.
struct PremultipliedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // per pixel: r, g, b premultiplied and 255 - alpha, a byte each
  static PremultipliedPicture from(const Image& image);
};

// Blends the picture over the surface with its top-left corner at pixel (x, y), clipped to the surface.
void blendPictureOverSurface(SDL_Surface* surface, const PremultipliedPicture& picture, int x, int y);

}  // namespace engine
