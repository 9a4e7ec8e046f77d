#pragma once
// Music and effects through Web Audio. The page decodes every sound file once, when the assets have loaded,
// so that an effect starts on the frame it is played; one still decoding when it is played starts as soon as
// it is ready. A file that does not decode is said once and stays silent. Where the browser lets sound start
// only after a gesture, the page resumes its audio on the first tap or key.

#include <string>

namespace engine {

class WebSound {
 public:
  void playMusic(const std::string& path, bool loop);
  // Keeps the music decoded unless releaseData.
  void stopMusic(bool releaseData);
  void pauseMusic();
  void resumeMusic();
  void playEffect(const std::string& path);
  void stopAllEffects();
  void resumeAllEffects();
};

}  // namespace engine
