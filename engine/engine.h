#pragma once
// One running engine: the director, the caches, sound, notifications, log and trace, over one backend.
// A program makes one; a test makes as many as it likes and throws them away. Nothing here is global.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/asset_folder.h"
#include "engine/backend.h"
#include "engine/director.h"
#include "engine/gl_view.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/notification_center.h"
#include "engine/particle_description.h"
#include "engine/sound_engine.h"
#include "engine/texture_cache.h"
#include "engine/trace.h"

namespace engine {

class Application;

// How often the host called each drawing-state reset (after it re-created its surface). The calls are only
// counted: the engine keeps no drawing state that a new surface could invalidate.
struct GraphicsResets {
  int stateCacheInvalidated = 0;
  int shadersReloaded = 0;
  int primitivesInitialised = 0;
  int defaultsRestored = 0;
};

struct EngineConfig {
  // The folder the game's assets are loaded from; asset names never reach outside it.
  std::filesystem::path assetRoot;
};

class Engine {
 public:
  // The objects behind the backend's roles must outlive the engine.
  Engine(const Backend& backend, EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const Backend& backend() const { return backend_; }
  Director& director() { return director_; }
  const Director& director() const { return director_; }
  TextureCache& textureCache() { return textures_; }
  SoundEngine& sound() { return sound_; }
  NotificationCenter& notifications() { return notifications_; }
  Log& log() { return log_; }
  const Log& log() const { return log_; }
  Trace& trace() { return trace_; }
  InputQueue& input() { return input_; }
  // The GL view the host's surface provides; the director has it only once the game has handed it over.
  GLView& sharedGLView() { return glView_; }

  // The application object, once one is made (it registers itself).
  Application* application() const { return application_; }
  void setApplication(Application* app) { application_ = app; }

  // The virtual machine handed over by the library-load hook, kept for the platform bridge.
  void setJavaVM(void* vm) { javaVM_ = vm; }
  void* javaVM() const { return javaVM_; }

  // The full path of an asset; nothing for a name that would leave the asset folder (a path, "..").
  std::optional<std::filesystem::path> assetPath(const std::string& name) const;
  const std::filesystem::path& assetRoot() const { return assets_.root(); }
  const AssetFolder& assets() const { return assets_; }
  // Opens a link through the host (the text is handed over as it is).
  void openLink(const std::string& text);

  // The resets the host calls after re-creating its surface. The backend owns all drawing state (and the
  // texture cache re-creates the textures), so these restore nothing: each counts its call in graphicsResets().
  void invalidateStateCache();
  void reloadDefaultShaders();
  void initPrimitiveDrawing();
  GraphicsResets& graphicsResets() { return graphicsResets_; }

  // A particle description from the asset folder, read once and kept; nothing (and one log line naming the
  // file, the first time) when it is missing or invalid.
  const ParticleDescription* particleDescription(const std::string& fileName);

  // Seeds for particle effects: deterministic, one after another.
  std::uint32_t nextSeed() { return ++seed_; }

  // Changes whenever a menu or a layer, or a node with children (which may hold one), is added to a node, so that
  // the touch dispatcher collects a scene's menus and layers again only then; the leaves a level adds on every
  // tap (its score labels) leave it as it is. Nodes leave a tree only with their scene.
  std::uint64_t inputTreeVersion() const { return inputTreeVersion_; }
  void noteInputTreeChanged() { ++inputTreeVersion_; }

 private:
  Backend backend_;
  EngineConfig config_;
  AssetFolder assets_;
  Trace trace_;
  Log log_;
  GLView glView_;
  InputQueue input_;
  NotificationCenter notifications_;
  SoundEngine sound_;
  TextureCache textures_;
  Director director_;  // after the caches: its scenes hold textures and go first
  Application* application_ = nullptr;
  void* javaVM_ = nullptr;
  std::uint32_t seed_ = 0;
  std::uint64_t inputTreeVersion_ = 0;
  GraphicsResets graphicsResets_;
  std::unordered_map<std::string, std::optional<ParticleDescription>> particleDescriptions_;
};

}  // namespace engine
