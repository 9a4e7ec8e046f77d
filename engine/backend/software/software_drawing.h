#pragma once
// Drawing in software, for a machine whose display offers no GPU renderer: a drawing role that keeps every
// picture as premultiplied pixels and draws the last finished frame into a frame buffer of its own, which the
// host then shows as it is (one picture a frame, copied once). Plain C++: it knows nothing of the window.
//
// Each quad is drawn as drawQuad() says: sampled bilinearly with edges clamped, as a GPU's linear filtering
// does, except that a picture shown one texel to a pixel is moved onto whole pixels (whole_pixels.h) and copied
// texel for texel. The engine tints whole quads, so a quad's tint is its first corner's colour.

#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/backend/kept_frame.h"
#include "engine/backend/software/frame_buffer.h"
#include "engine/backend/software/software_picture.h"
#include "engine/drawing_backend.h"

namespace engine {

// Where the game's frame lands in the frame buffer: a frame point (x, y), y up, is drawn at pixel
// (offsetX + x scale, offsetY + (frame height - y) scale), origin top-left. What falls outside is not drawn.
struct FrameView {
  int width = 0;  // the frame buffer, in pixels
  int height = 0;
  float scale = 1;
  float offsetX = 0;
  float offsetY = 0;
};

class SoftwareDrawing final : public KeptFrameDrawing {
 public:
  // Pictures and frames in the given byte order (the one the window takes as it is).
  explicit SoftwareDrawing(ChannelOrder order) { frame_.order = order; }

  TextureId createTexture(const Image& image) override;
  void destroyTexture(TextureId texture) override;

  // Draws the last finished frame over black, as `view` places it, into the frame buffer, which stays this
  // object's (valid until the next render). Runs of a texture no longer alive are left out.
  const FrameBuffer& render(const FrameView& view);

  // Pictures alive now, and ever made.
  std::size_t liveTextures() const { return pictures_.size(); }
  std::uint64_t texturesCreated() const { return created_; }
  // Runs of quads the last render() drew.
  std::size_t lastRuns() const { return lastRuns_; }

 private:
  std::unordered_map<TextureId, SoftwarePicture> pictures_;
  TextureId nextId_ = 1;
  std::uint64_t created_ = 0;
  FrameBuffer frame_;
  std::size_t lastRuns_ = 0;
};

}  // namespace engine
