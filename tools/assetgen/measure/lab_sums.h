#pragma once
// Running sums of a picture's colours, from which the mean colour of any rectangle takes four look-ups: the
// saliency of every place of a scene, and the scene shrunk to the cells a template search works on.

#include <vector>

#include "tools/assetgen/measure/lab_image.h"

namespace assetgen {

class LabSums {
 public:
  explicit LabSums(const LabImage& scene);
  int width() const { return width_; }
  int height() const { return height_; }
  // The sums over [left, right) x [top, bottom), clipped to the scene, and how many pixels that was.
  LabMean over(int left, int top, int right, int bottom) const;

 private:
  int width_, height_;
  std::vector<double> L_, a_, b_;  // (width + 1) x (height + 1), zero along the top row and the left column
};

}  // namespace assetgen
