// The software drawing as the engine uses it: pictures made and destroyed, frames kept and drawn where the view
// places them.

#include "engine/backend/software/software_drawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Blend;
using engine::ChannelOrder;
using engine::SoftwareDrawing;
using engine::Vertex;

engine::Image pattern(int w, int h) {
  engine::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = static_cast<std::uint8_t>(i * 7);
    image.rgba[i + 1] = static_cast<std::uint8_t>(i / 4 * 13);
    image.rgba[i + 2] = static_cast<std::uint8_t>(i / 3);
    image.rgba[i + 3] = 255;
  }
  return image;
}

// A w x h quad with its bottom-left corner at (x, y) in frame points (y up), the whole picture on it.
std::vector<Vertex> quad(float x, float y, float w, float h, std::uint8_t alpha = 255) {
  return {{x, y, 0, 1, 255, 255, 255, alpha},
          {x + w, y, 1, 1, 255, 255, 255, alpha},
          {x + w, y + h, 1, 0, 255, 255, 255, alpha},
          {x, y + h, 0, 0, 255, 255, 255, alpha}};
}

// How many pixels of `shot`, from (left, top), are not the picture's.
int unlike(const engine::Image& shot, const engine::Image& picture, int left, int top) {
  int wrong = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      for (int k = 0; k < 3; ++k)
        wrong += shot.rgba[(static_cast<std::size_t>(top + y) * shot.width + left + x) * 4 + k] !=
                         picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + k]
                     ? 1
                     : 0;
  return wrong;
}

TEST(SoftwareDrawingTest, PicturesWithoutPixelsAreRefusedAndOthersCounted) {
  SoftwareDrawing drawing(ChannelOrder::Bgra);
  EXPECT_EQ(drawing.createTexture({0, 4, {}}), 0u);
  EXPECT_EQ(drawing.createTexture({4, 4, std::vector<std::uint8_t>(63)}), 0u) << "a byte short";
  const engine::TextureId a = drawing.createTexture(pattern(4, 4)), b = drawing.createTexture(pattern(2, 3));
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_NE(a, b);
  drawing.destroyTexture(a);
  drawing.destroyTexture(a);
  drawing.destroyTexture(0);
  EXPECT_EQ(drawing.liveTextures(), 1u);
  EXPECT_EQ(drawing.texturesCreated(), 2u);
}

// The view scales and moves the frame: a 10 x 10 frame shown twice as large, 3 pixels in and 1 down, and upside
// up (frame y runs up, pixel y down).
TEST(SoftwareDrawingTest, TheViewPlacesTheFrame) {
  SoftwareDrawing drawing(ChannelOrder::Rgba);
  const engine::TextureId id = drawing.createTexture({1, 1, {255, 255, 255, 255}});
  const auto corner = quad(0, 8, 2, 2);  // the frame's top-left 2 x 2 points
  drawing.beginFrame({10, 10});
  drawing.drawQuads(id, Blend::Normal, corner);
  drawing.endFrame();
  const engine::Image shot =
      drawing.render({.width = 30, .height = 24, .scale = 2, .offsetX = 3, .offsetY = 1}).toImage();
  const auto lit = [&](int x, int y) { return shot.rgba[(static_cast<std::size_t>(y) * 30 + x) * 4 + 1] != 0; };
  EXPECT_TRUE(lit(3, 1));
  EXPECT_TRUE(lit(6, 4));
  EXPECT_FALSE(lit(7, 4));
  EXPECT_FALSE(lit(6, 5));
  EXPECT_FALSE(lit(2, 1));
  EXPECT_FALSE(lit(3, 0));
}

// A picture shown one texel to a pixel between pixels lands on the nearest whole ones, its texels unchanged.
TEST(SoftwareDrawingTest, APictureAtItsOwnSizeBetweenPixelsLandsOnTheNearestExactly) {
  SoftwareDrawing drawing(ChannelOrder::Bgra);
  const engine::Image picture = pattern(7, 5);
  const engine::TextureId id = drawing.createTexture(picture);
  struct Case {
    float x, y;     // bottom-left corner, frame points
    int left, top;  // where its top-left lands, pixels
  };
  for (const Case c : {Case{3.4f, 2.3f, 3, 13}, Case{3.6f, 2.6f, 4, 12}, Case{0.5f, 0.49f, 1, 15}}) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
    const auto q = quad(c.x, c.y, 7, 5);
    drawing.beginFrame({20, 20});
    drawing.drawQuads(id, Blend::Normal, q);
    drawing.endFrame();
    const engine::Image shot = drawing.render({.width = 20, .height = 20}).toImage();
    EXPECT_EQ(unlike(shot, picture, c.left, c.top), 0);
  }
}

// What is drawn is the last finished frame; runs of textures destroyed since are left out.
TEST(SoftwareDrawingTest, TheLastFinishedFrameIsDrawnWithoutTexturesGoneSince) {
  SoftwareDrawing drawing(ChannelOrder::Rgba);
  const engine::Image picture = pattern(4, 4);
  const engine::TextureId kept = drawing.createTexture(picture), gone = drawing.createTexture(pattern(4, 4));
  const auto left = quad(0, 0, 4, 4), right = quad(4, 0, 4, 4);
  drawing.beginFrame({8, 4});
  drawing.drawQuads(kept, Blend::Normal, left);
  drawing.drawQuads(gone, Blend::Normal, right);
  drawing.endFrame();
  drawing.destroyTexture(gone);
  const std::vector<Vertex> unfinished = quad(0, 0, 8, 4);
  drawing.beginFrame({8, 4});
  drawing.drawQuads(0, Blend::Normal, unfinished);
  const engine::Image shot = drawing.render({.width = 8, .height = 4}).toImage();
  EXPECT_EQ(drawing.lastRuns(), 1u);
  EXPECT_EQ(unlike(shot, picture, 0, 0), 0);
  for (int x = 4; x < 8; ++x) EXPECT_EQ(shot.rgba[(8 + x) * 4 + 1], 0) << "column " << x << " is black";
}

}  // namespace
