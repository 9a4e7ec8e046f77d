#include "tools/assetgen/scenes/object_layout.h"

#include <algorithm>
#include <cmath>

#include "content/level_content.h"

namespace assetgen {

std::vector<double> fitObjectSides(const std::vector<DesignPoint>& centres, const Box& keepClear, double largest,
                                   double gap) {
  std::vector<double> sides;
  for (size_t i = 0; i < centres.size(); ++i) {
    const DesignPoint c = centres[i];
    const double toEdge = std::min({c.x, kDesignWidth - c.x, c.y, kDesignHeight - c.y});
    double side = std::min(largest, 2 * toEdge - gap);
    // Two boxes are apart when they are apart along either axis.
    const double clearHalf = std::max(std::abs(c.x - keepClear.cx) - keepClear.width / 2,
                                      std::abs(c.y - keepClear.cy) - keepClear.height / 2);
    side = std::min(side, 2 * clearHalf - gap);
    for (size_t j = 0; j < centres.size(); ++j) {
      if (j == i) continue;
      const double apart = std::max(std::abs(c.x - centres[j].x), std::abs(c.y - centres[j].y));
      // Each of the pair takes at most half of what is between them.
      side = std::min(side, apart - gap);
    }
    sides.push_back(std::max(side, 0.0));
  }
  return sides;
}

int objectPictureSide(int level, int object) {
  const LevelContent& content = levelContent(level);
  std::vector<DesignPoint> centres;
  for (const HiddenObject& o : content.hiddenObjects) centres.push_back({o.designX, o.designY});
  const Box hint{kHintCentre.x, kHintCentre.y, kHintSize, kHintSize};
  const std::vector<double> sides = fitObjectSides(centres, hint, kLargestObjectSide, kObjectGap);
  double side = sides[static_cast<size_t>(object - 1)];
  const double panelTop = kPanelCentre.y + kPanelHeight / 2.0;
  const double abovePanel = 2 * (centres[static_cast<size_t>(object - 1)].y - panelTop);
  if (abovePanel < side) side = std::max(std::min(side, kSmallestObjectSide), abovePanel);
  // Whole pixels, rounded down so the box never grows past what was fitted.
  return static_cast<int>(std::floor(side));
}

}  // namespace assetgen
