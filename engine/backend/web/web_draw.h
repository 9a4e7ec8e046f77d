#pragma once
// Drawing through WebGL. As on the desktop the director's frames are kept, not drawn at once: the page may
// advance the game several fixed steps between two animation frames, and present() then draws the last of them
// once, scaled and letterboxed to the canvas. Textures and the GL program live in web_backend.js, keyed by id.

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/backend/letterbox.h"
#include "engine/drawing_backend.h"

namespace engine {

class WebDraw final : public DrawingBackend {
 public:
  TextureId createTexture(const Image& image) override;
  void destroyTexture(TextureId texture) override;
  void beginFrame(Size framePoints) override;
  void drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) override;
  void endFrame() override;

  // Draws the last finished frame into a canvas of `pixelWidth` x `pixelHeight`; nothing before the first frame
  // or while the context is lost.
  void present(int pixelWidth, int pixelHeight);
  // The WebGL context was lost: every texture is gone. Ids stay valid (destroyTexture accepts them) but draw
  // nothing until the engine re-creates them.
  void dropLostTextures();
  // Where the last finished frame sits in a canvas of that many pixels.
  Letterbox letterbox(int pixelWidth, int pixelHeight) const;

  std::size_t liveTextures() const { return live_.size(); }
  std::size_t lastDrawCalls() const { return drawCalls_; }

 private:
  // The layout web_backend.js reads: four 32-bit words a run.
  struct Run {
    std::uint32_t texture;
    std::uint32_t blend;
    std::uint32_t firstVertex;
    std::uint32_t vertexCount;
  };
  struct Frame {
    Size size;
    std::vector<Run> runs;
    std::vector<Vertex> vertices;
  };

  std::unordered_set<TextureId> live_;
  TextureId nextId_ = 1;
  Frame building_, finished_;
  std::size_t drawCalls_ = 0;
};

}  // namespace engine
