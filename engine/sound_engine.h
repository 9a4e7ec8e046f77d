#pragma once
// Background music and sound effects, by asset file name. Forwards to the backend and reports every call on
// the trace. A sound file that is missing plays nothing (the backend reports it once).

#include <string>

namespace engine {

class Engine;

class SoundEngine {
 public:
  explicit SoundEngine(Engine& engine) : engine_(engine) {}

  void playBackgroundMusic(const std::string& fileName, bool loop);
  // releaseData false keeps the music loaded for a quick restart.
  void stopBackgroundMusic(bool releaseData = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // Plays an effect once, never looping.
  void playEffect(const std::string& fileName);
  void stopAllEffects();
  void resumeAllEffects();

 private:
  Engine& engine_;
};

}  // namespace engine
