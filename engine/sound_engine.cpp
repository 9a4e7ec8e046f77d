/*
 * Resolves asset names to full paths and passes each request on to the backend, keeping no record
 * of what is playing. Requests are traced before the name is checked, so a refused one still shows
 * on the trace. An empty path from pathOf means refusal: it is logged and the backend is not
 * called.
 */
#include "engine/sound_engine.h"

#include "engine/asset_folder.h"
#include "engine/log.h"
#include "engine/sound_backend.h"
#include "engine/trace.h"

namespace engine {

// Sounds are asset names; one that would leave the asset folder plays nothing.
std::string SoundEngine::pathOf(const std::string& fileName) const {
  const auto path = assets_.path(fileName);
  return path ? path->string() : std::string();
}

void SoundEngine::playBackgroundMusic(const std::string& fileName, bool loop) {
  trace_.event("music play \"%s\" %s", fileName.c_str(), loop ? "loop" : "once");
  const std::string path = pathOf(fileName);
  // Returning here leaves the music already playing untouched, since only the backend call would
  // replace it.
  if (path.empty()) {
    log_.problem("cannot play music '%s': not an asset name", fileName.c_str());
    return;
  }
  backend_.playMusic(path, loop);
}

void SoundEngine::stopBackgroundMusic(bool releaseData) {
  trace_.event(releaseData ? "music stop release" : "music stop keep");
  backend_.stopMusic(releaseData);
}

void SoundEngine::pauseBackgroundMusic() {
  trace_.event("music pause");
  backend_.pauseMusic();
}

void SoundEngine::resumeBackgroundMusic() {
  trace_.event("music resume");
  backend_.resumeMusic();
}

void SoundEngine::playEffect(const std::string& fileName) {
  // The trace gets the name as asked for, not the resolved path.
  trace_.event("effect \"%s\"", fileName.c_str());
  const std::string path = pathOf(fileName);
  if (path.empty()) {
    log_.problem("cannot play effect '%s': not an asset name", fileName.c_str());
    return;
  }
  backend_.playEffect(path);
}

void SoundEngine::stopAllEffects() {
  trace_.event("effects stop");
  backend_.stopAllEffects();
}

void SoundEngine::resumeAllEffects() {
  trace_.event("effects resume");
  backend_.resumeAllEffects();
}

}  // namespace engine
