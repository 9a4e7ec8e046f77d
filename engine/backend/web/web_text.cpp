/*
 * Measures and draws text with stb_truetype. A font name is resolved to a file, which is loaded
 * once and kept, and both measuring and rendering then work from that loaded font. Rendering takes
 * its picture size from the measuring code and repeats the same pen movement, so the two must
 * change together. Text is handled as code points throughout, and a font that cannot be read still
 * gives an estimated size but no picture.
 */
#include "engine/backend/web/web_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/file_access.h"

namespace engine {

namespace {

constexpr const char* kStandIn = "LiberationSans-Regular.ttf";
// The game's fonts are under 1 MB; anything far larger is not a font the page shipped.
constexpr std::uintmax_t kLargestFontFile = 16u << 20;

// Font names the game uses, with the file whose metrics match them.
std::string fileFor(const std::string& font) {
  if (font == "Arial" || font == "Helvetica" || font == "Liberation Sans") return kStandIn;
  return {};
}

// UTF-8 to code points; a malformed byte stands for itself.
std::vector<int> codePoints(const std::string& text) {
  std::vector<int> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A sequence that would run past the end of the text is also taken byte by byte, which keeps
    // the loop below inside the string.
    if (length == 0 || i + length > text.size()) {
      out.push_back(c);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload and each later byte adds six bits. For C3 A9, length
    // is 2, C3 & 1F gives 3, and (3 << 6) | 29 gives E9, which is é.
    int point = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(point);
    i += length;
  }
  return out;
}

// Each byte is widened before its shift, so a high first byte does not land in the sign bit of an
// int.
std::uint32_t bigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// stb_truetype trusts the file: every table the directory names must lie inside it, or reading a glyph would
// run past the bytes (a file cut short).
bool tablesInside(const std::vector<unsigned char>& bytes, int offset) {
  const std::size_t start = static_cast<std::size_t>(offset);
  if (bytes.size() < start + 12) return false;
  const std::size_t tables = (std::size_t{bytes[start + 4]} << 8) | bytes[start + 5];
  // The directory is a 12-byte header followed by 16 bytes a table, so 10 tables need 172 bytes
  // from `start`. This must hold before the records are read.
  if (tables == 0 || bytes.size() < start + 12 + tables * 16) return false;
  for (std::size_t t = 0; t < tables; ++t) {
    const unsigned char* record = bytes.data() + start + 12 + t * 16;
    // Held in 64 bits so that the sum of two 32-bit values cannot wrap and pass the test. Table
    // offsets count from the start of the file, not from `start`.
    const std::uint64_t at = bigEndian32(record + 8), length = bigEndian32(record + 12);
    if (at + length > bytes.size()) return false;
  }
  return true;
}

// An estimate for when no font can be read, so layout still gets a size: four code points at size
// 16 give 35.2 by 19.2, rounded up to 36 by 20.
Size fixedMetric(const std::string& text, float size) {
  return {std::ceil(0.55f * size * static_cast<float>(codePoints(text).size())), std::ceil(1.2f * size)};
}

}  // namespace

// `info` keeps a pointer into `bytes`, so the bytes must stay unchanged for as long as the font is
// in use.
struct WebText::Font {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  std::string family;
};

WebText::WebText(std::string fontFolder, WebMessages messages)
    : folder_(std::move(fontFolder)), messages_(std::move(messages)) {}

// Defined here because destroying the unique_ptr<Font> entries needs the complete Font type.
WebText::~WebText() = default;

// Looks up by name first, then by file, so several names can share one loaded Font. Failures are
// remembered as null in both maps, which keeps each message to one and avoids reading a bad file
// again.
WebText::Font* WebText::open(const std::string& font) {
  if (auto found = byName_.find(font); found != byName_.end()) return found->second;
  std::string file = fileFor(font);
  if (file.empty()) {
    messages_("font \"" + font + "\" is not installed: its text is set in \"Liberation Sans\" instead");
    file = kStandIn;
  }
  // References into a std::map survive later insertions, so `slot` stays good; it starts as null.
  Font*& slot = byName_[font];
  if (auto loaded = files_.find(file); loaded != files_.end()) return slot = loaded->second.get();

  auto opened = std::make_unique<Font>();
  const std::string path = folder_ + "/" + file;
  std::string unreadable;
  if (!readRegularFile(path, kLargestFontFile, opened->bytes, unreadable)) opened->bytes.clear();
  const int offset = opened->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(opened->bytes.data(), 0);
  // The order matters: the table check must pass before stbtt_InitFont follows the directory.
  if (offset < 0 || !tablesInside(opened->bytes, offset) ||
      !stbtt_InitFont(&opened->info, opened->bytes.data(), offset)) {
    messages_("cannot open font \"" + path + "\": its text will not be drawn");
    files_.emplace(file, nullptr);
    return slot = nullptr;
  }
  return slot = files_.emplace(file, std::move(opened)).first->second.get();
}

Size WebText::measureText(const std::string& text, const std::string& font, float size) {
  Font* f = open(font);
  if (!f) return fixedMetric(text, size);
  // Maps the em square, not the ascent-to-descent height, to `size` pixels.
  const float scale = stbtt_ScaleForMappingEmToPixels(&f->info, size);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&f->info, &ascent, &descent, &gap);
  const std::vector<int> points = codePoints(text);
  float width = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&f->info, points[i], &advance, &bearing);
    width += static_cast<float>(advance) * scale;
    if (i + 1 < points.size())
      width += static_cast<float>(stbtt_GetCodepointKernAdvance(&f->info, points[i], points[i + 1])) * scale;
  }
  // Descent is normally negative, so subtracting it adds the part below the baseline: 900 and -200
  // give 1100 font units. Rounding up happens once, after the fractional widths are summed.
  return {std::ceil(width), std::ceil(static_cast<float>(ascent - descent) * scale)};
}

Image WebText::renderText(const std::string& text, const std::string& font, float size) {
  Font* f = open(font);
  if (!f || text.empty()) return {};
  const Size box = measureText(text, font, size);
  const int width = static_cast<int>(box.width), height = static_cast<int>(box.height);
  if (width <= 0 || height <= 0) return {};
  const float scale = stbtt_ScaleForMappingEmToPixels(&f->info, size);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&f->info, &ascent, &descent, &gap);
  // A whole-pixel baseline puts all glyphs on the same row; only the horizontal position keeps its
  // fraction.
  const float baseline = std::round(static_cast<float>(ascent) * scale);

  // Coverage first, so that glyphs that overlap (kerned pairs) add up rather than overwrite.
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height, 0);
  std::vector<unsigned char> glyph;
  const std::vector<int> points = codePoints(text);
  float x = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The fraction goes into the rasterizer and the whole part into `left`: at x = 10.25 the glyph
    // is drawn shifted by 0.25 and placed from column 10.
    const float shift = x - std::floor(x);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(&f->info, points[i], scale, scale, shift, 0, &x0, &y0, &x1, &y1);
    const int gw = x1 - x0, gh = y1 - y0;
    if (gw > 0 && gh > 0) {
      glyph.assign(static_cast<std::size_t>(gw) * gh, 0);
      stbtt_MakeCodepointBitmapSubpixel(&f->info, glyph.data(), gw, gh, gw, scale, scale, shift, 0, points[i]);
      const int left = static_cast<int>(std::floor(x)) + x0, top = static_cast<int>(baseline) + y0;
      for (int gy = 0; gy < gh; ++gy) {
        const int py = top + gy;
        // The box comes from advances and font metrics, not from ink, so a glyph may reach outside
        // it; those pixels are cut off.
        if (py < 0 || py >= height) continue;
        for (int gx = 0; gx < gw; ++gx) {
          const int px = left + gx;
          if (px < 0 || px >= width) continue;
          std::uint8_t& c = coverage[static_cast<std::size_t>(py) * width + px];
          // Clamped because 200 + 100 would otherwise wrap to 44 in a byte and leave a faint spot
          // where glyphs overlap.
          c = static_cast<std::uint8_t>(std::min(255, c + glyph[static_cast<std::size_t>(gy) * gw + gx]));
        }
      }
    }
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&f->info, points[i], &advance, &bearing);
    x += static_cast<float>(advance) * scale;
    if (i + 1 < points.size())
      x += static_cast<float>(stbtt_GetCodepointKernAdvance(&f->info, points[i], points[i + 1])) * scale;
  }
  Image image{width, height, {}};
  image.rgba.resize(coverage.size() * 4);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // Colour is white even where coverage is 0; only alpha carries the shape.
    image.rgba[i * 4 + 0] = image.rgba[i * 4 + 1] = image.rgba[i * 4 + 2] = 255;
    image.rgba[i * 4 + 3] = coverage[i];
  }
  return image;
}

}  // namespace engine
