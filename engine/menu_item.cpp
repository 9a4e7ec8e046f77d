/*
 * Draws a button from up to two sprites and calls its callback when activated. shownSprite makes
 * the choice between them, and drawing, imageName and pictureToDraw all go through it, so they
 * agree. Size and hit area follow the normal picture alone, so holding the button does not change
 * where it can be touched.
 */
#include "engine/menu_item.h"

#include "engine/engine.h"
#include "engine/render_queue.h"
#include "engine/sprite.h"

namespace engine {

std::unique_ptr<MenuItem> MenuItem::create(Engine& engine, const std::string& normalFile,
                                           const std::string& selectedFile, Callback onPress) {
  return std::make_unique<MenuItem>(engine, Sprite::create(engine, normalFile), Sprite::create(engine, selectedFile),
                                    std::move(onPress));
}

MenuItem::MenuItem(Engine& engine, std::unique_ptr<Sprite> normal, std::unique_ptr<Sprite> selected, Callback onPress)
    : Node(engine), selected_(std::move(selected)), onPress_(std::move(onPress)) {
  setNormalImage(std::move(normal));
}

MenuItem::~MenuItem() = default;

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  // An item disabled while held goes back to its normal picture.
  if (!enabled) selected_state_ = false;
}

void MenuItem::setNormalImage(std::unique_ptr<Sprite> normal) {
  normal_ = std::move(normal);
  setContentSize(normal_ ? normal_->contentSize() : Size{});
}

const Sprite* MenuItem::shownSprite() const {
  // A selected sprite without a texture counts as absent, so the normal picture stays on show.
  return selected_state_ && selected_ && selected_->texture() ? selected_.get() : normal_.get();
}

const std::string& MenuItem::imageName() const {
  static const std::string none;
  const Sprite* shown = shownSprite();
  return shown ? shown->fileName() : none;
}

void MenuItem::activate() {
  if (enabled_ && onPress_) onPress_(*this);
}

bool MenuItem::containsWorldPoint(Vec2 windowPoint) const {
  const Affine toWorld = nodeToWorldTransform();
  // A scale of 0 flattens the item to no area, and its transform has no inverse.
  if (toWorld.determinant() == 0) return false;
  const Vec2 local = toWorld.inverted().apply(windowPoint);
  const Size size = contentSize();
  return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

const Texture* MenuItem::pictureToDraw() const {
  const Sprite* shown = shownSprite();
  return shown ? shown->texture().get() : nullptr;
}

void MenuItem::draw(RenderQueue& queue, const Affine& toWorld) const {
  const Sprite* shown = shownSprite();
  if (!shown || !shown->texture()) return;
  // The picture fills the item, whose size is the normal picture's; a selected picture of another size is
  // centred on it.
  const Size size = shown->contentSize();
  const Size own = contentSize();
  // Applied before toWorld, so it turns and scales with the item. A 120 x 48 picture on a 100 x 40
  // item shifts by (-10, -4).
  Affine offset;
  offset.tx = (own.width - size.width) * 0.5f;
  offset.ty = (own.height - size.height) * 0.5f;
  const Texture& texture = *shown->texture();
  const TextureId id = engine().textureCache().idForDrawing(texture);
  if (!id) return;  // its pixels could not be decoded
  queue.addQuad(id, Blend::Normal, toWorld * offset, size, {255, 255, 255, opacity()}, texture.u0, texture.v0,
                texture.u1, texture.v1);
}

}  // namespace engine
