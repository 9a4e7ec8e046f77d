#pragma once
// Every file the game loads from its asset folder, each name spelled here once: the screens load these, the
// generator makes exactly these, and the tests check that each one is there and decodes. The pictures of the
// nine levels are named by the level table (level_content.h).

#include <string>
#include <vector>

namespace assets {

// The main menu.
inline constexpr const char* kMenuBackground = "main_bg.png";
inline constexpr const char* kMenuTitle = "main_title.png";
inline constexpr const char* kPlayButton = "PLAY.png";
inline constexpr const char* kMenuCharacter = "character.png";
inline constexpr const char* kMoreGamesButton = "moregame.png";

// Level selection; each level's button is levelButton(n).
inline constexpr const char* kSelectionBackground = "popup_bg2.png";
inline constexpr const char* kBackButton = "back.png";
inline constexpr const char* kSelectionTitle = "Level-Screen.png";
inline constexpr const char* kNextButton = "next.png";
inline constexpr const char* kPreviousButton = "pre.png";

// A level: the panel, the hint button and the side menu.
inline constexpr const char* kPanel = "pnl.png";
inline constexpr const char* kHintButton = "HINT.png";
inline constexpr const char* kSettingButton = "setting_btn.png";
inline constexpr const char* kLevelButton = "level_btn.png";
inline constexpr const char* kPauseButton = "pause_btn.png";
inline constexpr const char* kSoundOnButton = "sound_on_btn.png";
inline constexpr const char* kSoundOffButton = "sound_off_btn.png";

// The boards at the end of an attempt.
inline constexpr const char* kPopupBackdrop = "popup_bg.png";
inline constexpr const char* kCompletionBoard = "level_complete_board.png";
inline constexpr const char* kCompletionHomeButton = "level_complete_home_btn.png";
inline constexpr const char* kCompletionContinueButton = "level_complete_continue_btn.png";
inline constexpr const char* kCompletionRestartButton = "level_complete_restart_btn.png";
inline constexpr const char* kGameOverBoard = "game_over_board.png";
inline constexpr const char* kGameOverHomeButton = "game_over_home_btn.png";
inline constexpr const char* kGameOverRestartButton = "game_over_restar_btn.png";

// The pause and home popups.
inline constexpr const char* kPopupBoard = "board.png";
inline constexpr const char* kPauseLabel = "pause_label.png";
inline constexpr const char* kContinueButton = "continue_btn.png";
inline constexpr const char* kHomeLabel = "home_label.png";
inline constexpr const char* kYesButton = "yes_btn.png";
inline constexpr const char* kNoButton = "no_btn.png";

// The single particle pictures the effects name in their "texture" key.
inline constexpr const char* kFlameTexture = "particle_flame.png";
inline constexpr const char* kSparkTexture = "particle_spark.png";
inline constexpr const char* kGlowTexture = "particle_glow.png";

// Sound effects.
inline constexpr const char* kButtonTapSound = "Button Tap.wav";
inline constexpr const char* kCorrectTapSound = "Correct_tap.wav";
inline constexpr const char* kWrongTapSound = "Wrong_tap.wav";

// Music, and the effects kept as MP3.
inline constexpr const char* kBackgroundMusic = "BGM.mp3";
inline constexpr const char* kFireSound = "fire.mp3";
inline constexpr const char* kHintSound = "magical_stars.mp3";
inline constexpr const char* kLevelFinishSound = "Level_Finish.mp3";

// Particle effects: the flame that greets the second five, the sparkle of a found object's thumbnail, the
// hint's sparkles.
inline constexpr const char* kNextFiveEffect = "Untitled 1.plist";
inline constexpr const char* kFoundEffect = "right.plist";
inline constexpr const char* kHintEffect = "particle_hint.plist";

// Level selection's button of level `level` (1 to 9): "L<n>.png".
std::string levelButton(int level);

std::vector<std::string> pictureNames();         // .png: screens, buttons, boards, levels, particle pictures
std::vector<std::string> soundEffectNames();     // .wav
std::vector<std::string> musicNames();           // .mp3
std::vector<std::string> particleEffectNames();  // .plist
std::vector<std::string> allAssetNames();        // all of the above

}  // namespace assets
