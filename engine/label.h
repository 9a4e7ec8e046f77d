#pragma once
// A line of text in a named font and size, tinted with a colour. Its content size is the set text's size.

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Label : public Node {
 public:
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

 protected:
  void draw(RenderQueue& queue, const Affine& toWorld) const override;

 private:
  std::string text_;
  std::string font_;
  float size_;
  Color3B color_;
  TextureHandle texture_;
};

}  // namespace engine
