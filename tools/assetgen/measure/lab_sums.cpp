/*
 * Builds summed-area tables of the three colour planes once, after which the sum over a rectangle
 * costs the same whatever its size.
 */
#include "tools/assetgen/measure/lab_sums.h"

#include <algorithm>

namespace assetgen {

LabSums::LabSums(const LabImage& scene)
    : width_(scene.width),
      height_(scene.height),
      L_(static_cast<size_t>(width_ + 1) * static_cast<size_t>(height_ + 1)),
      a_(L_.size()),
      b_(L_.size()) {
  const int w = width_ + 1;
  for (int y = 0; y < height_; ++y) {
    double rowL = 0, rowA = 0, rowB = 0;
    for (int x = 0; x < width_; ++x) {
      const Lab c = scene.at(x, y);
      rowL += c.L, rowA += c.a, rowB += c.b;
      // Entry (x + 1, y + 1) covers the pixels up to and including (x, y): this row so far plus
      // everything above. The shift leaves the zero border that spares over() special cases at the
      // edges.
      const auto i = static_cast<size_t>((y + 1) * w + x + 1), up = static_cast<size_t>(y * w + x + 1);
      L_[i] = L_[up] + rowL;
      a_[i] = a_[up] + rowA;
      b_[i] = b_[up] + rowB;
    }
  }
}

LabMean LabSums::over(int left, int top, int right, int bottom) const {
  left = std::clamp(left, 0, width_), right = std::clamp(right, 0, width_);
  top = std::clamp(top, 0, height_), bottom = std::clamp(bottom, 0, height_);
  LabMean sum;
  // Nothing left after clipping: a count of 0, whose mean() is Lab zero.
  if (right <= left || bottom <= top) return sum;
  const int w = width_ + 1;
  const auto tl = static_cast<size_t>(top * w + left), tr = static_cast<size_t>(top * w + right);
  const auto bl = static_cast<size_t>(bottom * w + left), br = static_cast<size_t>(bottom * w + right);
  // The strips to the left and above are taken off, and their shared corner, removed twice, is put
  // back. For a single row of 1, 2, 3, columns [1, 3) give 6 - 1 - 0 + 0 = 5.
  sum.L = L_[br] - L_[bl] - L_[tr] + L_[tl];
  sum.a = a_[br] - a_[bl] - a_[tr] + a_[tl];
  sum.b = b_[br] - b_[bl] - b_[tr] + b_[tl];
  sum.count = static_cast<long>(right - left) * (bottom - top);
  return sum;
}

}  // namespace assetgen
