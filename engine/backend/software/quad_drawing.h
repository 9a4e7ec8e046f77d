#pragma once
// One quad drawn into a frame buffer: the pixels whose centres it covers, each the picture sampled there
// (bilinear, edges clamped, as a GPU's linear filtering samples) or a plain colour, tinted, then blended normally
// or added. A quad that shows its picture one texel to a pixel, upright and on whole pixels, copies the texels
// themselves: a picture drawn at its own size lands exactly.

#include <cstdint>

#include "engine/backend/software/frame_buffer.h"
#include "engine/backend/software/software_picture.h"
#include "engine/drawing_backend.h"

namespace engine {

// A corner in the frame buffer's pixels (origin top-left, y down) with its texture coordinates (0 to 1).
struct PixelCorner {
  float x, y, u, v;
};

struct QuadPaint {
  const SoftwarePicture* picture = nullptr;  // null: the tint alone, as a plain colour
  // Straight colour in the frame's channel order, alpha last, multiplying the picture; one for the whole quad.
  std::uint8_t tint[4] = {255, 255, 255, 255};
  Blend blend = Blend::Normal;
};

// Corners in order around the quad (either way round), a parallelogram: the picture is mapped through the
// affine transform that takes three of its corners to theirs. Pixels outside the frame buffer are left alone.
void drawQuad(FrameBuffer& frame, const PixelCorner (&corners)[4], const QuadPaint& paint);

}  // namespace engine
