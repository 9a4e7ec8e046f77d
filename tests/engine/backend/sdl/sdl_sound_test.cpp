// Sound without a device is silence and one message; with the dummy device sounds load once and play.

#include "engine/backend/sdl/sdl_sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/headless_game.h"

namespace {

// Checks what SdlSound reports through its message callback with no usable audio driver, with
// files that can't be loaded, and with the generated game sounds. Each test first holds an
// AudioDriver, which sets SDL_AUDIODRIVER for its scope and puts the earlier value back on
// leaving. It must be declared before the SdlSound, so that the variable is set during
// construction and restored only after the sound object is destroyed.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    // Empty means there was no earlier value to put back, so the variable is removed.
    if (old_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
  }

 private:
  std::string old_;
};

TEST(SdlSound, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
  AudioDriver none("no-such-audio-driver");
  std::vector<std::string> messages;
  // The callback holds messages by reference, so the vector is declared first and outlives the
  // sound.
  engine::SdlSound sound([&](const std::string& m) { messages.push_back(m); });
  EXPECT_FALSE(sound.hasDevice());
  sound.playMusic("/nowhere/BGM.mp3", true);
  sound.playEffect("/nowhere/Button Tap.wav");
  sound.pauseMusic();
  sound.resumeMusic();
  sound.stopMusic(true);
  sound.stopAllEffects();
  sound.resumeAllEffects();
  // ASSERT rather than EXPECT, since messages[0] is read next.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("runs silent"), std::string::npos) << messages[0];
}

TEST(SdlSound, AFileThatWillNotLoadIsReportedOnceByName) {
  AudioDriver dummy("dummy");
  std::vector<std::string> messages;
  engine::SdlSound sound([&](const std::string& m) { messages.push_back(m); });
  ASSERT_TRUE(sound.hasDevice());
  // Three rounds make six failing calls on two paths, yet only two messages may come, the effect's
  // first because it is played first.
  for (int i = 0; i < 3; ++i) {
    sound.playEffect("/nowhere/missing.wav");
    sound.playMusic("/nowhere/missing.mp3", false);
  }
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("\"/nowhere/missing.wav\""), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("\"/nowhere/missing.mp3\""), std::string::npos) << messages[1];
}

TEST(SdlSound, TheGamesSoundsPlayWithoutComplaint) {
  const std::filesystem::path assets = testing_support::generatedAssets();
  if (!std::filesystem::exists(assets / "BGM.mp3")) GTEST_SKIP() << "no generated assets in " << assets;
  AudioDriver dummy("dummy");
  std::vector<std::string> messages;
  engine::SdlSound sound([&](const std::string& m) { messages.push_back(m); });
  ASSERT_TRUE(sound.hasDevice());
  sound.playMusic((assets / "BGM.mp3").string(), true);
  sound.stopMusic(false);
  sound.playMusic((assets / "BGM.mp3").string(), false);
  sound.stopMusic(true);
  for (const char* effect : {"Button Tap.wav", "Correct_tap.wav", "fire.mp3", "Level_Finish.mp3"})
    sound.playEffect((assets / effect).string());
  sound.stopAllEffects();
  // The front() is evaluated only when the check fails, that is, when there is a message to show.
  EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
