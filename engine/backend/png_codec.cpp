#include "engine/backend/png_codec.h"

#include <png.h>

namespace engine {

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // The simplified reader keeps errors and warnings in png.message instead of printing them.
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    error = png.message;
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    error = png.message;
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

std::vector<std::uint8_t> encodePng(const Image& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr)) {
    error = png.message;
    return {};
  }
  std::vector<std::uint8_t> file(size);
  if (!png_image_write_to_memory(&png, file.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
    error = png.message;
    return {};
  }
  file.resize(size);
  return file;
}

}  // namespace engine
