#pragma once
// The printable ASCII characters (32 to 126) of one font at one size, drawn once into one texture. A label of
// such text is a row of quads cut from it: changing the text makes no picture and no texture, and every label
// of that font and size drawn one after another shares one draw call.
//
// Each character is the backend's renderText of it alone (white on transparency) and moves the pen by the width
// measureText gives it alone; the line is as high as the highest character measures. The texture cache makes
// one atlas per font and size, on first use, and keeps it.

#include <array>
#include <string>
#include <string_view>

#include "engine/backend.h"

namespace engine {

class GlyphAtlas {
 public:
  static constexpr char kFirst = 32;
  static constexpr char kLast = 126;

  struct Glyph {
    float advance = 0;  // how far the next character starts, in points
    float width = 0;    // the character's picture in points; 0 when it draws nothing (a space)
    float height = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // where the picture lies in the texture (v down)
  };

  // Draws every character and uploads the atlas.
  GlyphAtlas(const Backend& backend, std::string font, float size);
  // Gives the texture back.
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // True when every character of `text` is in the atlas.
  static bool covers(std::string_view text);

  const std::string& font() const { return font_; }
  float size() const { return size_; }
  // A character the atlas covers.
  const Glyph& glyph(char c) const { return glyphs_[static_cast<unsigned char>(c) - kFirst]; }
  float lineHeight() const { return lineHeight_; }
  // 0 when the backend drew none of the characters; the glyphs keep their advances then.
  TextureId texture() const { return texture_; }
  // The texture's size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws and uploads everything again, after the drawing device lost its textures; the old one is given back.
  void rebuild();

 private:
  void build();

  Backend backend_;
  std::string font_;
  float size_;
  std::array<Glyph, kLast - kFirst + 1> glyphs_{};
  float lineHeight_ = 0;
  int width_ = 0;
  int height_ = 0;
  TextureId texture_ = 0;
};

}  // namespace engine
