#include "engine/backend/web/web_sound.h"

#include "engine/backend/web/web_page.h"

namespace engine {

void WebSound::playMusic(const std::string& path, bool loop) { hoAudioPlayMusic(path.c_str(), loop ? 1 : 0); }
void WebSound::stopMusic(bool releaseData) { hoAudioStopMusic(releaseData ? 1 : 0); }
void WebSound::pauseMusic() { hoAudioPauseMusic(); }
void WebSound::resumeMusic() { hoAudioResumeMusic(); }
void WebSound::playEffect(const std::string& path) { hoAudioPlayEffect(path.c_str()); }
void WebSound::stopAllEffects() { hoAudioStopEffects(); }
void WebSound::resumeAllEffects() { hoAudioResumeEffects(); }

}  // namespace engine
