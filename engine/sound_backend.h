#pragma once
// A backend's sound role: one background music and any number of effects. Paths are full file paths; a sound
// is loaded on first use and kept. A backend without a sound device plays nothing. Game thread only.

#include <string>

namespace engine {

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;

  // Starts the music from its beginning, once or looping for ever, in place of the music playing.
  virtual void playMusic(const std::string& path, bool loop) = 0;
  // Stops the music; releaseData also unloads it, otherwise it stays loaded for a quick restart.
  virtual void stopMusic(bool releaseData) = 0;
  // Holds the music where it is.
  virtual void pauseMusic() = 0;
  // Goes on with held music.
  virtual void resumeMusic() = 0;
  // Plays an effect once, over whatever else plays.
  virtual void playEffect(const std::string& path) = 0;
  // Stops every effect playing.
  virtual void stopAllEffects() = 0;
  // Goes on with the effects held.
  virtual void resumeAllEffects() = 0;
};

}  // namespace engine
