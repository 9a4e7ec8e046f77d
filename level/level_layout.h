#pragma once
// Where the playing screen puts its fixed parts, in the 1024 x 768 design space. The same in all nine levels;
// only the pictures and the object positions differ (level_content.h).

#include <array>

#include "content/design_point.h"

namespace level_layout {

// The panel's five slots: thumbnail k and thumbnail k + 5 share slot k. Each thumbnail waits on the hidden row
// just under the window and bounces up to the shown row, slot 1 quickest, so the five arrive one after another.
struct ThumbnailSlot {
  double x;
  float entranceSeconds;
};
inline constexpr std::array<ThumbnailSlot, 5> kThumbnailSlots{{
    {211.57695, 1.0f},
    {311.447754, 1.2f},
    {408.238129, 1.4f},
    {508.108917, 1.6f},
    {606.844849, 1.8f},
}};
inline constexpr double kThumbnailShownY = 48.47625;
inline constexpr double kThumbnailHiddenY = -48.47625;

inline constexpr DesignPoint kPanel{513.134888, 53.502216};
inline constexpr DesignPoint kHintButton{102.789108, 51.475616};
inline constexpr DesignPoint kHintsLabel{101.654213, 35.506016};
inline constexpr DesignPoint kTimeLabel{715.7948, 36.559849};
inline constexpr DesignPoint kScoreLabel{832.526917, 36.559849};

// The side-menu column: the setting button at the bottom never moves; folded, the other three lie under it.
inline constexpr DesignPoint kSettingPlace{944.395203, 49.530083};
inline constexpr DesignPoint kLevelPlace{944.395203, 119.407219};
inline constexpr DesignPoint kPausePlace{944.395203, 189.284363};
inline constexpr DesignPoint kSoundPlace{944.395203, 260.134277};
inline constexpr float kFoldSeconds = 0.5f;
// How long the side menu ignores every press after its setting button was pressed.
inline constexpr double kSideMenuLockSeconds = 0.7;

inline constexpr int kSettingTag = 1001;
inline constexpr int kLevelTag = 1002;
inline constexpr int kPauseTag = 1003;
inline constexpr int kSoundTag = 1004;

// The side menu stands above everything the level itself shows.
inline constexpr int kSideMenuZ = 50;
// Objects and what floats over them (the "+10" and "-5" labels, the hint sparkles).
inline constexpr int kObjectZ = 2;

// A found object is sent here, far outside any window, so that no tap can reach it again.
inline constexpr float kFarAway = 1000000.0f;
// Where the effect that greets the second five burns: the bottom edge, under the panel.
inline constexpr float kNextFiveEffectX = 570.0f;
inline constexpr float kNextFiveEffectY = 0.0f;

}  // namespace level_layout
