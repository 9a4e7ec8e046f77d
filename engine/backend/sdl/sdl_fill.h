#pragma once
// Drawing straight into the window's pixels where SDL's software renderer would take a slow path: a grey or
// black blended over the whole window (the fade: 2.7 ms a frame through SDL's blended fill) and a translucent
// picture drawn upright at its own size (a board's full-window backdrop). The results are SDL's blend to within
// one step of rounding in each channel. Both work byte by byte, which the compiler turns into vector code; only
// 32-bit surfaces with 8-bit channels are drawn (the fourth byte, unused by the window, is darkened too).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/image.h"

struct SDL_Surface;

namespace engine {

// True when the surface is one these functions draw into.
bool canDrawDirectly(const SDL_Surface* surface);

// dst = grey * a + dst * (1 - a) in every channel of every pixel.
void blendGreyOverSurface(SDL_Surface* surface, std::uint8_t grey, std::uint8_t a);

// A picture laid out for one surface's channel order, colour multiplied by alpha, with each pixel's 1 - alpha
// repeated for each of its bytes: blending it is one multiply and one add a byte. Made in two steps, so that a
// whole-window picture does not cost one frame its 7 ms: start() copies the pixels, premultiplyRows() lays them
// out a slice at a time (a frame's spare work), and the picture is drawn once every row is done.
class PremultipliedPicture {
 public:
  static PremultipliedPicture start(const Image& image, const SDL_Surface& layout);
  // Lays out up to `rows` more rows.
  void premultiplyRows(int rows);
  bool ready() const { return rowsDone_ == height_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Each width x height x 4 bytes.
  const std::uint8_t* add() const { return add_.get(); }    // premultiplied colour, in the surface's byte order
  const std::uint8_t* keep() const { return keep_.get(); }  // 255 - alpha, for each byte

 private:
  int width_ = 0, height_ = 0, rowsDone_ = 0;
  int r_ = 0, g_ = 0, b_ = 0, unused_ = 0;  // where each channel's byte goes
  // Made without being cleared first: every byte is written.
  std::unique_ptr<std::uint8_t[]> add_;  // the straight pixels until their row is done
  std::unique_ptr<std::uint8_t[]> keep_;
};

// Blends the picture (ready) over the surface with its top-left corner at pixel (x, y), clipped to the surface.
void blendPictureOverSurface(SDL_Surface* surface, const PremultipliedPicture& picture, int x, int y);

}  // namespace engine

namespace engine {

// A small picture (a particle's) kept as straight RGBA for drawing turned or scaled copies of it directly.
struct SmallPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// One quad of a picture: corners in pixels (bottom-left, bottom-right, top-right, top-left) with their texture
// coordinates and one tint, sampled at the nearest texel as SDL's triangle filling does; blended normally or
// added. Much cheaper than SDL's triangles for the many small turned quads of a particle effect.
struct PixelCorner {
  float x, y, u, v;
};
void drawPictureQuad(SDL_Surface* surface, const SmallPicture& picture, const PixelCorner (&corners)[4],
                     const std::uint8_t (&tint)[4], bool additive);

// A w x h rectangle of the picture from texel (fromX, fromY), upright at its own size with its top-left corner at
// pixel (x, y), tinted, blended normally or added, clipped to the surface: a faded thumbnail, a coloured glyph.
struct TexelRectangle {
  int fromX, fromY, w, h;
};
void blendTintedRectangle(SDL_Surface* surface, const SmallPicture& picture, TexelRectangle from, int x, int y,
                          const std::uint8_t (&tint)[4], bool additive);

}  // namespace engine
