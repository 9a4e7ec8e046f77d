#pragma once
// Stands in for a backend's drawing role: passes every call on and records each frame's runs and vertices in
// order, and which textures are alive.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/drawing_backend.h"

namespace engine {

class DrawingRecorder final : public DrawingBackend {
 public:
  // `inner` must outlive the recorder.
  explicit DrawingRecorder(DrawingBackend& inner) : inner_(inner) {}

  TextureId createTexture(const Image& image) override;
  void destroyTexture(TextureId texture) override;
  void beginFrame(Size framePoints) override;
  void drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) override;
  void endFrame() override;

  // What the last finished frame drew, in order (run positions index lastFrameVertices()).
  const std::vector<QuadRun>& lastFrameCalls() const { return lastCalls_; }
  const std::vector<Vertex>& lastFrameVertices() const { return lastVertices_; }
  std::uint64_t framesDrawn() const { return frames_; }
  // Textures alive now, and ever created.
  std::size_t liveTextures() const { return live_.size(); }
  std::uint64_t texturesCreated() const { return created_; }

 private:
  DrawingBackend& inner_;
  std::vector<QuadRun> calls_, lastCalls_;
  std::vector<Vertex> vertices_, lastVertices_;
  std::uint64_t frames_ = 0;
  std::unordered_set<TextureId> live_;
  std::uint64_t created_ = 0;
};

}  // namespace engine
