#pragma once
// A picture as the software drawing keeps it: premultiplied by its alpha, in the frame's channel order, one word
// a pixel, so that sampling and blending it is arithmetic on whole words.

#include <cstdint>
#include <vector>

#include "engine/backend/software/frame_buffer.h"
#include "engine/image.h"

namespace engine {

struct SoftwarePicture {
  int width = 0;
  int height = 0;
  bool opaque = false;                // every alpha 255: drawn untinted, it replaces what is below
  std::vector<std::uint32_t> pixels;  // width * height, rows from the top

  // The picture of a straight RGBA image; empty (width 0) when the image has no pixels or fewer bytes than its size.
  static SoftwarePicture from(const Image& image, ChannelOrder order);
};

}  // namespace engine
