/*
 * Paints one-colour surfaces with SDL and saves them as PNG files in the temporary folder.
 */
#include "support/test_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace testing_support {

std::string TestPictures::write(const std::string& name, int width, int height, std::uint32_t rgba) {
  // RGBA8888 keeps red in the highest byte, so 0xff0000ff is opaque red.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!surface) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(surface, nullptr, rgba);
  const int saved = IMG_SavePNG(surface, folder_.file(name).c_str());
  // Freed before the result is checked, so a failed save leaks nothing.
  SDL_FreeSurface(surface);
  if (saved != 0) throw std::runtime_error(IMG_GetError());
  return name;
}

void TestPictures::writeBytes(const std::string& name, const std::string& bytes) { folder_.write(name, bytes); }

}  // namespace testing_support
