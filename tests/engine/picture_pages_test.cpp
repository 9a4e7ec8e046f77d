// Small pictures packed into pages: every planned place lies inside its page with a pixel of border that no
// other place touches; a page's border pixels repeat its picture's edge; a page made again hands back the
// texture it replaces.

#include <gtest/gtest.h>

#include <map>

#include "engine/picture_pages.h"

namespace {

using engine::Image;
using engine::PagePlace;
using engine::PicturePage;
using engine::PictureSize;
using engine::TextureId;

// Keeps the pixels of every texture it makes.
class KeepingDrawing final : public engine::DrawingBackend {
 public:
  // Ids start at 1, which leaves 0 to mean no texture, and are not reused, so a replaced texture
  // can be told from its successor by id alone.
  TextureId createTexture(const Image& image) override {
    images[next] = image;
    return next++;
  }
  // Erasing keeps the map equal to the set of live textures, which the tests use to see whether a
  // texture was given back.
  void destroyTexture(TextureId texture) override { images.erase(texture); }
  void beginFrame(engine::Size) override {}
  void drawQuads(TextureId, engine::Blend, std::span<const engine::Vertex>) override {}
  void endFrame() override {}
  std::map<TextureId, Image> images;
  TextureId next = 1;
};

Image plain(int width, int height, std::uint8_t shade) {
  Image image{width, height, {}};
  // Fills all four channels, alpha included, with the shade.
  image.rgba.assign(static_cast<std::size_t>(width) * height * 4, shade);
  return image;
}

std::uint8_t red(const Image& image, int x, int y) {
  // Rows follow each other without padding, four bytes a pixel: in a picture 3 wide, pixel (2, 1)
  // starts at byte (1 * 3 + 2) * 4 = 20. The coordinates are not checked against the picture.
  return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

TEST(PicturePages, PlacesLieInTheirPagesWithABorderNoOtherPlaceTouches) {
  struct Case {
    const char* what;
    std::vector<PictureSize> sizes;
    std::size_t pages;
  };
  std::vector<PictureSize> level;
  for (int i = 0; i < 10; ++i) level.push_back({90, 90});
  for (int i = 0; i < 11; ++i) level.push_back({80, 80});
  for (int i = 0; i < 5; ++i) level.push_back({64, 64});
  // Sixty pictures at nine to a page fill six pages with 54 and leave six for a seventh.
  const std::vector<PictureSize> many(60, PictureSize{128, 128});
  const Case cases[] = {
      {"a level's objects, thumbnails and buttons", level, 1},
      {"more than a page holds (nine to a page)", many, 7},
      {"mixed sizes, one too large", {{1, 1}, {129, 10}, {128, 128}, {7, 30}, {300, 300}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the places, so it outlives the pages they hold.
    KeepingDrawing drawing;
    const std::vector<std::optional<PagePlace>> places = engine::planPages(drawing, c.sizes);
    ASSERT_EQ(places.size(), c.sizes.size());
    // The distinct pages in order of first use; the places keep them alive.
    std::vector<const PicturePage*> pages;
    for (std::size_t i = 0; i < places.size(); ++i) {
      const bool large =
          c.sizes[i].width > PicturePage::kLargestPacked || c.sizes[i].height > PicturePage::kLargestPacked;
      // A picture too large on either side gets no place. This must stop the test on failure,
      // because the place is dereferenced below.
      ASSERT_EQ(places[i].has_value(), !large) << i;
      if (!places[i]) continue;
      const PagePlace& p = *places[i];
      EXPECT_EQ(p.width, c.sizes[i].width);
      EXPECT_EQ(p.height, c.sizes[i].height);
      // The border takes one pixel on each side. A picture 64 wide at x = 1 covers columns 1 to
      // 64, with borders at 0 and 65, so its page must be at least 66 wide.
      EXPECT_GE(p.x, 1);
      EXPECT_GE(p.y, 1);
      EXPECT_LE(p.x + p.width + 1, p.page->width());
      EXPECT_LE(p.y + p.height + 1, p.page->height());
      // Clearing the lowest set bit leaves 0 only for a power of two: 256 & 255 is 0, while 130 &
      // 129 is 128.
      EXPECT_EQ(p.page->height() & (p.page->height() - 1), 0)
          << "a power of two, so that texture coordinates are exact";
      if (std::find(pages.begin(), pages.end(), p.page.get()) == pages.end()) pages.push_back(p.page.get());
      // Looking only at earlier places compares each pair once.
      for (std::size_t j = 0; j < i; ++j) {
        if (!places[j] || places[j]->page != p.page) continue;
        const PagePlace& q = *places[j];
        // Being apart along one axis is enough. With p at x = 1 and 10 wide, q may start at 13 at
        // the earliest: column 11 is the border of p and 12 that of q.
        const bool apart = p.x + p.width + 1 <= q.x - 1 || q.x + q.width + 1 <= p.x - 1 ||
                           p.y + p.height + 1 <= q.y - 1 || q.y + q.height + 1 <= p.y - 1;
        EXPECT_TRUE(apart) << i << " and " << j << " overlap with their borders";
      }
    }
    EXPECT_EQ(pages.size(), c.pages);
  }
}

TEST(PicturePages, TheBorderRepeatsThePicturesEdgeAndANewTextureReplacesTheOld) {
  KeepingDrawing drawing;
  const auto places = engine::planPages(drawing, {{3, 2}, {2, 2}});
  ASSERT_TRUE(places[0] && places[1]);
  // The rest of the test needs both pictures on one page, so that adding the second makes the
  // first one's texture out of date.
  ASSERT_EQ(places[0]->page, places[1]->page);
  PicturePage& page = *places[0]->page;
  EXPECT_TRUE(page.isStale()) << "a new page has no texture yet";
  // Two marked corners on a plain shade show which edge pixel each border pixel was copied from.
  Image first = plain(3, 2, 10);
  first.rgba[0] = 200;                // top-left pixel
  first.rgba[(1 * 3 + 2) * 4] = 150;  // bottom-right pixel
  page.place(first, places[0]->x, places[0]->y);
  page.makeTexture();
  const TextureId before = page.texture();
  ASSERT_NE(before, 0u);
  EXPECT_FALSE(page.isStale());
  page.makeTexture();
  EXPECT_EQ(page.texture(), before) << "nothing added: the same texture";
  EXPECT_EQ(drawing.images.size(), 1u);

  // Placing changes only the page's own pixels; the backend sees them at the next makeTexture.
  page.place(plain(2, 2, 77), places[1]->x, places[1]->y);
  EXPECT_TRUE(page.isStale());
  EXPECT_EQ(page.texture(), before) << "drawn from the old texture until it is made again";
  page.makeTexture();
  const TextureId after = page.texture();
  EXPECT_NE(after, before);
  EXPECT_FALSE(drawing.images.contains(before)) << "the replaced texture is given back";
  const Image pixels = drawing.images.at(after);  // a copy: forgetting the texture below drops the original
  const int x = places[0]->x, y = places[0]->y;
  EXPECT_EQ(red(pixels, x, y), 200);
  EXPECT_EQ(red(pixels, x - 1, y - 1), 200) << "corner of the border";
  EXPECT_EQ(red(pixels, x - 1, y), 200);
  EXPECT_EQ(red(pixels, x, y - 1), 200);
  // The picture covers x to x + 2 and y to y + 1, so this is the border pixel diagonally outside
  // its bottom-right corner.
  EXPECT_EQ(red(pixels, x + 3, y + 2), 150) << "the opposite corner";
  EXPECT_EQ(red(pixels, x + 1, y + 2), 10) << "bottom edge repeated";
  EXPECT_EQ(red(pixels, places[1]->x, places[1]->y), 77);
  // The second picture has a border of its own shade, here in the column to its left.
  EXPECT_EQ(red(pixels, places[1]->x - 1, places[1]->y + 1), 77);

  // Drops the texture but keeps the pixels, so the page can be rebuilt below without placing the
  // pictures again.
  page.forgetTexture();
  EXPECT_FALSE(drawing.images.contains(after)) << "a lost device's texture is given back";
  EXPECT_EQ(page.texture(), 0u);
  EXPECT_TRUE(page.isStale());
  page.makeTexture();
  const TextureId again = page.texture();
  EXPECT_NE(again, 0u);
  EXPECT_EQ(drawing.images.at(again).rgba, pixels.rgba) << "made again from the page's own pixels";
}

}  // namespace
