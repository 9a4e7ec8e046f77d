#pragma once
// Music and effects through SDL_mixer, each file loaded once and kept. Without an audio device everything is
// silent, and that is said once.

#include <map>
#include <set>
#include <string>

#include "engine/backend/sdl/messages.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class SdlSound {
 public:
  // Opens the audio device; when there is none the sound stays silent (said once on `messages`).
  explicit SdlSound(MessageSink messages);
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool hasDevice() const { return open_; }

  void playMusic(const std::string& path, bool loop);
  // Keeps the music loaded unless releaseData.
  void stopMusic(bool releaseData);
  void pauseMusic();
  void resumeMusic();
  void playEffect(const std::string& path);
  void stopAllEffects();
  void resumeAllEffects();

 private:
  _Mix_Music* music(const std::string& path);
  Mix_Chunk* effect(const std::string& path);
  void reportOnce(const std::string& path, const char* what, const std::string& why);

  MessageSink messages_;
  bool open_ = false;
  std::map<std::string, _Mix_Music*> music_;   // owned
  std::map<std::string, Mix_Chunk*> effects_;  // owned
  std::string playing_;                        // the music file last played
  std::set<std::string> failed_;
};

}  // namespace engine
