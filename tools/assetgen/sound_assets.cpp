/*
 * Fills the table of makers with the game's sounds. Each entry is a function that synthesises its
 * samples and encodes them on demand, so adding the entries costs no synthesis. Tap sounds are
 * encoded as WAV, the music as an MP3 loop, the rest as MP3.
 */
#include "tools/assetgen/sound_assets.h"

#include "content/asset_names.h"
#include "tools/assetgen/mp3_file.h"
#include "tools/assetgen/music.h"
#include "tools/assetgen/sound_effects.h"
#include "tools/assetgen/wav_file.h"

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
