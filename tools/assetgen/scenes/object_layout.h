#pragma once
// How big each object picture is. The picture is also the object's touch box, so it should be large enough to
// tap, yet no two boxes of a level may overlap and none may cover the hint button or leave the window.

#include <vector>

#include "tools/assetgen/ui/ui_layout.h"

namespace assetgen {

struct Box {
  double cx = 0, cy = 0, width = 0, height = 0;
};

inline constexpr double kLargestObjectSide = 90;
inline constexpr double kObjectGap = 3;  // design points left between neighbouring boxes

// The side of a square box around each centre: as large as `largest`, but shrunk so that the boxes stay `gap` clear
// of one another, of `keepClear` and of the window's edges.
std::vector<double> fitObjectSides(const std::vector<DesignPoint>& centres, const Box& keepClear, double largest,
                                   double gap);

inline constexpr double kSmallestObjectSide = 60;

// The picture side of object `object` (1 to 10) of level `level` (1 to 9), from the level table. Objects just
// above the bottom panel are also kept off it, as long as that leaves them kSmallestObjectSide.
int objectPictureSide(int level, int object);

}  // namespace assetgen
