#pragma once
// A line of text in a named font and size, tinted with a colour. Its content size is the set text's size.
//
// Text of printable ASCII alone is set from the font's glyph atlas (see GlyphAtlas): one quad a character, the
// pen moved by each character's advance, the box as wide as the advances and as high as the atlas's line.
// Setting new text then makes nothing new, and allocates nothing once the label has held text as long. Any
// other text is drawn into a texture of its own, measured by the backend as a whole.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/glyph_atlas.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Label : public Node {
 public:
  // One character's quad in the label's space: from (x, y) up and right by the glyph's size.
  struct PlacedGlyph {
    float x = 0;
    float y = 0;
    const GlyphAtlas::Glyph* glyph = nullptr;
  };

  static std::unique_ptr<Label> create(Engine& engine, const std::string& text, const std::string& font, float size);

  Label(Engine& engine, std::string font, float size);
  std::string_view typeName() const override { return "Label"; }

  const std::string& text() const { return text_; }
  // Changes the text; the label is set again only when the text differs.
  void setString(const std::string& text);
  const std::string& fontName() const { return font_; }
  float fontSize() const { return size_; }
  void setColor(Color3B c) { color_ = c; }
  Color3B color() const { return color_; }

  // The atlas the text is set from; none for no text, or text with a texture of its own.
  const GlyphAtlas* atlas() const { return texture_ || text_.empty() ? nullptr : atlas_; }
  // The characters that draw something, in order; empty unless the text is set from the atlas.
  std::span<const PlacedGlyph> glyphs() const { return glyphs_; }
  // The text's own texture, for text the atlas does not cover.
  const TextureHandle& texture() const { return texture_; }

 protected:
  void draw(RenderQueue& queue, const Affine& toWorld) const override;

 private:
  void setFromAtlas();

  std::string text_;
  std::string font_;
  float size_;
  Color3B color_;
  TextureHandle texture_;
  GlyphAtlas* atlas_ = nullptr;      // owned by the texture cache, which outlives every node; found once
  std::vector<PlacedGlyph> glyphs_;  // keeps its room, so a text no longer than one before needs none
};

}  // namespace engine
