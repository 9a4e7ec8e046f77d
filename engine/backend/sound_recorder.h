#pragma once
// Stands in for a backend's sound role: passes every call on and records it.

#include <string>
#include <vector>

#include "engine/sound_backend.h"

namespace engine {

class SoundRecorder final : public SoundBackend {
 public:
  struct Call {
    std::string what;   // the name of the call: "playMusic", "stopMusic", ..., "resumeAllEffects"
    std::string path;   // the file, for play calls
    bool flag = false;  // loop for playMusic, releaseData for stopMusic
  };

  // `inner` must outlive the recorder.
  explicit SoundRecorder(SoundBackend& inner) : inner_(inner) {}

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void playEffect(const std::string& path) override;
  void stopAllEffects() override;
  void resumeAllEffects() override;

  // Every call so far, in order.
  const std::vector<Call>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  // Calls pile up over a long run; a program that does not read them can switch the keeping off.
  void setKeep(bool keep) { keep_ = keep; }

 private:
  void note(const char* what, const std::string& path, bool flag);

  SoundBackend& inner_;
  std::vector<Call> calls_;
  bool keep_ = true;
};

}  // namespace engine
