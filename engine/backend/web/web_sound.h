#pragma once
// Music and effects through Web Audio. The page decodes every sound file once, when the assets have loaded,
// so that an effect starts on the frame it is played; one still decoding when it is played starts as soon as
// it is ready. Where the browser lets sound start only after a gesture, the page resumes its audio on the
// first tap or key.
//
// The browser's decoders play damaged files as far as they go (a WAV or MP3 cut in half, one whose signature
// is wrong), so each file is checked here first, as SDL_mixer's loaders do on the desktop: a file that is
// missing, empty, not the kind its name says, or shorter than its header promises is said once on the messages
// and stays silent. A file the page is still downloading (the music comes after the main menu's first frame) is
// checked when it arrives.

#include <map>
#include <string>

#include "engine/backend/web/web_messages.h"
#include "engine/sound_backend.h"

namespace engine {

// Why a sound file cannot be played, or empty when it looks whole: the checks every backend makes
// (soundFileProblem, or effectFileProblem for an `effect`), then the ones the browser's decoder leaves out (it
// plays a cut-short or mislabelled file as far as it goes), judged by its first bytes (an Ogg stream, as the page
// gives effects) or else by the name's ending (.wav or .mp3; any other kind is left to the browser).
std::string webSoundProblem(const std::string& path, bool effect);

class WebSound final : public SoundBackend {
 public:
  explicit WebSound(WebMessages messages) : messages_(std::move(messages)) {}

  void playMusic(const std::string& path, bool loop) override;
  // Keeps the music decoded unless releaseData.
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void playEffect(const std::string& path) override;
  void stopAllEffects() override;
  void resumeAllEffects() override;
  // The page has written a file it was downloading: checks it if the game has asked for it. False when the page
  // must not play it (the reason said once).
  bool arrived(const std::string& path);

 private:
  bool playable(const std::string& path, const char* what);

  WebMessages messages_;
  std::map<std::string, bool> checked_;         // "music PATH" or "effect PATH" -> whole
  std::map<std::string, const char*> awaited_;  // path -> "music" or "effect", asked for before it arrived
};

}  // namespace engine
