/*
 * Sets text either as quads from a shared glyph atlas or as one texture of its own, and draws
 * whichever is present. Changing the text clears both forms before filling one, so drawing can
 * tell them apart by the texture handle alone.
 */
#include "engine/label.h"

#include "engine/engine.h"
#include "engine/render_queue.h"

namespace engine {

std::unique_ptr<Label> Label::create(Engine& engine, const std::string& text, const std::string& font, float size) {
  auto label = std::make_unique<Label>(engine, font, size);
  label->setString(text);
  return label;
}

Label::Label(Engine& engine, std::string font, float size) : Node(engine), font_(std::move(font)), size_(size) {}

void Label::setString(const std::string& text) {
  if (text == text_) return;  // a label starts empty, so equal text is text already set
  text_ = text;
  texture_ = nullptr;
  glyphs_.clear();
  if (text_.empty()) {
    setContentSize({});
  } else if (GlyphAtlas::covers(text_)) {
    setFromAtlas();
  } else {
    texture_ = engine().textureCache().createText(text_, font_, size_);
    setContentSize(engine().backend().text.measureText(text_, font_, size_));
  }
}

void Label::setFromAtlas() {
  // Looked up once and kept, as the label's font and size stay fixed.
  if (!atlas_) atlas_ = &engine().textureCache().glyphAtlas(font_, size_);
  glyphs_.reserve(text_.size());
  const float line = atlas_->lineHeight();
  float pen = 0;
  for (char c : text_) {
    const GlyphAtlas::Glyph& g = atlas_->glyph(c);
    // Pictures hang from the top of the line, as they do in a whole line drawn at once.
    if (g.width > 0 && g.height > 0) glyphs_.push_back({pen, line - g.height, &g});
    // Every character moves the pen, even a space that adds no quad.
    pen += g.advance;
  }
  setContentSize({pen, line});
}

void Label::draw(RenderQueue& queue, const Affine& toWorld) const {
  const Rgba tint{color_.r, color_.g, color_.b, opacity()};
  if (texture_) {
    queue.addQuad(texture_->id, Blend::Normal, toWorld, contentSize(), tint);
    return;
  }
  // The empty test comes first: without placed glyphs the atlas pointer may still be null.
  if (glyphs_.empty() || atlas_->texture() == 0) return;
  for (const PlacedGlyph& p : glyphs_) {
    const GlyphAtlas::Glyph& g = *p.glyph;
    // The offset is applied before toWorld, so it scales and turns with the label.
    queue.addQuad(atlas_->texture(), Blend::Normal, toWorld * Affine{1, 0, 0, 1, p.x, p.y}, {g.width, g.height}, tint,
                  g.u0, g.v0, g.u1, g.v1);
  }
}

}  // namespace engine
