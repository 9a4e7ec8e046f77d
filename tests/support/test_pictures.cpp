#include "support/test_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <random>
#include <stdexcept>

namespace testing_support {

TestPictures::TestPictures() {
  std::random_device seed;
  folder_ = std::filesystem::temp_directory_path() / ("ho-test-" + std::to_string(seed()));
  std::filesystem::create_directories(folder_);
}

TestPictures::~TestPictures() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TestPictures::write(const std::string& name, int width, int height, std::uint32_t rgba) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!surface) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(surface, nullptr, rgba);
  const int saved = IMG_SavePNG(surface, (folder_ / name).string().c_str());
  SDL_FreeSurface(surface);
  if (saved != 0) throw std::runtime_error(IMG_GetError());
  return name;
}

void TestPictures::writeBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(folder_ / name, std::ios::binary) << bytes;
}

}  // namespace testing_support
