#pragma once
// Music and effects through SDL_mixer, each file loaded once and kept. Without an audio device everything is
// silent, and that is said once.

#include <map>
#include <set>
#include <string>

#include "engine/backend/sdl/messages.h"
#include "engine/backend/sdl/sdl_owners.h"
#include "engine/sound_backend.h"

namespace engine {

class SdlSound final : public SoundBackend {
 public:
  // Opens the audio device; when there is none the sound stays silent (said once on `messages`).
  explicit SdlSound(MessageSink messages);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool hasDevice() const { return open_; }

  void playMusic(const std::string& path, bool loop) override;
  // Keeps the music loaded unless releaseData.
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void playEffect(const std::string& path) override;
  void stopAllEffects() override;
  void resumeAllEffects() override;

 private:
  _Mix_Music* music(const std::string& path);
  Mix_Chunk* effect(const std::string& path);
  void reportOnce(const std::string& path, const char* what, const std::string& why);

  MessageSink messages_;
  bool open_ = false;
  std::map<std::string, SdlOwner<_Mix_Music>> music_;
  std::map<std::string, SdlOwner<Mix_Chunk>> effects_;
  std::string playing_;  // the music file last played
  std::set<std::string> failed_;
};

}  // namespace engine
