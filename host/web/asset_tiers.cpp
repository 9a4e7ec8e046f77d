// Prints which assets the page fetches together, one "tier name" a line, in the order the page wants them: what
// the main menu shows and plays first, then its music, level selection, what every level shares, and each level's
// own pictures. Run at build time (under node); an asset in no tier or in two stops the build, since the page would
// never fetch it or fetch it twice.
//   asset_tiers > tiers.txt

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "content/asset_names.h"
#include "content/level_content.h"

namespace {

using Tiers = std::vector<std::pair<std::string, std::vector<std::string>>>;

Tiers tiers() {
  using namespace assets;
  std::vector<std::string> menu = kMenuPictures;
  menu.push_back(kButtonTapSound);

  std::vector<std::string> selection = {kSelectionBackground, kBackButton, kSelectionTitle, kNextButton,
                                        kPreviousButton};
  for (int level = 1; level <= kLevelCount; ++level) selection.push_back(levelButton(level));

  std::vector<std::string> shared = {kPanel,
                                     kHintButton,
                                     kSettingButton,
                                     kLevelButton,
                                     kPauseButton,
                                     kSoundOnButton,
                                     kSoundOffButton,
                                     kPopupBackdrop,
                                     kCompletionBoard,
                                     kCompletionHomeButton,
                                     kCompletionContinueButton,
                                     kCompletionRestartButton,
                                     kGameOverBoard,
                                     kGameOverHomeButton,
                                     kGameOverRestartButton,
                                     kPopupBoard,
                                     kPauseLabel,
                                     kContinueButton,
                                     kHomeLabel,
                                     kYesButton,
                                     kNoButton,
                                     kFlameTexture,
                                     kSparkTexture,
                                     kGlowTexture,
                                     kCorrectTapSound,
                                     kWrongTapSound,
                                     kFireSound,
                                     kHintSound,
                                     kLevelFinishSound};
  for (const std::string& effect : particleEffectNames()) shared.push_back(effect);

  Tiers out = {{"menu", menu}, {"music", {kBackgroundMusic}}, {"selection", selection}, {"level", shared}};
  for (int level = 1; level <= kLevelCount; ++level) {
    const LevelContent& content = levelContent(level);
    std::vector<std::string> own = {content.backgroundImage};
    for (const HiddenObject& object : content.hiddenObjects) own.push_back(object.image);
    for (const std::string& thumbnail : content.thumbnailImages) own.push_back(thumbnail);
    out.emplace_back("level" + std::to_string(level), own);
  }
  return out;
}

}  // namespace

int main() {
  const Tiers all = tiers();
  std::map<std::string, int> placed;
  for (const auto& [tier, names] : all)
    for (const std::string& name : names) ++placed[name];
  int wrong = 0;
  for (const std::string& name : assets::allAssetNames()) {
    const int times = placed.contains(name) ? placed[name] : 0;
    if (times != 1) {
      std::fprintf(stderr, "asset_tiers: \"%s\" is in %d tiers, not one\n", name.c_str(), times);
      ++wrong;
    }
    placed.erase(name);
  }
  for (const auto& [name, times] : placed) {
    std::fprintf(stderr, "asset_tiers: \"%s\" is in a tier but the game never loads it\n", name.c_str());
    ++wrong;
  }
  if (wrong) return 1;
  for (const auto& [tier, names] : all)
    for (const std::string& name : names) std::printf("%s %s\n", tier.c_str(), name.c_str());
  return 0;
}
