// The game's frame keeps its shape in a window of any size: scaled to fit, centred, with bars.

#include "engine/backend/letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Letterbox;
using engine::Size;
using engine::Vec2;

TEST(Letterbox, FitsTheFrameCentredWithBars) {
  struct Case {
    const char* what;
    Size frame;
    int w, h;
    float scale, offsetX, offsetY;
  };
  const Case cases[] = {
      {"same size", {1024, 768}, 1024, 768, 1, 0, 0},
      {"twice as large", {1024, 768}, 2048, 1536, 2, 0, 0},
      {"wider window: bars left and right", {1024, 768}, 1280, 768, 1, 128, 0},
      {"taller window: bars above and below", {1024, 768}, 1024, 968, 1, 0, 100},
      {"smaller and wider", {200, 100}, 600, 400, 3, 0, 50},
  };
  for (const Case& c : cases) {
    const Letterbox box = Letterbox::fit(c.frame, c.w, c.h);
    EXPECT_FLOAT_EQ(box.scale, c.scale) << c.what;
    EXPECT_FLOAT_EQ(box.offsetX, c.offsetX) << c.what;
    EXPECT_FLOAT_EQ(box.offsetY, c.offsetY) << c.what;
  }
}

TEST(Letterbox, EmptyFrameOrWindowDrawsNothing) {
  EXPECT_EQ(Letterbox::fit({0, 0}, 640, 480).scale, 0);
  EXPECT_EQ(Letterbox::fit({1024, 768}, 0, 480).scale, 0);
  EXPECT_EQ(Letterbox::fit({1024, 768}, 0, 0).toView({10, 10}), (Vec2{0, 0}));
}

TEST(Letterbox, WindowPointsFlipToPixelsAndPixelsComeBackAsViewPoints) {
  const Letterbox box = Letterbox::fit({200, 100}, 600, 400);
  // The game's bottom-left corner is the bottom-left of the frame, above the lower bar.
  EXPECT_EQ(box.toPixel({0, 0}), (Vec2{0, 350}));
  EXPECT_EQ(box.toPixel({200, 100}), (Vec2{600, 50}));
  EXPECT_EQ(box.toPixel({100, 25}), (Vec2{300, 275}));
  // View points count from the frame's top-left, y down.
  EXPECT_EQ(box.toView({300, 275}), (Vec2{100, 75}));
  EXPECT_EQ(box.toView({0, 50}), (Vec2{0, 0}));
  // A click on a bar lands on the frame's edge.
  EXPECT_EQ(box.toView({300, 10}), (Vec2{100, 0}));
  EXPECT_EQ(box.toView({300, 395}), (Vec2{100, 100}));
}

}  // namespace
