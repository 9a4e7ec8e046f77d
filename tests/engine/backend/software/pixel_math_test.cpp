// The word arithmetic of the software drawing against the per-channel formulas it stands for, with every channel
// of a word holding a different value, so that a carry from one channel into the next shows.

#include "engine/backend/software/pixel_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using namespace engine::pixels;

std::uint32_t channel(std::uint32_t p, int c) { return (p >> (8 * c)) & 255; }

// Four different values from one, covering 0 to 255 in every channel as v does.
std::uint32_t spread(std::uint32_t v) { return v | ((255 - v) << 8) | ((v ^ 0x5Au) << 16) | (((v * 7u) & 255u) << 24); }

TEST(PixelMathTest, ScaleRoundsEveryChannelAsADivisionBy255) {
  int wrong = 0;
  for (std::uint32_t v = 0; v < 256; ++v)
    for (std::uint32_t k = 0; k < 256; ++k) {
      const std::uint32_t p = spread(v), got = scale(p, k);
      for (int c = 0; c < 4; ++c) {
        const auto want = static_cast<std::uint32_t>(std::lround(channel(p, c) * k / 255.0));
        wrong += channel(got, c) != want || scaleChannel(channel(p, c), k) != want ? 1 : 0;
      }
    }
  EXPECT_EQ(wrong, 0);
}

TEST(PixelMathTest, OverBlendsAPremultipliedPixelAndNeverOverflows) {
  int wrong = 0;
  for (std::uint32_t a = 0; a < 256; a += 3)
    for (std::uint32_t v = 0; v < 256; v += 5) {
      // A premultiplied source: channels at most its alpha.
      const std::uint32_t src = (v * a / 255) | ((a / 2) << 8) | (a << 16) | (a << 24), dst = spread(255 - v);
      const std::uint32_t got = over(dst, src);
      for (int c = 0; c < 4; ++c) {
        const auto want =
            static_cast<std::uint32_t>(channel(src, c) + std::lround(channel(dst, c) * (255 - a) / 255.0));
        wrong += channel(got, c) != want ? 1 : 0;
      }
    }
  EXPECT_EQ(wrong, 0);
}

TEST(PixelMathTest, AddSaturatedStopsEveryChannelAt255OnItsOwn) {
  int wrong = 0;
  for (std::uint32_t v = 0; v < 256; ++v)
    for (std::uint32_t w = 0; w < 256; w += 3) {
      const std::uint32_t a = spread(v), b = spread(w), got = addSaturated(a, b);
      for (int c = 0; c < 4; ++c) wrong += channel(got, c) != std::min(255u, channel(a, c) + channel(b, c)) ? 1 : 0;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(PixelMathTest, MixWeighsTwoPixelsChannelByChannel) {
  int wrong = 0;
  for (std::uint32_t v = 0; v < 256; v += 7)
    for (std::uint32_t f = 0; f <= 256; ++f) {
      const std::uint32_t a = spread(v), b = spread(255 - v), got = mix(a, b, f);
      for (int c = 0; c < 4; ++c)
        wrong += channel(got, c) != (channel(a, c) * (256 - f) + channel(b, c) * f) / 256 ? 1 : 0;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(mix(0x12345678u, 0x9ABCDEF0u, 0), 0x12345678u) << "weight 0 is the first pixel exactly";
}

}  // namespace
