#pragma once
// A point of the game's design space: 1024 x 768, origin bottom-left. The screens map it onto the window they
// measure; the asset generator paints its pictures around the same points.

struct DesignPoint {
  double x;
  double y;
};
