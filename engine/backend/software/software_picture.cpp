#include "engine/backend/software/software_picture.h"

#include "engine/backend/software/pixel_math.h"

namespace engine {

SoftwarePicture SoftwarePicture::from(const Image& image, ChannelOrder order) {
  SoftwarePicture picture;
  const std::size_t count = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                            static_cast<std::size_t>(image.height > 0 ? image.height : 0);
  if (count == 0 || image.rgba.size() < count * 4) return picture;
  picture.width = image.width;
  picture.height = image.height;
  picture.pixels.resize(count);
  const int red = order == ChannelOrder::Rgba ? 0 : 16, blue = 16 - red;
  std::uint32_t allAlpha = 255;
  const std::uint8_t* in = image.rgba.data();
  for (std::size_t i = 0; i < count; ++i, in += 4) {
    const std::uint32_t a = in[3];
    allAlpha &= a;
    const std::uint32_t straight = static_cast<std::uint32_t>(in[0]) << red | static_cast<std::uint32_t>(in[1]) << 8 |
                                   static_cast<std::uint32_t>(in[2]) << blue | 255u << 24;
    // Scaling the alpha byte by itself as well gives round(255 a / 255) = a there.
    picture.pixels[i] = a == 255 ? straight : pixels::scale(straight, a);
  }
  picture.opaque = allAlpha == 255;
  return picture;
}

}  // namespace engine
