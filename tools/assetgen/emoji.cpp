/*
 * Turns emoji text into pictures by way of a per-thread cache of native-size glyphs. The drawing
 * calls fetch a glyph from nativeGlyph, let placeGlyph set the transform and the source, and then
 * paint it or use it as a mask. The font face behind the glyphs is loaded on first use and shared
 * by all threads under a lock.
 */
#include "tools/assetgen/emoji.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr double kNativePixels = 109;

std::mutex faceLock;
cairo_font_face_t* face = nullptr;

cairo_font_face_t* emojiFace() {
  // The lock covers the loading too, so two threads can't both create the face. If the match
  // fails, face stays null and the next call tries again. Callers use the pointer after the lock
  // is gone, so releaseFonts must wait until no thread is drawing.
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

// The glyph at its native size, cropped to its ink. Each thread keeps its own, so no picture is shared.
cairo_surface_t* nativeGlyph(const std::string& utf8) {
  thread_local std::map<std::string, SurfacePtr> cache;
  auto found = cache.find(utf8);
  if (found != cache.end()) return found->second.get();

  // The ink's size must be known before the real surface can be made, so a 1 by 1 surface serves
  // for measuring.
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* pc = cairo_create(probe);
  cairo_set_font_face(pc, emojiFace());
  cairo_set_font_size(pc, kNativePixels);
  cairo_text_extents_t ext;
  cairo_text_extents(pc, utf8.c_str(), &ext);
  cairo_destroy(pc);
  cairo_surface_destroy(probe);

  // An empty glyph still gets a 1 by 1 surface, which keeps placeGlyph from dividing by zero.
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

// Places the native glyph so that its longer side is `size`, centred on (cx, cy), turned by degrees.
void placeGlyph(cairo_t* cr, cairo_surface_t* glyph, double cx, double cy, double size, double degrees) {
  const double w = cairo_image_surface_get_width(glyph);
  const double h = cairo_image_surface_get_height(glyph);
  // A glyph of 136 by 128 asked for at size 68 gets scale 0.5 and comes out 68 by 64.
  const double scale = size / std::max(w, h);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * std::numbers::pi / 180);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, glyph, -w / 2, -h / 2);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
}

}  // namespace

void drawEmoji(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, double degrees,
               double opacity) {
  cairo_surface_t* glyph = nativeGlyph(utf8);
  cairo_save(cr);
  placeGlyph(cr, glyph, cx, cy, size, degrees);
  cairo_paint_with_alpha(cr, opacity);
  cairo_restore(cr);
}

void drawEmojiSilhouette(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, double r, double g,
                         double b, double a) {
  cairo_surface_t* glyph = nativeGlyph(utf8);
  cairo_save(cr);
  placeGlyph(cr, glyph, cx, cy, size, 0);
  cairo_pattern_t* shape = cairo_get_source(cr);
  // Setting the colour below makes cr drop its glyph pattern; this extra reference keeps it alive
  // for the mask.
  cairo_pattern_reference(shape);
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_mask(cr, shape);
  cairo_pattern_destroy(shape);
  cairo_restore(cr);
}

void releaseFonts() {
  {
    // Our face goes first, then cairo's caches, and fontconfig last, because cairo's fonts hold
    // fontconfig patterns.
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
