// Makes the program's desktop icon from one of the generated pictures: the picture scaled to fit a square of the
// icon's size, centred on a transparent ground, written as PNG. The files are read and written as the game reads
// its pictures (engine/backend/image_file.h); SDL only scales.
//   app_icon <picture.png> <size> <icon.png>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/image_file.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int fail(const char* what, const std::string& why) {
  std::fprintf(stderr, "app_icon: %s: %s\n", what, why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: app_icon <picture.png> <size> <icon.png>\n");
    return 2;
  }
  const int size = std::atoi(argv[2]);
  if (size <= 0) {
    std::fprintf(stderr, "app_icon: the size must be a positive number of pixels\n");
    return 2;
  }

  std::string error;
  std::optional<engine::Image> loaded = engine::loadImageFile(argv[1], error);
  if (!loaded) return fail(argv[1], error);
  Surface rgba(SDL_CreateRGBSurfaceWithFormatFrom(loaded->rgba.data(), loaded->width, loaded->height, 32,
                                                  loaded->width * 4, SDL_PIXELFORMAT_RGBA32),
               SDL_FreeSurface);
  // The linear stretch wants both surfaces in one 32-bit format.
  Surface picture(rgba ? SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr, SDL_FreeSurface);
  Surface icon(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  if (!picture || !icon) return fail("no memory for the icon", SDL_GetError());
  SDL_FillRect(icon.get(), nullptr, SDL_MapRGBA(icon->format, 0, 0, 0, 0));

  const double scale = static_cast<double>(size) / (picture->w > picture->h ? picture->w : picture->h);
  SDL_Rect place;
  place.w = static_cast<int>(picture->w * scale + 0.5);
  place.h = static_cast<int>(picture->h * scale + 0.5);
  place.x = (size - place.w) / 2;
  place.y = (size - place.h) / 2;
  if (SDL_SoftStretchLinear(picture.get(), nullptr, icon.get(), &place) != 0)
    return fail("scaling the picture", SDL_GetError());

  Surface out(SDL_ConvertSurfaceFormat(icon.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!out) return fail("no memory for the icon", SDL_GetError());
  engine::Image written{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y)
    std::memcpy(written.rgba.data() + static_cast<std::size_t>(y) * size * 4,
                static_cast<const std::uint8_t*>(out->pixels) + static_cast<std::size_t>(y) * out->pitch,
                static_cast<std::size_t>(size) * 4);
  if (!engine::saveImageFile(written, argv[3], error)) return fail(argv[3], error);
  return 0;
}
