/*
 * Gathers quads into one flat vertex array, with runs that index into it, and replays the runs to
 * the backend in the order they were added. Nothing is sorted, so textures A, B, A make three
 * runs. Submitting leaves the queue filled until it is cleared.
 */
#include "engine/render_queue.h"

namespace engine {

void RenderQueue::clear() {
  vertices_.clear();
  runs_.clear();
}

void RenderQueue::addQuad(TextureId texture, Blend blend, const Vertex (&corners)[4]) {
  // The new run takes the vertex count as its start, so it must be pushed before the insert: after
  // two quads it begins at vertex 8.
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend)
    runs_.push_back({texture, blend, static_cast<std::uint32_t>(vertices_.size()), 0});
  vertices_.insert(vertices_.end(), corners, corners + 4);
  runs_.back().vertexCount += 4;
}

void RenderQueue::addQuad(TextureId texture, Blend blend, const Affine& toWorld, Size size, Rgba c, float u0, float v0,
                          float u1, float v1) {
  // Dropped before a run is opened, so an invisible quad does not split a batch.
  if (size.width <= 0 || size.height <= 0 || c.a == 0) return;
  // Corners go around the quad: bottom-left, bottom-right, top-right, top-left (v runs downwards in a picture).
  const Vec2 p0 = toWorld.apply({0, 0});
  const Vec2 p1 = toWorld.apply({size.width, 0});
  const Vec2 p2 = toWorld.apply({size.width, size.height});
  const Vec2 p3 = toWorld.apply({0, size.height});
  if (toWorld.determinant() == 0) return;  // a node at scale 0 covers nothing
  const Vertex corners[4] = {{p0.x, p0.y, u0, v1, c.r, c.g, c.b, c.a},
                             {p1.x, p1.y, u1, v1, c.r, c.g, c.b, c.a},
                             {p2.x, p2.y, u1, v0, c.r, c.g, c.b, c.a},
                             {p3.x, p3.y, u0, v0, c.r, c.g, c.b, c.a}};
  addQuad(texture, blend, corners);
}

void RenderQueue::submit(DrawingBackend& backend) const {
  for (const QuadRun& run : runs_)
    backend.drawQuads(run.texture, run.blend,
                      std::span<const Vertex>(vertices_.data() + run.firstVertex, run.vertexCount));
}

}  // namespace engine
