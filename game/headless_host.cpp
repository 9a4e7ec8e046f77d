/*
 * Keeps one engine in function statics: the backend is made first and destroyed last, and
 * HO_ASSETS is read only during the first call.
 */
#include "game/headless_host.h"

#include <cstdlib>
#include <filesystem>

#include "engine/backend/headless/headless_backend.h"
#include "engine/engine.h"

engine::Engine& headlessHostEngine() {
  static engine::HeadlessBackend backend;
  static engine::Engine engine(backend.roles(), engine::EngineConfig{.assetRoot = [] {
                                 const char* folder = std::getenv("HO_ASSETS");
                                 return std::filesystem::path(folder ? folder : "assets");
                               }()});
  return engine;
}
