/*
 * Forwards decodes and texture calls to the inner backend, noting decoded paths under a lock and
 * copying pixels by texture id.
 */
#include "bench/picture_keeper.h"

namespace bench {

std::optional<engine::Image> PictureKeeper::decodeImage(const std::string& path, std::string& error) {
  if (recordDecoded_) {
    const std::lock_guard lock(decodedMutex_);
    decoded_.push_back(path);
  }
  return inner_.platform.decodeImage(path, error);
}

engine::TextureId PictureKeeper::createTexture(const engine::Image& image) {
  const engine::TextureId id = inner_.drawing.createTexture(image);
  if (id && keepPixels_) images_[id] = image;
  return id;
}

void PictureKeeper::destroyTexture(engine::TextureId texture) {
  // Erased even with keeping off, so stored pixels never outlive their texture.
  images_.erase(texture);
  inner_.drawing.destroyTexture(texture);
}

}  // namespace bench
