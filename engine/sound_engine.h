#pragma once
// Background music and sound effects, by asset file name. Forwards to the backend and reports every call on
// the trace. A sound file that is missing plays nothing (the backend reports it once).

#include <string>

namespace engine {

class AssetFolder;
class Log;
class SoundBackend;
class Trace;

class SoundEngine {
 public:
  // All four must outlive the sound engine.
  SoundEngine(SoundBackend& backend, const AssetFolder& assets, Trace& trace, Log& log)
      : backend_(backend), assets_(assets), trace_(trace), log_(log) {}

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
  std::string pathOf(const std::string& fileName) const;

  SoundBackend& backend_;
  const AssetFolder& assets_;
  Trace& trace_;
  Log& log_;
};

}  // namespace engine
