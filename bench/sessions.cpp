#include "bench/sessions.h"

#include <SDL.h>

#include <cstdlib>

namespace bench {

namespace {

// On a GL renderer a present only queues the frame (drawn by the GL renderer, or the software drawing's frame
// shown through it): the driver rasterises it later, on its own threads (llvmpipe under the offscreen driver,
// whose pbuffer never swaps, queues thousands of frames and then draws them all within one). Waiting for the
// driver after each present puts a frame's drawing into that frame's time.
using GlFinish = void (*)();
GlFinish glFinishFor(const engine::SdlBackend& window) {
  if (window.rendererName().rfind("opengl", 0) != 0) return nullptr;
  return reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
}

}  // namespace

std::filesystem::path assetFolder() {
  if (const char* dir = std::getenv("HO_ASSETS")) return dir;
  return HO_BENCH_ASSETS;
}

std::string drawingOf(const engine::SdlBackend& window) {
  const std::string renderer = "SDL's " + window.rendererName() + " renderer";
  const char* driver = SDL_GetCurrentVideoDriver();
  return (window.drawsInSoftware() ? "in software, shown by " + renderer : renderer) + ", " + (driver ? driver : "no") +
         " driver";
}

HeadlessSession::HeadlessSession()
    : engine(backend.roles(), engine::EngineConfig{.assetRoot = assetFolder()}), driver(engine) {}

std::unique_ptr<SdlSession> SdlSession::open(std::string& error, bool present) {
  // Messages (a missing font, no sound device) would only scroll the table away.
  auto window = engine::SdlBackend::create(engine::SdlWindowConfig{.messages = [](const std::string&) {}}, error);
  if (!window) return nullptr;
  return std::make_unique<SdlSession>(std::move(window), present);
}

SdlSession::SdlSession(std::unique_ptr<engine::SdlBackend> window, bool present)
    : sdl(std::move(window)),
      pictures(sdl->roles()),
      engine(pictures.roles(), engine::EngineConfig{.assetRoot = assetFolder()}),
      driver(engine, present ? GameDriver::Present([this, finish = glFinishFor(*sdl)] {
               if (!presenting) return;
               sdl->present();
               if (finish) finish();
             })
                             : GameDriver::Present()) {
  engine.textureCache().setLoading(kGameLoading);
}

}  // namespace bench
