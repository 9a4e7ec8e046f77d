#pragma once
// The pixels the software drawing draws a frame into, and the order of a pixel's bytes in memory, which its
// pictures share so that drawing never reorders channels.

#include <cstdint>
#include <vector>

#include "engine/image.h"

namespace engine {

// Red, green, blue, alpha as bytes in memory, or blue, green, red, alpha: whichever the window shows without a
// conversion. Alpha is the fourth byte in both.
enum class ChannelOrder : std::uint8_t { Rgba, Bgra };

struct FrameBuffer {
  int width = 0;
  int height = 0;
  ChannelOrder order = ChannelOrder::Rgba;
  // width * height words, rows from the top. The fourth byte means nothing once drawn into: the window is opaque.
  std::vector<std::uint32_t> pixels;

  // Sets the size, keeping the memory of a larger one; the pixels are left as they were.
  void resize(int w, int h);
  std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }
  // The frame as straight RGBA, opaque.
  Image toImage() const;
};

}  // namespace engine
