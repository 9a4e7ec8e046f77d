/*
 * Copies each frame's runs and vertices on their way to the inner drawing role. beginFrame empties
 * the buffers being built, drawQuads appends to them and endFrame makes them the last frame, so
 * readers never see a half-built one.
 */
#include "engine/backend/drawing_recorder.h"

namespace engine {

TextureId DrawingRecorder::createTexture(const Image& image) {
  const TextureId id = inner_.createTexture(image);
  // An id of 0 means no texture was made, so it is not counted.
  if (id) {
    live_.insert(id);
    ++created_;
  }
  return id;
}

void DrawingRecorder::destroyTexture(TextureId texture) {
  live_.erase(texture);
  inner_.destroyTexture(texture);
}

void DrawingRecorder::beginFrame(Size framePoints) {
  // After endFrame's swap these hold an older frame.
  calls_.clear();
  vertices_.clear();
  inner_.beginFrame(framePoints);
}

void DrawingRecorder::drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) {
  calls_.push_back(
      {texture, blend, static_cast<std::uint32_t>(vertices_.size()), static_cast<std::uint32_t>(vertices.size())});
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  inner_.drawQuads(texture, blend, vertices);
}

void DrawingRecorder::endFrame() {
  // Swapping keeps both buffers' memory, so a steady frame records without allocating.
  lastCalls_.swap(calls_);
  lastVertices_.swap(vertices_);
  ++frames_;
  inner_.endFrame();
}

}  // namespace engine
