/*
 * Registers one maker per sound, each pairing a synthesis function with an encoder. Registering
 * produces no audio: synthesis and encoding run when a maker is called. The three tap sounds
 * become WAV, the music a looping MP3, and the longer effects plain MP3.
 */
#include "tools/assetgen/sound/sound_assets.h"

#include "content/asset_names.h"
#include "tools/assetgen/files/mp3_file.h"
#include "tools/assetgen/files/wav_file.h"
#include "tools/assetgen/sound/music.h"
#include "tools/assetgen/sound/sound_effects.h"

namespace assetgen {

void addSoundAssets(AssetMakers& makers) {
  makers[assets::kButtonTapSound] = [] { return encodeWav(buttonTap()); };
  makers[assets::kCorrectTapSound] = [] { return encodeWav(correctTap()); };
  makers[assets::kWrongTapSound] = [] { return encodeWav(wrongTap()); };
  makers[assets::kBackgroundMusic] = [] { return encodeMp3Loop(backgroundTune(), kTuneKbps); };
  makers[assets::kFireSound] = [] { return encodeMp3(fireWhoosh()); };
  makers[assets::kHintSound] = [] { return encodeMp3(magicalStars()); };
  makers[assets::kLevelFinishSound] = [] { return encodeMp3(levelFinish()); };
}

}  // namespace assetgen
