/*
 * Renders each character alone, packs the pictures into rows and uploads them as one texture,
 * recording where each lies. The build first measures and renders everything, then tries wider and
 * wider layouts, and only then copies pixels and computes texture coordinates, which depend on the
 * final size. Construction and rebuilding share this path, so a rebuild refreshes metrics,
 * coordinates and texture together.
 */
#include "engine/glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/image.h"

namespace engine {

namespace {

// Clear pixels around every character, so that a filtered, scaled glyph never picks up its neighbour.
constexpr int kPadding = 2;
constexpr int kMaxWidth = 4096;

// Tells a picture with real pixels from one that has only a size; the row copy in build() reads
// this many bytes.
bool hasPixels(const Image& image) {
  return image.rgba.size() >= static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

// A rendered picture that is fully transparent (a space) needs no room and no quad.
bool drawsNothing(const Image& image) {
  if (image.width <= 0 || image.height <= 0) return true;
  if (image.rgba.empty()) return false;  // a backend that gives only sizes: keep the box
  for (std::size_t i = 3; i < image.rgba.size(); i += 4)
    if (image.rgba[i] != 0) return false;
  return true;
}

struct Placement {
  int x = 0, y = 0;
};

// Rows left to right, top to bottom, in a texture `width` wide; returns the height used.
int pack(const std::vector<Image>& pictures, int width, std::vector<Placement>& at) {
  int x = kPadding, y = kPadding, rowHeight = 0;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Image& p = pictures[i];
    if (drawsNothing(p)) continue;
    // Wraps when the picture and its right padding do not fit. At width 64, pictures 20 wide go to
    // x = 2 and 24; the third would need 46 + 20 + 2 = 68, so it starts a new row.
    if (x + p.width + kPadding > width) {
      x = kPadding;
      y += rowHeight + kPadding;
      rowHeight = 0;
    }
    at[i] = {x, y};
    x += p.width + kPadding;
    rowHeight = std::max(rowHeight, p.height);
  }
  // 0 tells build() that no character draws anything.
  return rowHeight > 0 ? y + rowHeight + kPadding : 0;
}

}  // namespace

GlyphAtlas::GlyphAtlas(const Backend& backend, std::string font, float size)
    : backend_(backend), font_(std::move(font)), size_(size) {
  build();
}

GlyphAtlas::~GlyphAtlas() {
  if (texture_) backend_.drawing.destroyTexture(texture_);
}

// Bytes above 127 fall outside the range whether char is signed or not, so UTF-8 text beyond ASCII
// is refused. Empty text counts as covered.
bool GlyphAtlas::covers(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= kFirst && c <= kLast; });
}

void GlyphAtlas::rebuild() {
  // build() overwrites the id, so the old one is kept to be destroyed afterwards. The glyph array
  // is refilled in place, so pointers that labels hold into it stay valid.
  const TextureId old = texture_;
  build();
  if (old) backend_.drawing.destroyTexture(old);
}

void GlyphAtlas::build() {
  std::vector<Image> pictures(glyphs_.size());
  lineHeight_ = 0;
  int widest = 0;
  bool anyPixels = false;
  for (std::size_t i = 0; i < glyphs_.size(); ++i) {
    const std::string character(1, static_cast<char>(kFirst + i));
    const Size measured = backend_.text.measureText(character, font_, size_);
    // Resets the whole glyph, so a rebuild leaves no old box behind; a character that draws
    // nothing keeps just its advance.
    glyphs_[i] = Glyph{.advance = measured.width};
    lineHeight_ = std::max(lineHeight_, measured.height);
    pictures[i] = backend_.text.renderText(character, font_, size_);
    if (drawsNothing(pictures[i])) continue;
    widest = std::max(widest, pictures[i].width);
    anyPixels = anyPixels || hasPixels(pictures[i]);
  }

  // The narrowest power of two that keeps the atlas no taller than it is wide.
  std::vector<Placement> at(pictures.size());
  width_ = 64;
  while (width_ < widest + 2 * kPadding) width_ *= 2;
  height_ = pack(pictures, width_, at);
  // Doubling stops at kMaxWidth, after which the atlas may be taller than wide.
  while (height_ > width_ && width_ < kMaxWidth) {
    width_ *= 2;
    height_ = pack(pictures, width_, at);
  }
  if (height_ == 0) width_ = 0;

  Image atlas{width_, height_, {}};
  // Zero bytes make the gaps transparent. When the backend gives only sizes the pixel data stays
  // empty, yet the glyphs still get their boxes and coordinates.
  if (anyPixels) atlas.rgba.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Image& p = pictures[i];
    if (drawsNothing(p)) continue;
    Glyph& g = glyphs_[i];
    g.width = static_cast<float>(p.width);
    g.height = static_cast<float>(p.height);
    g.u0 = static_cast<float>(at[i].x) / static_cast<float>(width_);
    g.v0 = static_cast<float>(at[i].y) / static_cast<float>(height_);
    g.u1 = static_cast<float>(at[i].x + p.width) / static_cast<float>(width_);
    g.v1 = static_cast<float>(at[i].y + p.height) / static_cast<float>(height_);
    if (!anyPixels || !hasPixels(p)) continue;
    const std::size_t row = static_cast<std::size_t>(p.width) * 4;
    // Copied row by row, because a row of the atlas is longer than a row of the picture.
    for (int y = 0; y < p.height; ++y)
      std::memcpy(atlas.rgba.data() + (static_cast<std::size_t>(at[i].y + y) * width_ + at[i].x) * 4,
                  p.rgba.data() + row * y, row);
  }
  texture_ = width_ > 0 ? backend_.drawing.createTexture(atlas) : 0;
}

}  // namespace engine
