/*
 * Converts a straight RGBA image, row by row, into premultiplied words, and finds out whether it
 * is opaque throughout.
 */
#include "engine/backend/software/software_picture.h"

#include "engine/backend/software/pixel_rows.h"

namespace engine {

SoftwarePicture SoftwarePicture::from(const Image& image, ChannelOrder order) {
  SoftwarePicture picture;
  // A negative side counts as 0, so it gives the empty picture instead of a huge count.
  const std::size_t count = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                            static_cast<std::size_t>(image.height > 0 ? image.height : 0);
  if (count == 0 || image.rgba.size() < count * 4) return picture;
  picture.width = image.width;
  picture.height = image.height;
  picture.pixels.resize(count);
  // One alpha below 255 clears a bit for good: 255 & 254 is 254, so not opaque.
  std::uint32_t alphas = 255;
  for (int y = 0; y < image.height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
    alphas &= pixels::premultiplyRow(picture.pixels.data() + row, image.rgba.data() + row * 4, image.width,
                                     order == ChannelOrder::Bgra);
  }
  picture.opaque = alphas == 255;
  return picture;
}

}  // namespace engine
