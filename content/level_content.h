#pragma once
// The content of the nine levels: what differs between one level and another.
// Everything else about a level (countdown, hints, panel, boards, side menu) is the same in all nine.

#include <array>
#include <string>

// One object to find: its picture and the design point (1024 x 768 space, origin bottom-left) of its centre.
struct HiddenObject {
  std::string image;
  double designX = 0;
  double designY = 0;
};

// One level's constant row. Object k (1 to 10) is hiddenObjects[k - 1]; its thumbnail is thumbnailImages[k - 1].
struct LevelContent {
  int levelNumber = 0;
  std::string backgroundImage;
  std::array<HiddenObject, 10> hiddenObjects;
  std::array<std::string, 10> thumbnailImages;
};

inline constexpr int kLevelCount = 9;
inline constexpr int kObjectsPerLevel = 10;

// The row of level `levelNumber` (1 to 9). Asking for any other number is a programming error (asserted).
const LevelContent& levelContent(int levelNumber);
