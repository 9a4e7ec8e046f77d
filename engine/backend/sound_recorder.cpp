/*
 * Forwards each sound call to the inner object, after noting it in a list if calls are kept.
 */
#include "engine/backend/sound_recorder.h"

namespace engine {

// The flag is playMusic's loop or stopMusic's releaseData; the other calls note false. Callers
// note before they forward, so the list has the call even if the inner one throws.
void SoundRecorder::note(const char* what, const std::string& path, bool flag) {
  if (keep_) calls_.push_back({what, path, flag});
}

void SoundRecorder::playMusic(const std::string& path, bool loop) {
  note("playMusic", path, loop);
  inner_.playMusic(path, loop);
}
void SoundRecorder::stopMusic(bool releaseData) {
  note("stopMusic", {}, releaseData);
  inner_.stopMusic(releaseData);
}
void SoundRecorder::pauseMusic() {
  note("pauseMusic", {}, false);
  inner_.pauseMusic();
}
void SoundRecorder::resumeMusic() {
  note("resumeMusic", {}, false);
  inner_.resumeMusic();
}
void SoundRecorder::playEffect(const std::string& path) {
  note("playEffect", path, false);
  inner_.playEffect(path);
}
void SoundRecorder::stopAllEffects() {
  note("stopAllEffects", {}, false);
  inner_.stopAllEffects();
}
void SoundRecorder::resumeAllEffects() {
  note("resumeAllEffects", {}, false);
  inner_.resumeAllEffects();
}

}  // namespace engine
