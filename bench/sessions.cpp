#include "bench/sessions.h"

#include <SDL.h>

#include <cstdlib>

namespace bench {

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
      driver(engine, present ? GameDriver::Present([this] {
               if (presenting) sdl->present();
             })
                             : GameDriver::Present()) {
  engine.textureCache().setLoading(kGameLoading);
}

}  // namespace bench
