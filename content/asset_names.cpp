#include "tools/assetgen/asset_names.h"

#include "level/level_content.h"

namespace assetgen {

std::vector<std::string> pictureNames() {
  std::vector<std::string> names = {
      // Title screen
      "main_bg.png", "main_title.png", "PLAY.png", "character.png", "moregame.png",
      // Level selection
      "popup_bg2.png", "back.png", "Level-Screen.png", "next.png", "pre.png",
      // Level scene: panel and side menu
      "pnl.png", "HINT.png", "setting_btn.png", "level_btn.png", "pause_btn.png", "sound_on_btn.png",
      "sound_off_btn.png",
      // Boards at the end of a level
      "popup_bg.png", "level_complete_board.png", "level_complete_home_btn.png", "level_complete_continue_btn.png",
      "level_complete_restart_btn.png", "game_over_board.png", "game_over_home_btn.png", "game_over_restar_btn.png",
      // Pause and leave popups
      "board.png", "pause_label.png", "continue_btn.png", "home_label.png", "yes_btn.png", "no_btn.png",
      // Particle pictures
      kFlameTexture, kSparkTexture, kGlowTexture};
  for (int level = 1; level <= kLevelCount; ++level) {
    names.push_back("L" + std::to_string(level) + ".png");
  }
  for (int level = 1; level <= kLevelCount; ++level) {
    const LevelContent& content = levelContent(level);
    names.push_back(content.backgroundImage);
    for (const HiddenObject& object : content.hiddenObjects) names.push_back(object.image);
    for (const std::string& thumbnail : content.thumbnailImages) names.push_back(thumbnail);
  }
  return names;
}

std::vector<std::string> soundEffectNames() { return {"Button Tap.wav", "Correct_tap.wav", "Wrong_tap.wav"}; }

std::vector<std::string> musicNames() { return {"BGM.mp3", "fire.mp3", "magical_stars.mp3", "Level_Finish.mp3"}; }

std::vector<std::string> particleEffectNames() { return {"Untitled 1.plist", "right.plist", "particle_hint.plist"}; }

std::vector<std::string> allAssetNames() {
  std::vector<std::string> names = pictureNames();
  for (auto* more : {soundEffectNames, musicNames, particleEffectNames}) {
    for (std::string& name : more()) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace assetgen
