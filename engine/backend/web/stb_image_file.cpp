// The browser build's picture decoder: stb_image, which decodes the game's PNGs to the same pixels as SDL_image.

#include "engine/backend/image_file.h"

#include <cstdio>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include <vector>

namespace engine {

// Reads the whole file into memory before decoding, because STBI_NO_STDIO leaves stb_image without
// its own file functions. Each nullopt return sets `error` first.
std::optional<Image> loadImageFile(const std::string& path, std::string& error) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) {
    error = "cannot be opened";
    return std::nullopt;
  }
  std::vector<unsigned char> bytes;
  unsigned char chunk[65536];
  // The loop ends on the first read that yields nothing, so a read that fails at once leaves
  // `bytes` empty and is reported below as an empty file.
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
  if (bytes.empty()) {
    error = "the file is empty";
    return std::nullopt;
  }
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
  // and is not used for sizing.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
      stbi_image_free);
  if (!pixels) {
    const char* why = stbi_failure_reason();
    error = why ? std::string("not a picture stb_image can read (") + why + ")" : "cannot be read";
    return std::nullopt;
  }
  if (width <= 0 || height <= 0) {
    error = "the picture is empty";
    return std::nullopt;
  }
  Image image;
  image.width = width;
  image.height = height;
  // Widening to size_t first keeps the product out of int arithmetic; a 100 x 50 picture copies
  // 20000 bytes.
  image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
  return image;
}

}  // namespace engine
