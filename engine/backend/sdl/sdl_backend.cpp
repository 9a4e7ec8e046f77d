#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/backend/image_file.h"
#include "engine/backend/sdl/sdl_drawing.h"
#include "engine/backend/sdl/software_presentation.h"

namespace engine {

namespace {
// An explicit choice in the configuration wins over the environment variable, which is read only
// for Automatic. Automatic can still come back from here, and create() then decides by the
// renderer it got.
DrawingChoice choiceFor(DrawingChoice configured) {
  if (configured != DrawingChoice::Automatic) return configured;
  const char* forced = std::getenv("HO_SOFTWARE_DRAWING");
  if (!forced) return DrawingChoice::Automatic;
  return std::strcmp(forced, "0") == 0 ? DrawingChoice::Renderer : DrawingChoice::Software;
}

// Without a display (no DISPLAY nor WAYLAND_DISPLAY, as on a server or over ssh, or one that cannot be opened) SDL
// falls back to a driver that shows nothing: the game would run unseen, with no message, and never end. Such a driver
// is taken only when SDL_VIDEODRIVER asks for it (the tests' offscreen and dummy windows).
bool showsNothingUnasked() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The window pixels whose centres the frame covers, as a quad's are chosen.
SDL_Rect framePixels(const Letterbox& box) {
  // Pixel i has its centre at i + 0.5, so the first one covered from edge v on is ceil(v - 0.5):
  // an edge at 10.5 gives 10, one at 10.6 gives 11. The far edge follows the same rule and is
  // exclusive, so the size is the difference of the two.
  if (box.scale <= 0) return {0, 0, 0, 0};
  const auto edge = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
  const int left = edge(box.offsetX), top = edge(box.offsetY);
  return {left, top, edge(box.offsetX + box.frame.width * box.scale) - left,
          edge(box.offsetY + box.frame.height * box.scale) - top};
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlWindowConfig& config, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  if (showsNothingUnasked()) {
    const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    error = std::string("no display: ") +
            (set("DISPLAY") || set("WAYLAND_DISPLAY") ? "the one DISPLAY or WAYLAND_DISPLAY names cannot be opened"
                                                      : "neither DISPLAY nor WAYLAND_DISPLAY is set") +
            ", and SDL's " + SDL_GetCurrentVideoDriver() +
            " driver shows nothing (SDL_VIDEODRIVER=offscreen runs without a window)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SdlOwner<SDL_Window> window(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               config.width, config.height, flags));
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // Any renderer the system offers (SDL_RENDER_DRIVER picks one), synchronised to the display when it can be;
  // the dummy video driver has only the software renderer.
  SdlOwner<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  const DrawingChoice choice = choiceFor(config.drawing);
  const bool software = choice == DrawingChoice::Software ||
                        (choice == DrawingChoice::Automatic && (info.flags & SDL_RENDERER_ACCELERATED) == 0);
  auto backend =
      std::unique_ptr<SdlBackend>(new SdlBackend(std::move(window), std::move(renderer), software, config.messages));
  backend->rendererName_ = info.name ? info.name : "";
  return backend;
}

SdlBackend::SdlBackend(SdlOwner<SDL_Window> window, SdlOwner<SDL_Renderer> renderer, bool software,
                       MessageSink messages)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      messages_(messages),
      text_(messages),
      sound_(messages),
      platform_(messages) {
  if (software)
    drawing_ = std::make_unique<SoftwarePresentation>(renderer_.get(), window_.get(), messages_);
  else
    drawing_ = std::make_unique<SdlDrawing>(renderer_.get(), messages_);
}

// The textures go before their renderer, the renderer before its window, and all of them before the video
// subsystem they were made with; text and sound close their own libraries afterwards.
SdlBackend::~SdlBackend() {
  drawing_.reset();
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

DrawingBackend& SdlBackend::drawing() { return drawing_->role(); }
bool SdlBackend::drawsInSoftware() const { return drawing_->inSoftware(); }
std::size_t SdlBackend::liveTextures() const { return drawing_->liveTextures(); }
std::uint64_t SdlBackend::texturesCreated() const { return drawing_->texturesCreated(); }
std::size_t SdlBackend::lastDrawCalls() const { return drawing_->lastRuns(); }
void SdlBackend::dropLostTextures() { drawing_->dropLostTextures(); }

Letterbox SdlBackend::letterbox() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return Letterbox::fit(drawing_->role().framePoints(), w, h);
}

float SdlBackend::pixelsPerCoordinate() const {
  int pixels = 0, coordinates = 0, unused = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &pixels, &unused);
  SDL_GetWindowSize(window_.get(), &coordinates, &unused);
  // An output 2048 pixels wide over a window 1024 coordinates wide gives 2. When either size is
  // zero the answer is 1, which avoids a division by zero.
  return coordinates > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(coordinates) : 1.0f;
}

void SdlBackend::render() {
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  const Letterbox box = letterbox();
  const SDL_Rect frame = framePixels(box);
  drawing_->show(box, frame);
}

void SdlBackend::present() {
  render();
  SDL_RenderPresent(renderer_.get());
}

bool SdlBackend::saveScreenshot(const std::string& path, std::string& error) {
  // Drawn afresh because SDL does not keep the back buffer's contents after a present; the pixels
  // must be read before the next one.
  render();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!shot) {
    error = SDL_GetError();
    return false;
  }
  // SDL_PIXELFORMAT_RGBA32 means the bytes R, G, B, A in memory on either byte order, which is the
  // order the copy into the picture relies on.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
    error = SDL_GetError();
    return false;
  }
  // The alpha of the window's pixels means nothing: the picture is opaque.
  const auto* bytes = static_cast<const std::uint8_t*>(shot->pixels);
  Image picture;
  picture.width = w;
  picture.height = h;
  picture.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  // The surface's rows may be padded, so the source steps by pitch, while the picture is packed at
  // w * 4 bytes a row.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c)
        picture.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + c] = c == 3 ? 255 : bytes[y * shot->pitch + x * 4 + c];
  return saveImageFile(picture, path, error);
}

void SdlBackend::toggleFullscreen() {
  // The desktop flag includes the bit of SDL's exclusive full screen, so either kind counts as
  // full and leads back to a window.
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
