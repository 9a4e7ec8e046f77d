/*
 * Picks order statistics without fully sorting the samples.
 */
#include "bench/stats.h"

#include <algorithm>
#include <cmath>

namespace bench {

double quantile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0;
  const double rank = std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(samples.size()));
  // Nine samples at q 0.5 give rank 5, index 4; the floor of 1 keeps q 0 from wrapping below index
  // 0.
  const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
  return samples[index];
}

double maximum(const std::vector<double>& samples) {
  return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

}  // namespace bench
