#include "engine/sound_engine.h"

#include "engine/engine.h"

namespace engine {

namespace {
// Sounds are asset names; one that would leave the asset folder plays nothing.
std::string pathOf(Engine& engine, const std::string& fileName) {
  const auto path = engine.assetPath(fileName);
  return path ? path->string() : std::string();
}
}  // namespace

void SoundEngine::playBackgroundMusic(const std::string& fileName, bool loop) {
  engine_.trace().event("music play \"%s\" %s", fileName.c_str(), loop ? "loop" : "once");
  const std::string path = pathOf(engine_, fileName);
  if (path.empty()) {
    engine_.log().problem("cannot play music '%s': not an asset name", fileName.c_str());
    return;
  }
  engine_.backend().sound.playMusic(path, loop);
}

void SoundEngine::stopBackgroundMusic(bool releaseData) {
  engine_.trace().event(releaseData ? "music stop release" : "music stop keep");
  engine_.backend().sound.stopMusic(releaseData);
}

void SoundEngine::pauseBackgroundMusic() {
  engine_.trace().event("music pause");
  engine_.backend().sound.pauseMusic();
}

void SoundEngine::resumeBackgroundMusic() {
  engine_.trace().event("music resume");
  engine_.backend().sound.resumeMusic();
}

void SoundEngine::playEffect(const std::string& fileName) {
  engine_.trace().event("effect \"%s\"", fileName.c_str());
  const std::string path = pathOf(engine_, fileName);
  if (path.empty()) {
    engine_.log().problem("cannot play effect '%s': not an asset name", fileName.c_str());
    return;
  }
  engine_.backend().sound.playEffect(path);
}

void SoundEngine::stopAllEffects() {
  engine_.trace().event("effects stop");
  engine_.backend().sound.stopAllEffects();
}

void SoundEngine::resumeAllEffects() {
  engine_.trace().event("effects resume");
  engine_.backend().sound.resumeAllEffects();
}

}  // namespace engine
