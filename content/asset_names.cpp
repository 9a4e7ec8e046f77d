/*
 * Builds the lists of asset names from the constants and the level table. pictureNames joins the
 * fixed pictures with what each level adds, and allAssetNames chains the four lists, pictures
 * first. Nothing is cached: each call returns a fresh vector that the caller may change.
 */
#include "content/asset_names.h"

#include "content/level_content.h"

namespace assets {

std::string levelButton(int level) { return "L" + std::to_string(level) + ".png"; }

std::vector<std::string> pictureNames() {
  std::vector<std::string> names = {
      // Title screen
      kMenuBackground, kMenuTitle, kPlayButton, kMenuCharacter, kMoreGamesButton,
      // Level selection
      kSelectionBackground, kBackButton, kSelectionTitle, kNextButton, kPreviousButton,
      // Level scene: panel and side menu
      kPanel, kHintButton, kSettingButton, kLevelButton, kPauseButton, kSoundOnButton, kSoundOffButton,
      // Boards at the end of a level
      kPopupBackdrop, kCompletionBoard, kCompletionHomeButton, kCompletionContinueButton, kCompletionRestartButton,
      kGameOverBoard, kGameOverHomeButton, kGameOverRestartButton,
      // Pause and leave popups
      kPopupBoard, kPauseLabel, kContinueButton, kHomeLabel, kYesButton, kNoButton,
      // Particle pictures
      kFlameTexture, kSparkTexture, kGlowTexture};
  for (int level = 1; level <= kLevelCount; ++level) names.push_back(levelButton(level));
  for (int level = 1; level <= kLevelCount; ++level) {
    // A level adds 21 names here: its background, ten objects and ten thumbnails. Duplicates are
    // kept, so a picture named by two levels is listed twice.
    const LevelContent& content = levelContent(level);
    names.push_back(content.backgroundImage);
    for (const HiddenObject& object : content.hiddenObjects) names.push_back(object.image);
    for (const std::string& thumbnail : content.thumbnailImages) names.push_back(thumbnail);
  }
  return names;
}

std::vector<std::string> soundEffectNames() { return {kButtonTapSound, kCorrectTapSound, kWrongTapSound}; }

std::vector<std::string> musicNames() { return {kBackgroundMusic, kFireSound, kHintSound, kLevelFinishSound}; }

std::vector<std::string> particleEffectNames() { return {kNextFiveEffect, kFoundEffect, kHintEffect}; }

std::vector<std::string> allAssetNames() {
  std::vector<std::string> names = pictureNames();
  // These are function pointers, so each list is built on its turn; the loop keeps the returned
  // vector alive while its strings are moved out.
  for (auto* more : {soundEffectNames, musicNames, particleEffectNames}) {
    for (std::string& name : more()) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace assets
