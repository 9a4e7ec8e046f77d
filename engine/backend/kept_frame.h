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

class KeptFrames {
 public:
  void begin(Size framePoints) {
    building_.size = framePoints;
    building_.runs.clear();
  }
  void add(TextureId texture, Blend blend, std::span<const Vertex> vertices) {
    building_.runs.push_back({texture, blend, vertices});
  }
  // The frame being built becomes the finished one; both keep their memory.
  void end() { std::swap(building_, finished_); }

  Size size() const { return finished_.size; }
  std::span<const KeptRun> runs() const { return finished_.runs; }

 private:
  struct Frame {
    Size size;
    std::vector<KeptRun> runs;
  };
  Frame building_, finished_;
};

}  // namespace engine
