#pragma once
// The last frame the engine finished, for a drawing role that draws when its host presents rather than as the
// engine submits: the host may step the game several times between two display frames and show only the last.
// Runs are kept as the engine gave them; their vertices stay the engine's (see DrawingBackend::drawQuads).

#include <span>
#include <utility>
#include <vector>

#include "engine/drawing_backend.h"

namespace engine {

struct KeptRun {
  TextureId texture;
  Blend blend;
  std::span<const Vertex> vertices;  // 4 a quad
};

// The frame-keeping part of such a drawing role: the role derives from it, makes and destroys its textures, and
// draws keptRuns() when its host presents.
class KeptFrameDrawing : public DrawingBackend {
 public:
  void beginFrame(Size framePoints) final {
    building_.size = framePoints;
    building_.runs.clear();
  }
  void drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) final {
    building_.runs.push_back({texture, blend, vertices});
  }
  // The frame being built becomes the finished one; both keep their memory.
  void endFrame() final { std::swap(building_, finished_); }

  // The size of the last finished frame, in points.
  Size framePoints() const { return finished_.size; }

 protected:
  std::span<const KeptRun> keptRuns() const { return finished_.runs; }

 private:
  struct Frame {
    Size size;
    std::vector<KeptRun> runs;
  };
  Frame building_, finished_;
};

}  // namespace engine
