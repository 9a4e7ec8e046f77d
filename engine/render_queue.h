#pragma once
// The quads of one frame in drawing order, grouped into runs of one texture and blend mode, so that the backend
// gets one draw call per run. The queue keeps its memory from frame to frame.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/drawing_backend.h"
#include "engine/geometry.h"

namespace engine {

struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

class RenderQueue {
 public:
  void clear();
  // A rectangle of `size` in a node's space, transformed to the window; uv from (u0, v0) to (u1, v1).
  void addQuad(TextureId texture, Blend blend, const Affine& toWorld, Size size, Rgba color, float u0 = 0, float v0 = 0,
               float u1 = 1, float v1 = 1);
  // A quad given by its four window corners.
  void addQuad(TextureId texture, Blend blend, const Vertex (&corners)[4]);

  std::span<const QuadRun> runs() const { return runs_; }
  std::span<const Vertex> vertices() const { return vertices_; }
  std::size_t quadCount() const { return vertices_.size() / 4; }

  void submit(DrawingBackend& backend) const;

 private:
  std::vector<Vertex> vertices_;
  std::vector<QuadRun> runs_;
};

}  // namespace engine
