#include "bench/recording_backend.h"

namespace bench {

std::optional<engine::Image> RecordingBackend::decodeImage(const std::string& path, std::string& error) {
  decoded_.push_back(path);
  return ForwardingBackend::decodeImage(path, error);
}

engine::TextureId RecordingBackend::createTexture(const engine::Image& image) {
  const engine::TextureId id = ForwardingBackend::createTexture(image);
  if (id && keepPixels_) images_[id] = image;
  return id;
}

void RecordingBackend::destroyTexture(engine::TextureId texture) {
  images_.erase(texture);
  ForwardingBackend::destroyTexture(texture);
}

}  // namespace bench
