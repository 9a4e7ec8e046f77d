/*
 * Shows a cached texture as one quad. The size is taken from the picture at construction, but the
 * backend's id is asked for at each draw, since a device reset can change it.
 */
#include "engine/sprite.h"

#include "engine/engine.h"
#include "engine/render_queue.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::create(Engine& engine, const std::string& fileName) {
  // A failed load gives a null texture, and the sprite is still made.
  return std::make_unique<Sprite>(engine, engine.textureCache().load(fileName), fileName);
}

Sprite::Sprite(Engine& engine, TextureHandle texture, std::string fileName)
    : Node(engine), texture_(std::move(texture)), fileName_(std::move(fileName)) {
  if (texture_) setContentSize({static_cast<float>(texture_->width), static_cast<float>(texture_->height)});
}

void Sprite::draw(RenderQueue& queue, const Affine& toWorld) const {
  if (!texture_) return;
  // 0 for a picture whose pixels could not be decoded: it keeps its size and draws nothing.
  const TextureId id = engine().textureCache().idForDrawing(*texture_);
  if (!id) return;
  // The content size sets the rectangle, so changing it stretches the picture; the uv selects a
  // packed picture's part of its page.
  queue.addQuad(id, Blend::Normal, toWorld, contentSize(), {color_.r, color_.g, color_.b, opacity()}, texture_->u0,
                texture_->v0, texture_->u1, texture_->v1);
}

}  // namespace engine
