#pragma once
// The friendly detective who greets the player on the title screen.

#include "tools/assetgen/drawing/canvas.h"

namespace assetgen {

inline constexpr int kCharacterWidth = 280;
inline constexpr int kCharacterHeight = 380;

Canvas paintCharacter();

}  // namespace assetgen
