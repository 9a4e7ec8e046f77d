// Every file the game loads is in the generated folder and decodes: pictures through SDL_image, sound effects and
// music through SDL_mixer on the dummy audio driver.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/asset_names.h"
#include "tools/asset_folder.h"

namespace {

// With no folder set this is just the bare name, but SetUp stops the test before it is used.
std::string pathOf(const std::string& name) { return (asset_test::assetFolder() / name).string(); }

// SDL is started once for the whole suite. A failure to open audio is only remembered in
// audioReady_, so the picture and name tests still run and just the tests that decode sound fail.
class AssetFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The hint must come before SDL_Init, which picks the audio driver; the dummy one needs no
    // sound device.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    audioReady_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    IMG_Init(IMG_INIT_PNG);
  }
  static void TearDownTestSuite() {
    if (audioReady_) Mix_CloseAudio();
    IMG_Quit();
    SDL_Quit();
  }
  // A fatal failure here keeps the test body from running.
  void SetUp() override { ASSERT_FALSE(asset_test::assetFolder().empty()) << "HO_ASSETS is not set"; }
  static bool audioReady_;
};
bool AssetFiles::audioReady_ = false;

TEST_F(AssetFiles, EveryNameIsThere) {
  for (const std::string& name : assets::allAssetNames()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(pathOf(name))) << name << " was not generated";
  }
}

TEST_F(AssetFiles, PicturesDecode) {
  for (const std::string& name : assets::pictureNames()) {
    SDL_Surface* picture = IMG_Load(pathOf(name).c_str());
    // A null picture ends the test here, since the next lines read its size.
    ASSERT_NE(picture, nullptr) << name << ": " << IMG_GetError();
    EXPECT_GT(picture->w, 0) << name;
    EXPECT_GT(picture->h, 0) << name;
    SDL_FreeSurface(picture);
  }
}

TEST_F(AssetFiles, SoundEffectsDecode) {
  ASSERT_TRUE(audioReady_) << Mix_GetError();
  for (const std::string& name : assets::soundEffectNames()) {
    Mix_Chunk* chunk = Mix_LoadWAV(pathOf(name).c_str());
    ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
    EXPECT_GT(chunk->alen, 0u) << name;
    Mix_FreeChunk(chunk);
  }
}

TEST_F(AssetFiles, MusicDecodes) {
  ASSERT_TRUE(audioReady_) << Mix_GetError();
  for (const std::string& name : assets::musicNames()) {
    Mix_Music* music = Mix_LoadMUS(pathOf(name).c_str());
    ASSERT_NE(music, nullptr) << name << ": " << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3) << name;
    Mix_FreeMusic(music);
  }
}

// An ID3 tag would carry the encoding date and make two builds differ.
TEST_F(AssetFiles, MusicHasNoId3Tag) {
  for (const std::string& name : assets::musicNames()) {
    const std::vector<std::uint8_t> bytes = asset_test::readAsset(name);
    // An ID3v1 tag fills the last 128 bytes of a file, so the size is checked first to keep `tail`
    // inside the data.
    ASSERT_GT(bytes.size(), 128u) << name;
    EXPECT_FALSE(bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') << name << " starts with an ID3v2 tag";
    const std::uint8_t* tail = bytes.data() + bytes.size() - 128;
    EXPECT_FALSE(tail[0] == 'T' && tail[1] == 'A' && tail[2] == 'G') << name << " ends with an ID3v1 tag";
    // An MP3 frame opens with eleven set bits, which makes its first byte 0xFF.
    EXPECT_EQ(bytes[0], 0xFF) << name << " does not start with an MP3 frame";
  }
}

}  // namespace
