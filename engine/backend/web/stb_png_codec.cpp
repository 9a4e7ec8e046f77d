// The browser build's PNG codec: stb_image and stb_image_write in place of libpng (which Emscripten's cache here
// does not offer); stb_image decodes the game's pictures to the same pixels.

#include "engine/backend/png_codec.h"

#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {

// Decodes from memory to RGBA, four bytes a pixel even when the PNG has fewer channels. On failure
// it returns nullopt with `error` set.
std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
  int width = 0, height = 0, channels = 0;
  // The deleter frees stb's buffer on every return path, so the pixels must be copied into the
  // Image before this goes out of scope.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
      stbi_image_free);
  if (!pixels || width <= 0 || height <= 0) {
    const char* why = stbi_failure_reason();
    error = why ? std::string("cannot be decoded (") + why + ")" : "cannot be decoded";
    return std::nullopt;
  }
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
  return image;
}

// Returns the PNG as bytes in memory; an empty vector means failure, with the reason in `error`.
std::vector<std::uint8_t> encodePng(const Image& image, std::string& error) {
  std::vector<std::uint8_t> file;
  // stb_image_write passes its output to this callback, with `out` being the &file given below.
  // The lambda captures nothing, so it converts to the plain function pointer stb expects.
  const auto append = [](void* out, void* data, int size) {
    auto* bytes = static_cast<std::uint8_t*>(data);
    static_cast<std::vector<std::uint8_t>*>(out)->insert(static_cast<std::vector<std::uint8_t>*>(out)->end(), bytes,
                                                         bytes + size);
  };
  // The size test runs first, so stb never sees an empty picture. The last argument is the row
  // stride: rows are packed, width * 4 bytes each, and `rgba` must hold height of them.
  if (image.width <= 0 || image.height <= 0 ||
      !stbi_write_png_to_func(append, &file, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = "the picture cannot be encoded";
    return {};
  }
  return file;
}

}  // namespace engine
