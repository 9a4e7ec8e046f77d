/*
 * Builds one engine's services over a backend and loads particle descriptions on demand. The trace
 * takes its time from the director, the log writes through the trace, and the other services are
 * handed one or both.
 */
#include "engine/engine.h"

#include "engine/file_access.h"

namespace engine {

// Members are built in declaration order, so the clock given to trace_ reads a director_ that does
// not exist yet: nothing may ask for the time before director_ is constructed.
Engine::Engine(const Backend& backend, EngineConfig config)
    : backend_(backend),
      config_(std::move(config)),
      assets_(config_.assetRoot),
      trace_([this] { return director_.time(); }),
      log_(trace_),
      notifications_(trace_),
      sound_(backend_.sound, assets_, trace_, log_),
      textures_(backend_, log_, assets_),
      director_(*this) {}

Engine::~Engine() = default;

std::optional<std::filesystem::path> Engine::assetPath(const std::string& name) const { return assets_.path(name); }

void Engine::openLink(const std::string& text) {
  trace_.event("link \"%s\"", text.c_str());
  backend_.platform.openLink(text);
}

void Engine::invalidateStateCache() { ++graphicsResets_.stateCacheInvalidated; }
void Engine::reloadDefaultShaders() { ++graphicsResets_.shadersReloaded; }
void Engine::initPrimitiveDrawing() { ++graphicsResets_.primitivesInitialised; }

}  // namespace engine

namespace engine {

const ParticleDescription* Engine::particleDescription(const std::string& fileName) {
  // An entry holding no description is an earlier failure: it gives null without another read or
  // log line.
  if (auto found = particleDescriptions_.find(fileName); found != particleDescriptions_.end())
    return found->second ? &*found->second : nullptr;
  std::string error;
  std::optional<ParticleDescription> description;
  if (const auto path = assetPath(fileName)) {
    std::vector<std::uint8_t> bytes;
    if (readRegularFile(*path, kLargestParticleDescription, bytes, error))
      description = parseParticleDescription(bytes, &error);
  } else {
    error = "not an asset name";
  }
  if (!description) log_.problem("cannot load particle effect \"%s\": %s", fileName.c_str(), error.c_str());
  // Growing the map does not move its elements, so pointers returned earlier stay valid.
  auto& stored = particleDescriptions_[fileName] = std::move(description);
  return stored ? &*stored : nullptr;
}

}  // namespace engine
