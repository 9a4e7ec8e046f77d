// Quads drawn into a frame buffer: which pixels each covers, what it samples there, how it blends.

#include "engine/backend/software/quad_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Blend;
using engine::ChannelOrder;
using engine::FrameBuffer;
using engine::PixelCorner;
using engine::QuadPaint;
using engine::SoftwarePicture;

FrameBuffer frameOf(int w, int h, ChannelOrder order = ChannelOrder::Rgba) {
  FrameBuffer frame;
  frame.order = order;
  frame.resize(w, h);
  std::fill(frame.pixels.begin(), frame.pixels.end(), 0xFF000000u);
  return frame;
}

// Straight RGBA with a pattern that differs at every texel.
engine::Image pattern(int w, int h, std::uint8_t alpha = 255) {
  engine::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 29 + y * 3);
      p[1] = static_cast<std::uint8_t>(y * 17 + 5);
      p[2] = static_cast<std::uint8_t>((x * 11) ^ (y * 7));
      p[3] = alpha;
    }
  return image;
}

// An upright rectangle from (x, y), top-left, w x h pixels, showing the texture rectangle (u0, v0) to (u1, v1).
struct Corners {
  PixelCorner q[4];
};
Corners rectangle(float x, float y, float w, float h, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
  return {{{x, y + h, u0, v1}, {x + w, y + h, u1, v1}, {x + w, y, u1, v0}, {x, y, u0, v0}}};
}

std::uint32_t channel(std::uint32_t p, int c) { return (p >> (8 * c)) & 255; }

TEST(QuadDrawingTest, APictureOneTexelToAPixelOnWholePixelsIsItsTexelsClippedToTheFrame) {
  const engine::Image image = pattern(13, 9);
  const SoftwarePicture picture = SoftwarePicture::from(image, ChannelOrder::Rgba);
  struct Case {
    float x, y;
  };
  for (const Case c : {Case{3, 4}, Case{-5, 2}, Case{14, -3}, Case{0, 0}}) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
    FrameBuffer frame = frameOf(20, 12);
    engine::drawQuad(frame, rectangle(c.x, c.y, 13, 9).q, {.picture = &picture});
    int wrong = 0, inside = 0;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 20; ++x) {
        const int tx = x - static_cast<int>(c.x), ty = y - static_cast<int>(c.y);
        const bool covered = tx >= 0 && tx < 13 && ty >= 0 && ty < 9;
        const std::uint32_t got = frame.pixels[static_cast<std::size_t>(y) * 20 + x];
        for (int k = 0; k < 3; ++k) {
          const std::uint32_t want = covered ? image.rgba[(static_cast<std::size_t>(ty) * 13 + tx) * 4 + k] : 0;
          wrong += channel(got, k) != want ? 1 : 0;
        }
        inside += covered ? 1 : 0;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(inside, 0);
  }
}

// Half a pixel off, a pixel samples halfway between two texels, as linear filtering does; past the picture's edge
// it takes the edge texel (not the far side's, as a repeating texture would).
TEST(QuadDrawingTest, BetweenTexelsAPixelMixesThemAndEdgesAreClamped) {
  engine::Image image{4, 1, {60, 0, 0, 255, 200, 0, 0, 255, 100, 0, 0, 255, 40, 0, 0, 255}};
  const SoftwarePicture picture = SoftwarePicture::from(image, ChannelOrder::Rgba);
  FrameBuffer frame = frameOf(6, 1);
  engine::drawQuad(frame, rectangle(0.5f, 0, 4, 1).q, {.picture = &picture});
  // Pixel centres 0.5 .. 3.5 sample texel positions -0.5 .. 2.5; pixel 4's centre is on the right edge, outside.
  const int want[6] = {60, 130, 150, 70, 0, 0};
  for (int x = 0; x < 6; ++x) EXPECT_NEAR(static_cast<int>(channel(frame.pixels[x], 0)), want[x], 1) << "pixel " << x;
}

// Quads that share an edge cover every pixel of their union once: drawn adding 60 each, none reaches 120 and none
// is left out, turned or not.
TEST(QuadDrawingTest, QuadsSharingAnEdgeDrawEachPixelOnce) {
  for (const float degrees : {0.0f, 23.0f, 90.0f, 161.0f}) {
    SCOPED_TRACE(testing::Message() << "turned " << degrees);
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    // Corners of a 30 x 14 rectangle centred on (32.3, 31.7), split at x = 11.
    const auto corner = [&](float x, float y) {
      return PixelCorner{32.3f + x * c - y * s, 31.7f + x * s + y * c, 0, 0};
    };
    const PixelCorner left[4] = {corner(-15, 7), corner(-4, 7), corner(-4, -7), corner(-15, -7)};
    const PixelCorner right[4] = {corner(-4, 7), corner(15, 7), corner(15, -7), corner(-4, -7)};
    const PixelCorner whole[4] = {corner(-15, 7), corner(15, 7), corner(15, -7), corner(-15, -7)};
    const QuadPaint light{.tint = {60, 60, 60, 255}, .blend = Blend::Additive};
    FrameBuffer halves = frameOf(64, 64), once = frameOf(64, 64);
    engine::drawQuad(halves, left, light);
    engine::drawQuad(halves, right, light);
    engine::drawQuad(once, whole, light);
    int twice = 0, differ = 0, covered = 0;
    for (std::size_t i = 0; i < halves.pixels.size(); ++i) {
      twice += channel(halves.pixels[i], 0) > 60 ? 1 : 0;
      differ += channel(halves.pixels[i], 0) != channel(once.pixels[i], 0) ? 1 : 0;
      covered += channel(once.pixels[i], 0) == 60 ? 1 : 0;
    }
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(differ, 0) << "the two halves cover what the whole does";
    EXPECT_NEAR(covered, 30 * 14, 30) << "about the rectangle's area";
  }
}

// Turned by a quarter, a picture's top row becomes its right column.
TEST(QuadDrawingTest, AQuarterTurnedPictureKeepsItsTurn) {
  const engine::Image image = pattern(6, 4);
  const SoftwarePicture picture = SoftwarePicture::from(image, ChannelOrder::Rgba);
  FrameBuffer frame = frameOf(10, 10);
  // The picture's corners (bottom-left, bottom-right, top-right, top-left) turned clockwise into the 4 x 6 pixels
  // from (2, 1): its top-left texel lands at the top-right pixel.
  const PixelCorner q[4] = {{2, 1, 0, 1}, {2, 7, 1, 1}, {6, 7, 1, 0}, {6, 1, 0, 0}};
  engine::drawQuad(frame, q, {.picture = &picture});
  int wrong = 0;
  for (int ty = 0; ty < 4; ++ty)
    for (int tx = 0; tx < 6; ++tx) {
      const std::uint32_t got = frame.pixels[static_cast<std::size_t>(1 + tx) * 10 + (5 - ty)];
      for (int k = 0; k < 3; ++k) wrong += channel(got, k) != image.rgba[(ty * 6 + tx) * 4 + k] ? 1 : 0;
    }
  EXPECT_EQ(wrong, 0);
}

// Tints multiply a picture's channels, in the frame's byte order; normal blending lays a translucent picture over
// what is there, added light stops at full.
TEST(QuadDrawingTest, TintsAndBlendsInEitherByteOrder) {
  struct Case {
    const char* what;
    ChannelOrder order;
    std::uint8_t tint[4];
    Blend blend;
    std::uint8_t pictureAlpha;
    int want[3];  // red, green, blue over a ground of (40, 80, 120)
  };
  const Case cases[] = {
      {"untinted, opaque", ChannelOrder::Rgba, {255, 255, 255, 255}, Blend::Normal, 255, {200, 100, 50}},
      {"tinted red, in BGRA", ChannelOrder::Bgra, {0, 0, 255, 255}, Blend::Normal, 255, {200, 0, 0}},
      {"tinted red, in RGBA", ChannelOrder::Rgba, {255, 0, 0, 255}, Blend::Normal, 255, {200, 0, 0}},
      {"half opacity", ChannelOrder::Bgra, {255, 255, 255, 128}, Blend::Normal, 255, {120, 90, 85}},
      {"half transparent picture", ChannelOrder::Rgba, {255, 255, 255, 255}, Blend::Normal, 128, {120, 90, 85}},
      {"added", ChannelOrder::Rgba, {255, 255, 255, 255}, Blend::Additive, 255, {240, 180, 170}},
      {"added twice as much as fits", ChannelOrder::Rgba, {255, 255, 255, 255}, Blend::Additive, 255, {240, 180, 170}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Image image{2, 2, {}};
    for (int i = 0; i < 4; ++i) image.rgba.insert(image.rgba.end(), {200, 100, 50, c.pictureAlpha});
    const SoftwarePicture picture = SoftwarePicture::from(image, c.order);
    FrameBuffer frame = frameOf(2, 2, c.order);
    const bool bgra = c.order == ChannelOrder::Bgra;
    const std::uint32_t ground = bgra ? (120u | 80u << 8 | 40u << 16) : (40u | 80u << 8 | 120u << 16);
    std::fill(frame.pixels.begin(), frame.pixels.end(), ground | 0xFF000000u);
    QuadPaint paint{.picture = &picture, .blend = c.blend};
    std::copy(c.tint, c.tint + 4, paint.tint);
    engine::drawQuad(frame, rectangle(0, 0, 2, 2).q, paint);
    if (std::string(c.what) == "added twice as much as fits") engine::drawQuad(frame, rectangle(0, 0, 2, 2).q, paint);
    const engine::Image shot = frame.toImage();
    const int twice = std::string(c.what) == "added twice as much as fits" ? 1 : 0;
    for (int k = 0; k < 3; ++k) {
      const int want = twice ? std::min(255, c.want[k] + (k == 0 ? 200 : k == 1 ? 100 : 50)) : c.want[k];
      EXPECT_NEAR(shot.rgba[k], want, 1) << "channel " << k;
    }
  }
}

TEST(QuadDrawingTest, QuadsWithoutAreaOrWithoutPositionsDrawNothing) {
  const SoftwarePicture picture = SoftwarePicture::from(pattern(4, 4), ChannelOrder::Rgba);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Corners cases[] = {
      rectangle(2, 2, 0, 5),                                       // no width
      {{{1, 1, 0, 1}, {5, 5, 1, 1}, {9, 9, 1, 0}, {3, 3, 0, 0}}},  // all on one line
      rectangle(nan, 2, 4, 4),                                     // no position
      rectangle(2, 2, 4, 4, 0, 0, 0, 0),                           // one texel everywhere: drawn
  };
  for (std::size_t i = 0; i < 3; ++i) {
    FrameBuffer frame = frameOf(12, 12);
    engine::drawQuad(frame, cases[i].q, {.picture = &picture});
    EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), 0xFF000000u), 144) << "case " << i;
  }
  FrameBuffer frame = frameOf(12, 12);
  engine::drawQuad(frame, cases[3].q, {.picture = &picture});
  EXPECT_EQ(std::count(frame.pixels.begin(), frame.pixels.end(), picture.pixels[0]), 16) << "texel (0, 0) 4 x 4";
}

}  // namespace
