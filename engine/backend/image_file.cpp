#include "engine/backend/image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {

std::optional<Image> loadImageFile(const std::string& path, std::string& error) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!loaded) {
    error = IMG_GetError();
    if (error.empty()) error = "cannot be read";
    return std::nullopt;
  }
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
    error = rgba ? "the picture is empty" : SDL_GetError();
    return std::nullopt;
  }
  // ABGR8888 is packed in native order: on a little-endian machine its bytes are R, G, B, A.
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y)
    std::memcpy(image.rgba.data() + row * y, src + static_cast<std::size_t>(rgba->pitch) * y, row);
  return image;
}

}  // namespace engine
