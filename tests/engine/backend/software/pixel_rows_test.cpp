// The row functions against the word arithmetic they stand for, pixel for pixel: rows of every length from 0 to
// 13 (whole groups of four and the pixels left over), starting at every alignment.

#include "engine/backend/software/pixel_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/backend/software/pixel_math.h"

namespace {

using namespace engine::pixels;

// Premultiplied pixels: channels at most their alpha; some transparent, some opaque.
std::vector<std::uint32_t> premultiplied(std::mt19937& random, int n) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(n));
  for (auto& p : out) {
    // The tests run in order, so a quarter of the pixels get alpha 255, three sixteenths get 0,
    // and the rest draw from 0 to 255.
    const std::uint32_t a = random() % 4 == 0 ? 255 : random() % 4 == 0 ? 0 : random() % 256;
    p = a << 24;
    // The a + 1 lets a channel reach the alpha itself: with a = 3 it is 0 to 3.
    for (int c = 0; c < 3; ++c) p |= (a == 0 ? 0 : random() % (a + 1)) << (8 * c);
  }
  return out;
}

// Counts the pixels where row(dst, src, n) differs from pixel(dst, src) applied one by one. The
// generator is shared by reference, so each call goes on with fresh pixels.
template <class Row, class Pixel>
int wrongPixels(std::mt19937& random, Row row, Pixel pixel) {
  int wrong = 0;
  for (int n = 0; n <= 13; ++n)
    for (int start = 0; start < 4; ++start) {
      // The first start pixels only shift where the row begins, 4 bytes each. With n and start
      // both 0 the vectors are empty.
      const std::vector<std::uint32_t> src = premultiplied(random, n + start);
      std::vector<std::uint32_t> dst(src.size()), want(src.size());
      // The destination may hold any bits: a source channel is at most its alpha, so the sum still
      // fits, as in 200 + 255 * (255 - 200) / 255 = 255.
      for (auto& d : dst) d = random();
      // Worked out before the row overwrites dst. Pixels ahead of start must keep their value, so
      // a write before the row counts as wrong.
      for (std::size_t i = 0; i < dst.size(); ++i)
        want[i] = i < static_cast<std::size_t>(start) ? dst[i] : pixel(dst[i], src[i]);
      row(dst.data() + start, src.data() + start, n);
      for (std::size_t i = 0; i < dst.size(); ++i) wrong += dst[i] != want[i] ? 1 : 0;
    }
  return wrong;
}

TEST(PixelRowsTest, EachRowGivesWhatItsPixelFormulaGives) {
  std::mt19937 random(7);
  EXPECT_EQ(wrongPixels(random, overRow, over), 0) << "over";
  // 0 leaves nothing of the source and 255 leaves it whole; 1 and 254 are their neighbours, where
  // rounding matters.
  for (const std::uint32_t k : {0u, 1u, 128u, 254u, 255u}) {
    SCOPED_TRACE(testing::Message() << "k " << k);
    EXPECT_EQ(wrongPixels(
                  random, [k](std::uint32_t* d, const std::uint32_t* s, int n) { scaledOverRow(d, s, n, k); },
                  [k](std::uint32_t d, std::uint32_t s) { return over(d, scale(s, k)); }),
              0)
        << "scaled over";
    EXPECT_EQ(wrongPixels(
                  random, [k](std::uint32_t* d, const std::uint32_t* s, int n) { addRow(d, s, n, k); },
                  [k](std::uint32_t d, std::uint32_t s) { return addSaturated(d, scale(s, k)); }),
              0)
        << "added";
  }
  // Each colour is premultiplied, no channel above its top byte, as over expects.
  for (const std::uint32_t colour : {0x80402010u, 0xFF00FF00u, 0x00000000u, 0x7F000000u}) {
    EXPECT_EQ(wrongPixels(
                  random, [colour](std::uint32_t* d, const std::uint32_t*, int n) { fillOverRow(d, colour, n); },
                  [colour](std::uint32_t d, std::uint32_t) { return over(d, colour); }),
              0)
        << "filled with " << std::hex << colour;
  }
}

TEST(PixelRowsTest, PremultiplyingScalesColoursByAlphaInEitherOrderAndTellsOpaqueRows) {
  std::mt19937 random(11);
  for (const bool swap : {false, true})
    for (int n = 0; n <= 13; ++n) {
      SCOPED_TRACE(testing::Message() << (swap ? "BGRA" : "RGBA") << ", " << n << " pixels");
      std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n) * 4);
      for (auto& b : rgba) b = static_cast<std::uint8_t>(random());
      for (const bool opaque : {false, true}) {
        // The second pass reuses the same random colours with every alpha forced to 255.
        if (opaque)
          for (int i = 0; i < n; ++i) rgba[static_cast<std::size_t>(i) * 4 + 3] = 255;
        std::vector<std::uint32_t> out(static_cast<std::size_t>(n));
        const std::uint32_t alphas = premultiplyRow(out.data(), rgba.data(), n, swap);
        // The alphas are combined by AND, so one below 255 clears a bit for good: 255 & 254 is
        // 254. An empty row gives 255.
        std::uint32_t wantAlphas = 255;
        for (int i = 0; i < n; ++i) {
          const std::uint8_t* in = &rgba[static_cast<std::size_t>(i) * 4];
          wantAlphas &= in[3];
          const std::uint32_t r = scaleChannel(in[0], in[3]), g = scaleChannel(in[1], in[3]),
                              b = scaleChannel(in[2], in[3]);
          // Red 1, green 2, blue 3 at alpha 255 make 0xFF030201, or 0xFF010203 when swapped.
          const std::uint32_t want = (swap ? b | g << 8 | r << 16 : r | g << 8 | b << 16) | std::uint32_t{in[3]} << 24;
          EXPECT_EQ(out[static_cast<std::size_t>(i)], want) << "pixel " << i;
        }
        EXPECT_EQ(alphas, wantAlphas) << (opaque ? "every pixel opaque" : "");
      }
    }
}

}  // namespace
