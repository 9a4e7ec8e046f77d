#pragma once
// A backend's drawing role: textures made from pictures, and frames made of runs of textured quads drawn in the
// order they are submitted. Every call comes from the game thread.

#include <cstdint>
#include <span>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

// A backend's handle to an uploaded texture. 0 is "no texture": such quads are drawn in plain colour.
using TextureId = std::uint32_t;

enum class Blend : std::uint8_t { Normal, Additive };

// One corner of a quad, in window points (origin bottom-left), with texture coordinates (0..1, v down)
// and a colour that multiplies the texture (straight alpha).
struct Vertex {
  float x, y;
  float u, v;
  std::uint8_t r, g, b, a;
};

// Consecutive quads of one texture and blend mode: vertexCount vertices (4 a quad) from firstVertex on, in
// the vertex list of the frame they belong to. The render queue builds them, a backend draws each as one call.
struct QuadRun {
  TextureId texture;
  Blend blend;
  std::uint32_t firstVertex;
  std::uint32_t vertexCount;
};

class DrawingBackend {
 public:
  virtual ~DrawingBackend() = default;

  // Uploads pixels; returns 0 when the picture cannot be made into a texture.
  virtual TextureId createTexture(const Image& image) = 0;
  // Frees a texture; an id it does not know (0 included) is ignored.
  virtual void destroyTexture(TextureId texture) = 0;
  // Starts a frame of the given size in points; runs of quads follow, then endFrame.
  virtual void beginFrame(Size framePoints) = 0;
  // Draws quads (4 vertices each, corners in order around the quad) of one texture with one blend mode. The
  // engine keeps `vertices` as they are until it draws its next frame (or goes), so a backend that draws when its
  // host presents may keep the span rather than copy it.
  virtual void drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) = 0;
  // The frame is complete; the backend shows it (now, or when its host presents).
  virtual void endFrame() = 0;
};

}  // namespace engine
