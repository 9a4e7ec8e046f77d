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
  if (text == text_ && (texture_ || text.empty())) return;
  text_ = text;
  texture_ = text_.empty() ? nullptr : engine().textureCache().createText(text_, font_, size_);
  const Size measured = text_.empty() ? Size{} : engine().backend().measureText(text_, font_, size_);
  setContentSize(measured);
}

void Label::draw(RenderQueue& queue, const Affine& toWorld) const {
  if (!texture_) return;
  queue.addQuad(texture_->id, Blend::Normal, toWorld, contentSize(), {color_.r, color_.g, color_.b, opacity()});
}

}  // namespace engine
