#pragma once
// A drawing role that hands everything to another, or to two: the engine draws each frame once, and each of them
// draws it. Ids are the first one's; the second's are looked up. It keeps the pixels of every texture it makes, so
// that a test can tell what a quad of a frame should show.

#include <unordered_map>

#include "engine/drawing_backend.h"

namespace host_testing {

class TeeDrawing final : public engine::DrawingBackend {
 public:
  // Both must outlive the tee; the second may be null.
  TeeDrawing(engine::DrawingBackend& first, engine::DrawingBackend* second) : first_(first), second_(second) {}

  engine::TextureId createTexture(const engine::Image& image) override;
  void destroyTexture(engine::TextureId texture) override;
  void beginFrame(engine::Size framePoints) override;
  void drawQuads(engine::TextureId texture, engine::Blend blend, std::span<const engine::Vertex> vertices) override;
  void endFrame() override;

  // The picture a live texture (a first-role id) was made from; null for one it does not know.
  const engine::Image* picture(engine::TextureId texture) const;

 private:
  struct Twin {
    engine::TextureId second;
    engine::Image image;
  };
  engine::DrawingBackend& first_;
  engine::DrawingBackend* second_;
  std::unordered_map<engine::TextureId, Twin> twins_;
};

}  // namespace host_testing
