#include "tools/assetgen/sound_assets.h"

#include "tools/assetgen/mp3_file.h"
#include "tools/assetgen/music.h"
#include "tools/assetgen/sound_effects.h"
#include "tools/assetgen/wav_file.h"

namespace assetgen {

void addSoundAssets(AssetMakers& makers) {
  makers["Button Tap.wav"] = [] { return encodeWav(buttonTap()); };
  makers["Correct_tap.wav"] = [] { return encodeWav(correctTap()); };
  makers["Wrong_tap.wav"] = [] { return encodeWav(wrongTap()); };
  makers["BGM.mp3"] = [] { return encodeMp3(backgroundTune()); };
  makers["fire.mp3"] = [] { return encodeMp3(fireWhoosh()); };
  makers["magical_stars.mp3"] = [] { return encodeMp3(magicalStars()); };
  makers["Level_Finish.mp3"] = [] { return encodeMp3(levelFinish()); };
}

}  // namespace assetgen
