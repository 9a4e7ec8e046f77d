/*
 * Packs small pictures into shared textures in two stages. planPages works from sizes alone,
 * filling shelves from left to right and top to bottom, and hands out places in pages that are
 * still blank. Later, place copies the pixels in and marks the page stale, and makeTexture uploads
 * the whole page once for however many pictures were added since.
 */
#include "engine/picture_pages.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <numeric>

namespace engine {

PicturePage::PicturePage(DrawingBackend& backend, int height) : backend_(backend) {
  pixels_.width = kWidth;
  pixels_.height = height;
  pixels_.rgba.assign(static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(height) * 4, 0);
}

PicturePage::~PicturePage() {
  if (id_) backend_.destroyTexture(id_);
}

void PicturePage::place(const Image& picture, int x, int y) {
  assert(x >= 1 && y >= 1 && x + picture.width + 1 <= width() && y + picture.height + 1 <= height());
  // Clamping makes rows -1 and height repeat the nearest real row, which gives the border its top
  // and bottom.
  const auto source = [&](int px, int py) {
    px = std::clamp(px, 0, picture.width - 1);
    py = std::clamp(py, 0, picture.height - 1);
    return &picture.rgba[(static_cast<std::size_t>(py) * picture.width + px) * 4];
  };
  for (int row = -1; row <= picture.height; ++row) {
    std::uint8_t* line = &pixels_.rgba[(static_cast<std::size_t>(y + row) * width() + x) * 4];
    std::memcpy(line - 4, source(0, row), 4);
    std::memcpy(line, source(0, row), static_cast<std::size_t>(picture.width) * 4);
    std::memcpy(line + static_cast<std::size_t>(picture.width) * 4, source(picture.width - 1, row), 4);
  }
  stale_ = true;
}

void PicturePage::makeTexture() {
  if (!stale_) return;
  if (id_) backend_.destroyTexture(id_);
  id_ = backend_.createTexture(pixels_);
  stale_ = false;
}

void PicturePage::forgetTexture() {
  if (id_) backend_.destroyTexture(id_);
  id_ = 0;
  // The pixels stay in memory, so the page can be uploaded again without decoding its pictures.
  stale_ = true;
}

std::vector<std::optional<PagePlace>> planPages(DrawingBackend& backend, const std::vector<PictureSize>& sizes) {
  std::vector<std::optional<PagePlace>> places(sizes.size());
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Tallest first, so the first picture on a shelf sets its height and later ones waste little;
  // equal heights keep the order given.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });
  // Shelves of the page being filled: each picture takes its size and a pixel of border all round.
  struct Planned {
    std::size_t picture;
    int x, y;
  };
  std::vector<Planned> page;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  const auto closePage = [&] {
    if (page.empty()) return;
    // Shelves that end at 130 give a page 256 high.
    int height = 64;
    while (height < shelfY + shelfHeight) height *= 2;
    auto made = std::make_shared<PicturePage>(backend, height);
    for (const Planned& p : page)
      places[p.picture] = PagePlace{made, p.x + 1, p.y + 1, sizes[p.picture].width, sizes[p.picture].height};
    page.clear();
    shelfX = shelfY = shelfHeight = 0;
  };
  for (const std::size_t i : order) {
    const int w = sizes[i].width + 2, h = sizes[i].height + 2;
    if (sizes[i].width > PicturePage::kLargestPacked || sizes[i].height > PicturePage::kLargestPacked) continue;
    // A picture 128 wide takes 130, so three fill 390 of the 512 and a fourth would reach 520 and
    // starts a new shelf.
    if (shelfX + w > PicturePage::kWidth) {
      shelfY += shelfHeight;
      shelfX = shelfHeight = 0;
    }
    // Closing resets the shelf position, so the picture that did not fit becomes the first of the
    // next page.
    if (shelfY + h > PicturePage::kMostHeight) closePage();
    page.push_back({i, shelfX, shelfY});
    shelfX += w;
    shelfHeight = std::max(shelfHeight, h);
  }
  closePage();
  return places;
}

}  // namespace engine
