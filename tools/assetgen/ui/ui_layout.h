#pragma once
// Where the game puts its pictures and its own text, in design points (1024 x 768, origin bottom-left).
// The painters need these to leave room for what the game draws on top (texts, labels, thumbnails).

#include "content/design_point.h"

namespace assetgen {

inline constexpr double kDesignWidth = 1024;
inline constexpr double kDesignHeight = 768;

// Level scene: the bottom panel and what sits on it.
inline constexpr DesignPoint kPanelCentre{513.1, 53.5};
inline constexpr int kPanelWidth = 1030;  // a little wider than the window so no edge shows
inline constexpr int kPanelHeight = 107;
inline constexpr DesignPoint kHintCentre{102.789108, 51.475616};
inline constexpr int kHintSize = 80;
inline constexpr DesignPoint kHintCountLabel{101.7, 35.5};
inline constexpr double kThumbnailSlotX[5] = {211.6, 311.4, 408.2, 508.1, 606.8};
inline constexpr double kThumbnailSlotY = 48.5;
inline constexpr int kThumbnailSize = 80;
inline constexpr DesignPoint kClockText{715.8, 36.6};
inline constexpr DesignPoint kScoreText{832.5, 36.6};
inline constexpr DesignPoint kSettingButton{944.4, 49.5};
inline constexpr int kSideButtonSize = 64;

// Boards: where the game writes the score.
inline constexpr DesignPoint kLevelCompleteBoard{512, 447};
inline constexpr DesignPoint kLevelCompleteScore{544, 418};
inline constexpr DesignPoint kGameOverBoard{512, 449};
inline constexpr DesignPoint kGameOverScore{530, 419};
inline constexpr double kBoardButtonsY = 229;

// A point of the design space as a pixel of a picture of width x height centred on `centre` (y grows down).
inline DesignPoint pixelIn(DesignPoint centre, double width, double height, DesignPoint point) {
  return {point.x - (centre.x - width / 2), (centre.y + height / 2) - point.y};
}

}  // namespace assetgen
