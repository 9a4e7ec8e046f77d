#include "tools/assetgen/drawing/emoji.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace assetgen {
namespace {

constexpr double kNativePixels = 109;

std::mutex faceLock;
cairo_font_face_t* face = nullptr;

cairo_font_face_t* emojiFace() {
  std::lock_guard lock(faceLock);
  if (!face) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Color Emoji"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) throw std::runtime_error("fontconfig found no Noto Color Emoji");
    face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
  }
  return face;
}

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// The glyph at its native size, in the font's square cell. Each thread keeps its own, so no picture is shared.
cairo_surface_t* nativeGlyph(const std::string& utf8) {
  thread_local std::map<std::string, SurfacePtr> cache;
  auto found = cache.find(utf8);
  if (found != cache.end()) return found->second.get();

  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* pc = cairo_create(probe);
  cairo_set_font_face(pc, emojiFace());
  cairo_set_font_size(pc, kNativePixels);
  cairo_text_extents_t ext;
  cairo_text_extents(pc, utf8.c_str(), &ext);
  cairo_destroy(pc);
  cairo_surface_destroy(probe);

  const int width = std::max(1, static_cast<int>(std::ceil(ext.width)));
  const int height = std::max(1, static_cast<int>(std::ceil(ext.height)));
  cairo_surface_t* glyph = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (ext.width > 0 && ext.height > 0) {
    cairo_t* c = cairo_create(glyph);
    cairo_set_font_face(c, emojiFace());
    cairo_set_font_size(c, kNativePixels);
    cairo_move_to(c, -ext.x_bearing, -ext.y_bearing);
    cairo_show_text(c, utf8.c_str());
    cairo_destroy(c);
  }
  cairo_surface_flush(glyph);
  return cache.emplace(utf8, SurfacePtr(glyph)).first->second.get();
}

// The native glyph cropped to its ink (the pixels with any opacity), so that sizes and proportions are the
// thing's own rather than its cell's.
cairo_surface_t* inkGlyph(const std::string& utf8) {
  thread_local std::map<std::string, SurfacePtr> cache;
  auto found = cache.find(utf8);
  if (found != cache.end()) return found->second.get();
  cairo_surface_t* cell = nativeGlyph(utf8);
  const int w = cairo_image_surface_get_width(cell), h = cairo_image_surface_get_height(cell);
  const int stride = cairo_image_surface_get_stride(cell);
  const unsigned char* data = cairo_image_surface_get_data(cell);
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      if (row[x] >> 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
  }
  if (x1 < 0) x0 = y0 = x1 = y1 = 0;
  cairo_surface_t* glyph = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0 + 1, y1 - y0 + 1);
  cairo_t* c = cairo_create(glyph);
  cairo_set_source_surface(c, cell, -x0, -y0);
  cairo_paint(c);
  cairo_destroy(c);
  cairo_surface_flush(glyph);
  return cache.emplace(utf8, SurfacePtr(glyph)).first->second.get();
}

// Places a glyph picture of w x h pixels so that a w0 x h0 part of it centred in it (the ink without any edge
// around it) has its longer side `size`, centred on (cx, cy), turned by degrees and mirrored if asked.
void placeGlyph(cairo_t* cr, cairo_surface_t* glyph, double inkWidth, double inkHeight, double cx, double cy,
                double size, double degrees, bool mirrored) {
  const double w = cairo_image_surface_get_width(glyph);
  const double h = cairo_image_surface_get_height(glyph);
  const double scale = size / std::max(inkWidth, inkHeight);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * std::numbers::pi / 180);
  cairo_scale(cr, mirrored ? -scale : scale, scale);
  cairo_set_source_surface(cr, glyph, -w / 2, -h / 2);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
}

double luma(double r, double g, double b) { return 0.299 * r + 0.587 * g + 0.114 * b; }

bool neutral(const EmojiTone& t) {
  return t.hueTurn == 0 && t.saturation == 1 && t.contrast == 1 && t.lightness == 0 && t.dye.a == 0 && t.cast.a == 0;
}

// One pixel's colour (straight, not premultiplied, 0 to 1) through the tone.
void applyTone(const EmojiTone& t, double& r, double& g, double& b) {
  if (t.hueTurn != 0) {
    // Turning about the grey axis keeps each pixel's lightness roughly where it was.
    const double a = t.hueTurn * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    const double m[3][3] = {
        {0.213 + 0.787 * c - 0.213 * s, 0.715 - 0.715 * c - 0.715 * s, 0.072 - 0.072 * c + 0.928 * s},
        {0.213 - 0.213 * c + 0.143 * s, 0.715 + 0.285 * c + 0.140 * s, 0.072 - 0.072 * c - 0.283 * s},
        {0.213 - 0.213 * c - 0.787 * s, 0.715 - 0.715 * c + 0.715 * s, 0.072 + 0.928 * c + 0.072 * s}};
    const double r0 = r, g0 = g, b0 = b;
    r = m[0][0] * r0 + m[0][1] * g0 + m[0][2] * b0;
    g = m[1][0] * r0 + m[1][1] * g0 + m[1][2] * b0;
    b = m[2][0] * r0 + m[2][1] * g0 + m[2][2] * b0;
  }
  double l = luma(r, g, b);
  r = l + (r - l) * t.saturation;
  g = l + (g - l) * t.saturation;
  b = l + (b - l) * t.saturation;
  r = 0.5 + (r - 0.5) * t.contrast;
  g = 0.5 + (g - 0.5) * t.contrast;
  b = 0.5 + (b - 0.5) * t.contrast;
  for (double* c : {&r, &g, &b}) {
    *c = std::clamp(*c, 0.0, 1.0);
    *c = t.lightness >= 0 ? *c + (1 - *c) * t.lightness : *c * (1 + t.lightness);
  }
  if (t.dye.a > 0) {
    r += (r * t.dye.r - r) * t.dye.a;
    g += (g * t.dye.g - g) * t.dye.a;
    b += (b * t.dye.b - b) * t.dye.a;
  }
  if (t.cast.a > 0) {
    // The cast's own colour, moved to this pixel's lightness.
    l = luma(r, g, b);
    const double castL = luma(t.cast.r, t.cast.g, t.cast.b);
    r += (std::clamp(l + t.cast.r - castL, 0.0, 1.0) - r) * t.cast.a;
    g += (std::clamp(l + t.cast.g - castL, 0.0, 1.0) - g) * t.cast.a;
    b += (std::clamp(l + t.cast.b - castL, 0.0, 1.0) - b) * t.cast.a;
  }
  r = std::clamp(r, 0.0, 1.0);
  g = std::clamp(g, 0.0, 1.0);
  b = std::clamp(b, 0.0, 1.0);
}

// How far the edge reaches beyond the ink, in native glyph pixels (about 1.5 pixels on a 60-pixel thing).
constexpr int kEdgeReach = 3;

// The glyph's ink spread over a disc of kEdgeReach pixels, in a picture with `pad` pixels of room on each side:
// the opacity of the edge drawn under it. It does not depend on any tone, so each glyph's is made once.
const std::vector<std::uint8_t>& spreadInk(const std::string& utf8, int pad) {
  thread_local std::map<std::string, std::vector<std::uint8_t>> cache;
  auto found = cache.find(utf8);
  if (found != cache.end()) return found->second;
  cairo_surface_t* ink = inkGlyph(utf8);
  const int w0 = cairo_image_surface_get_width(ink), h0 = cairo_image_surface_get_height(ink);
  const int stride = cairo_image_surface_get_stride(ink);
  const unsigned char* data = cairo_image_surface_get_data(ink);
  const int w = w0 + 2 * pad, h = h0 + 2 * pad;
  // Rows first, then columns of a disc: for each row offset dy, the widest dx that stays inside it.
  std::vector<std::uint8_t> alpha(static_cast<size_t>(w) * h, 0), spread(alpha.size(), 0);
  for (int y = 0; y < h0; ++y)
    for (int x = 0; x < w0; ++x)
      alpha[static_cast<size_t>(y + pad) * w + x + pad] =
          static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24);
  for (int dy = -kEdgeReach; dy <= kEdgeReach; ++dy) {
    const int reach = static_cast<int>(std::sqrt(kEdgeReach * kEdgeReach - dy * dy));
    for (int y = std::max(0, -dy); y < std::min(h, h - dy); ++y) {
      const std::uint8_t* from = &alpha[static_cast<size_t>(y + dy) * w];
      std::uint8_t* to = &spread[static_cast<size_t>(y) * w];
      for (int x = 0; x < w; ++x) {
        std::uint8_t best = to[x];
        for (int dx = std::max(-reach, -x); dx <= std::min(reach, w - 1 - x); ++dx) best = std::max(best, from[x + dx]);
        to[x] = best;
      }
    }
  }
  return cache.emplace(utf8, std::move(spread)).first->second;
}

// The native glyph through a thing's own tone and its scene's style, with room around it for the edge.
cairo_surface_t* styledGlyph(const std::string& utf8, const EmojiTone& own, const EmojiStyle& style) {
  const EmojiTone& common = style.tone;
  auto describe = [](const EmojiTone& t) {
    char text[200];
    std::snprintf(text, sizeof text, "%g %g %g %g %g %g %g %g %g %g %g %g", t.hueTurn, t.saturation, t.contrast,
                  t.lightness, t.dye.r, t.dye.g, t.dye.b, t.dye.a, t.cast.r, t.cast.g, t.cast.b, t.cast.a);
    return std::string(text);
  };
  char edgeText[80];
  std::snprintf(edgeText, sizeof edgeText, "%g %g %g %g", style.edge.r, style.edge.g, style.edge.b, style.edge.a);
  const std::string key = utf8 + "|" + describe(own) + "|" + describe(common) + "|" + edgeText;
  thread_local std::map<std::string, SurfacePtr> cache;
  auto found = cache.find(key);
  if (found != cache.end()) return found->second.get();

  cairo_surface_t* native = inkGlyph(utf8);
  const int w0 = cairo_image_surface_get_width(native), h0 = cairo_image_surface_get_height(native);
  const int pad = kEdgeReach + 1, w = w0 + 2 * pad, h = h0 + 2 * pad;
  const std::vector<std::uint8_t>& spread = spreadInk(utf8, pad);
  cairo_surface_t* glyph = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  const int srcStride = cairo_image_surface_get_stride(native), stride = cairo_image_surface_get_stride(glyph);
  const unsigned char* src = cairo_image_surface_get_data(native);
  unsigned char* dst = cairo_image_surface_get_data(glyph);
  for (int y = 0; y < h; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(dst + y * stride);
    for (int x = 0; x < w; ++x) {
      const int sx = x - pad, sy = y - pad;
      const bool inside = sx >= 0 && sy >= 0 && sx < w0 && sy < h0;
      const std::uint32_t p = inside ? reinterpret_cast<const std::uint32_t*>(src + sy * srcStride)[sx] : 0;
      const std::uint8_t spreadHere = spread[static_cast<size_t>(y) * w + x];
      if (p == 0 && (spreadHere == 0 || style.edge.a == 0)) {
        out[x] = 0;
        continue;
      }
      const double a = (p >> 24) / 255.0;
      double r = 0, g = 0, b = 0;
      if (a > 0) {
        r = ((p >> 16) & 0xFF) / 255.0 / a;
        g = ((p >> 8) & 0xFF) / 255.0 / a;
        b = (p & 0xFF) / 255.0 / a;
        if (!neutral(own)) applyTone(own, r, g, b);
        if (!neutral(common)) applyTone(common, r, g, b);
      }
      // The edge, in the edge colour under the glyph.
      const double edge = spreadHere / 255.0 * style.edge.a;
      const double under = edge * (1 - a);
      const double outA = a + under;
      const double outR = r * a + style.edge.r * under, outG = g * a + style.edge.g * under,
                   outB = b * a + style.edge.b * under;
      auto byte = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
      out[x] = byte(outA) << 24 | byte(outR) << 16 | byte(outG) << 8 | byte(outB);
    }
  }
  cairo_surface_mark_dirty(glyph);
  return cache.emplace(key, SurfacePtr(glyph)).first->second.get();
}

}  // namespace

void drawEmoji(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, double degrees,
               double opacity) {
  cairo_surface_t* glyph = nativeGlyph(utf8);
  cairo_save(cr);
  placeGlyph(cr, glyph, cairo_image_surface_get_width(glyph), cairo_image_surface_get_height(glyph), cx, cy, size,
             degrees, false);
  cairo_paint_with_alpha(cr, opacity);
  cairo_restore(cr);
}

void drawEmoji(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, const EmojiLook& look,
               const EmojiStyle& style) {
  cairo_surface_t* native = inkGlyph(utf8);
  // A code point the font lacks would leave an invisible thing in a scene: a painter's mistake.
  if (cairo_image_surface_get_width(native) <= 1) throw std::runtime_error("the emoji font has no \"" + utf8 + "\"");
  cairo_surface_t* glyph = styledGlyph(utf8, look.tone, style);
  cairo_save(cr);
  placeGlyph(cr, glyph, cairo_image_surface_get_width(native), cairo_image_surface_get_height(native), cx, cy, size,
             look.degrees, look.mirrored);
  cairo_paint(cr);
  cairo_restore(cr);
}

namespace {

struct Lab {
  double l, a, b;
};

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Lab toLab(double r, double g, double b) {
  r = linear(r), g = linear(g), b = linear(b);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

double toneDifference(const std::string& utf8, const EmojiTone& tone) {
  // Every other pixel each way: the mean of a quarter of them is as good a figure, at a quarter of the cost.
  constexpr int kStep = 2;
  cairo_surface_t* glyph = inkGlyph(utf8);
  const int w = cairo_image_surface_get_width(glyph), h = cairo_image_surface_get_height(glyph);
  const int stride = cairo_image_surface_get_stride(glyph);
  const unsigned char* data = cairo_image_surface_get_data(glyph);
  double sum = 0;
  int count = 0;
  for (int y = 0; y < h; y += kStep) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; x += kStep) {
      const double a = (row[x] >> 24) / 255.0;
      if (a < 0.5) continue;
      double r = ((row[x] >> 16) & 0xFF) / 255.0 / a, g = ((row[x] >> 8) & 0xFF) / 255.0 / a,
             b = (row[x] & 0xFF) / 255.0 / a;
      const Lab before = toLab(r, g, b);
      applyTone(tone, r, g, b);
      const Lab after = toLab(r, g, b);
      sum += std::hypot(before.l - after.l, before.a - after.a, before.b - after.b);
      ++count;
    }
  }
  return count ? sum / count : 0;
}

double emojiAspect(const std::string& utf8) {
  cairo_surface_t* glyph = inkGlyph(utf8);
  return static_cast<double>(cairo_image_surface_get_height(glyph)) / cairo_image_surface_get_width(glyph);
}

void releaseFonts() {
  {
    std::lock_guard lock(faceLock);
    if (face) cairo_font_face_destroy(face);
    face = nullptr;
  }
  cairo_debug_reset_static_data();
  FcFini();
}

bool emojiAvailable(const std::string& utf8) {
  cairo_surface_t* glyph = nativeGlyph(utf8);
  return cairo_image_surface_get_width(glyph) > 8 && cairo_image_surface_get_height(glyph) > 8;
}

}  // namespace assetgen
