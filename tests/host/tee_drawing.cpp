/*
 * Passes each drawing call on to the first role and, if there is one, to the second, translating
 * texture ids through twins_. createTexture fills that map and destroyTexture removes from it.
 * Drawing and picture lookups depend on it, so textures must be made through the tee.
 */
#include "host/tee_drawing.h"

namespace host_testing {

engine::TextureId TeeDrawing::createTexture(const engine::Image& image) {
  const engine::TextureId id = first_.createTexture(image);
  // On a 0 nothing is recorded and the second role is not asked.
  if (id == 0) return 0;
  twins_[id] = {second_ ? second_->createTexture(image) : 0, image};
  return id;
}

void TeeDrawing::destroyTexture(engine::TextureId texture) {
  const auto found = twins_.find(texture);
  if (found == twins_.end()) return;
  if (second_) second_->destroyTexture(found->second.second);
  twins_.erase(found);
  first_.destroyTexture(texture);
}

void TeeDrawing::beginFrame(engine::Size framePoints) {
  first_.beginFrame(framePoints);
  if (second_) second_->beginFrame(framePoints);
}

void TeeDrawing::drawQuads(engine::TextureId texture, engine::Blend blend, std::span<const engine::Vertex> vertices) {
  first_.drawQuads(texture, blend, vertices);
  if (!second_) return;
  // A texture the tee does not know stays one the second role does not know either (it draws nothing).
  const auto found = twins_.find(texture);
  const engine::TextureId twin = texture == 0 ? 0 : found != twins_.end() ? found->second.second : ~texture;
  second_->drawQuads(twin, blend, vertices);
}

void TeeDrawing::endFrame() {
  first_.endFrame();
  if (second_) second_->endFrame();
}

const engine::Image* TeeDrawing::picture(engine::TextureId texture) const {
  const auto found = twins_.find(texture);
  // The pointer survives later insertions, but not destroyTexture for this id.
  return found == twins_.end() ? nullptr : &found->second.image;
}

}  // namespace host_testing
