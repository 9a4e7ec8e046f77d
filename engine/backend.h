#pragma once
// The narrow interface between the engine and the outside world: drawing, pictures, text, sound and links.
// A program picks its backend by the target it links (the SDL one or the headless one); the engine core
// only ever talks to this class. Every call comes from the game thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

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

class Backend {
 public:
  virtual ~Backend() = default;

  // Decodes a picture file; nothing when it is missing or unreadable, with the reason in `error`.
  virtual std::optional<Image> decodeImage(const std::string& path, std::string& error) = 0;
  // Uploads pixels; returns 0 when the picture cannot be made into a texture.
  virtual TextureId createTexture(const Image& image) = 0;
  virtual void destroyTexture(TextureId texture) = 0;

  // The size in points of `text` set in `font` at `size` points.
  virtual Size measureText(const std::string& text, const std::string& font, float size) = 0;
  // White glyphs on transparency (the label tints them); an empty image when nothing can be drawn.
  virtual Image renderText(const std::string& text, const std::string& font, float size) = 0;

  // A frame: begin with the frame's size in points, a sequence of quad runs, then end (present).
  virtual void beginFrame(Size framePoints) = 0;
  // Draws quads (4 vertices each, corners in order around the quad) of one texture with one blend mode.
  virtual void drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) = 0;
  virtual void endFrame() = 0;

  // Sound. Paths are full file paths; sounds are loaded once and kept.
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic(bool releaseData) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void playEffect(const std::string& path) = 0;
  virtual void stopAllEffects() = 0;
  virtual void resumeAllEffects() = 0;

  // Hands a link to the host; the backend decides what, if anything, to open.
  virtual void openLink(const std::string& text) = 0;
};

}  // namespace engine
