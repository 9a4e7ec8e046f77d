// A glyph atlas holds every printable ASCII character once, each in its own place, with its advance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/glyph_atlas.h"
#include "support/headless_game.h"

namespace {

using engine::GlyphAtlas;
using testing_support::HeadlessGame;

TEST(GlyphAtlas, EveryCharacterHasItsOwnPlaceAndAdvance) {
  HeadlessGame game;
  for (float size : {25.0f, 40.0f}) {
    SCOPED_TRACE(size);
    const GlyphAtlas atlas(game.engine.backend(), "Arial", size);
    ASSERT_NE(atlas.texture(), 0u);
    EXPECT_EQ(atlas.lineHeight(), game.engine.backend().text.measureText("Ag", "Arial", size).height);
    struct Box {
      float x0, y0, x1, y1;
    };
    // Holds the boxes already checked. Each new box is compared with all of these before it joins
    // them, so every pair of characters is compared once.
    std::vector<Box> boxes;
    for (char c = GlyphAtlas::kFirst; c <= GlyphAtlas::kLast; ++c) {
      const GlyphAtlas::Glyph& g = atlas.glyph(c);
      EXPECT_EQ(g.advance, game.engine.backend().text.measureText(std::string(1, c), "Arial", size).width) << c;
      // A character without a picture takes no room in the texture, so only its advance, checked
      // above, matters.
      if (c == ' ' || g.width == 0) continue;
      // The place in pixels is the picture's size, inside the texture.
      const Box b{g.u0 * atlas.width(), g.v0 * atlas.height(), g.u1 * atlas.width(), g.v1 * atlas.height()};
      EXPECT_NEAR(b.x1 - b.x0, g.width, 1e-3) << c;
      EXPECT_NEAR(b.y1 - b.y0, g.height, 1e-3) << c;
      EXPECT_GE(b.x0, 1) << c << ": a clear pixel around it";
      EXPECT_GE(b.y0, 1) << c;
      EXPECT_LE(b.x1, atlas.width() - 1) << c;
      EXPECT_LE(b.y1, atlas.height() - 1) << c;
      // Two boxes are apart if one clear pixel separates them on at least one axis: with o.x1 at
      // 10, b.x0 must be 11 or more unless another side clears it.
      for (const Box& o : boxes)
        EXPECT_TRUE(b.x0 >= o.x1 + 1 || o.x0 >= b.x1 + 1 || b.y0 >= o.y1 + 1 || o.y0 >= b.y1 + 1)
            << c << " touches another character";
      boxes.push_back(b);
    }
    // Last minus first is one less than the number of characters, which leaves room for the space
    // alone to be skipped.
    EXPECT_GE(boxes.size(), std::size_t(GlyphAtlas::kLast - GlyphAtlas::kFirst)) << "all but the space drawn";
  }
}

TEST(GlyphAtlas, CoversPrintableAsciiOnly) {
  EXPECT_TRUE(GlyphAtlas::covers(""));
  EXPECT_TRUE(GlyphAtlas::covers(" !09:AZaz~"));
  EXPECT_FALSE(GlyphAtlas::covers("a\tb"));
  EXPECT_FALSE(GlyphAtlas::covers("a\nb"));
  // 0x7F comes right after '~', the last character covered.
  EXPECT_FALSE(GlyphAtlas::covers("\x7F"));
  // The accented letter is two UTF-8 bytes, both beyond ASCII; one such byte is enough to refuse
  // the whole text.
  EXPECT_FALSE(GlyphAtlas::covers("caf\xC3\xA9"));
}

}  // namespace
