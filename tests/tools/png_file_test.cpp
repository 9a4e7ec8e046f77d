// The PNG writer: what cairo drew, premultiplied, comes back as the same straight colours.

#include "tools/assetgen/files/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/assetgen/drawing/canvas.h"
#include "tools/png_size.h"

namespace {

struct Pixel {
  int r, g, b, a;
};

// Converting to RGBA32 puts the bytes in the order r, g, b, a on any machine, whatever format the
// decoder chose. The values are copied out before the converted surface is freed; the caller still
// owns the one passed in.
Pixel pixelAt(SDL_Surface* surface, int x, int y) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
  const Pixel p{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  SDL_FreeSurface(rgba);
  return p;
}

// The closing 1 hands the stream to IMG_Load_RW to close. The caller frees the surface, which is
// null if decoding failed.
SDL_Surface* decode(const std::vector<std::uint8_t>& bytes) {
  return IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
}

TEST(EncodePng, KeepsStraightColoursOfSeeThroughPixels) {
  struct Case {
    double r, g, b, a;
  };
  const Case cases[] = {{1, 0, 0, 1}, {0.2, 0.6, 1, 0.5}, {1, 1, 1, 0.25}, {0, 0, 0, 0.8}, {0.5, 0.25, 0.75, 0.1}};
  assetgen::Canvas canvas(static_cast<int>(std::size(cases)), 3);
  for (size_t i = 0; i < std::size(cases); ++i) {
    cairo_set_source_rgba(canvas.cr(), cases[i].r, cases[i].g, cases[i].b, cases[i].a);
    // SOURCE stores colour and alpha as given instead of blending them with what the canvas held.
    cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(canvas.cr(), static_cast<double>(i), 0, 1, 3);
    cairo_fill(canvas.cr());
  }
  const std::vector<std::uint8_t> bytes = assetgen::encodePng(canvas.surface());
  const auto size = asset_test::pngSize(bytes);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, static_cast<int>(std::size(cases)));
  EXPECT_EQ(size->height, 3);
  // Byte 25 is the colour type: 8 bytes of signature, 8 of chunk length and name, 8 of width and
  // height, 1 of bit depth.
  EXPECT_EQ(bytes[25], 6) << "a picture with see-through pixels must keep its alpha (RGBA)";
  SDL_Surface* decoded = decode(bytes);
  ASSERT_NE(decoded, nullptr) << IMG_GetError();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Pixel p = pixelAt(decoded, static_cast<int>(i), 1);
    const Case& c = cases[i];
    // Premultiplying loses precision in faint pixels: allow more there.
    const int slack = c.a < 0.2 ? 12 : 3;
    EXPECT_NEAR(p.a, c.a * 255, 1) << "pixel " << i;
    // At alpha 0.1 the stored alpha is about 26, so one step of a premultiplied channel is about
    // 255 / 26, or 10, straight levels.
    EXPECT_NEAR(p.r, c.r * 255, slack) << "pixel " << i;
    EXPECT_NEAR(p.g, c.g * 255, slack) << "pixel " << i;
    EXPECT_NEAR(p.b, c.b * 255, slack) << "pixel " << i;
  }
  SDL_FreeSurface(decoded);
}

TEST(EncodePng, WritesOpaquePicturesWithoutAlpha) {
  assetgen::Canvas canvas(4, 4);
  cairo_set_source_rgb(canvas.cr(), 0.1, 0.7, 0.3);
  cairo_paint(canvas.cr());
  const std::vector<std::uint8_t> bytes = assetgen::encodePng(canvas.surface());
  // Makes sure that byte 25 exists before it is read.
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[25], 2) << "an opaque picture is written as RGB";
  SDL_Surface* decoded = decode(bytes);
  ASSERT_NE(decoded, nullptr) << IMG_GetError();
  const Pixel p = pixelAt(decoded, 3, 3);
  EXPECT_NEAR(p.r, 0.1 * 255, 1);
  EXPECT_NEAR(p.g, 0.7 * 255, 1);
  EXPECT_NEAR(p.b, 0.3 * 255, 1);
  // The file holds no alpha here; the conversion in pixelAt fills in 255.
  EXPECT_EQ(p.a, 255);
  SDL_FreeSurface(decoded);
}

}  // namespace
