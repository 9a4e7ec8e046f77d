/*
 * Sizes the frame's pixel store and unpacks its words into RGBA bytes.
 */
#include "engine/backend/software/frame_buffer.h"

namespace engine {

void FrameBuffer::resize(int w, int h) {
  // A negative size becomes 0, since the cast to size_t below would make it enormous.
  width = w > 0 ? w : 0;
  height = h > 0 ? h : 0;
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

Image FrameBuffer::toImage() const {
  Image image{width, height, std::vector<std::uint8_t>(pixels.size() * 4)};
  // Red and blue sit at opposite ends: shifts 0 and 16 for Rgba, 16 and 0 for Bgra.
  const int red = order == ChannelOrder::Rgba ? 0 : 16, blue = 16 - red;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t p = pixels[i];
    image.rgba[i * 4] = static_cast<std::uint8_t>(p >> red);
    image.rgba[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
    image.rgba[i * 4 + 2] = static_cast<std::uint8_t>(p >> blue);
    image.rgba[i * 4 + 3] = 255;
  }
  return image;
}

}  // namespace engine
