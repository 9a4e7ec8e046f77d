// Makes the program's desktop icon from one of the generated pictures: the picture scaled to fit a square of the
// icon's size, centred on a transparent ground, written as PNG.
//   app_icon <picture.png> <size> <icon.png>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int fail(const char* what) {
  std::fprintf(stderr, "app_icon: %s: %s\n", what, SDL_GetError());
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

  Surface loaded(IMG_Load(argv[1]), SDL_FreeSurface);
  if (!loaded) return fail(argv[1]);
  // The linear stretch wants both surfaces in one 32-bit format.
  Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  Surface icon(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  if (!picture || !icon) return fail("no memory for the icon");
  SDL_FillRect(icon.get(), nullptr, SDL_MapRGBA(icon->format, 0, 0, 0, 0));

  const double scale = static_cast<double>(size) / (picture->w > picture->h ? picture->w : picture->h);
  SDL_Rect place;
  place.w = static_cast<int>(picture->w * scale + 0.5);
  place.h = static_cast<int>(picture->h * scale + 0.5);
  place.x = (size - place.w) / 2;
  place.y = (size - place.h) / 2;
  if (SDL_SoftStretchLinear(picture.get(), nullptr, icon.get(), &place) != 0) return fail("scaling the picture");
  if (IMG_SavePNG(icon.get(), argv[3]) != 0) return fail(argv[3]);
  return 0;
}
