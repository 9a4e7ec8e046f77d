#pragma once
// Order statistics of a set of samples, for figures that must hold on a noisy machine.

#include <vector>

namespace bench {

// The value below which a fraction q (0 to 1) of the samples lie (nearest rank); 0 for no samples.
double quantile(std::vector<double> samples, double q);
inline double median(std::vector<double> samples) { return quantile(std::move(samples), 0.5); }
// The largest sample; 0 for no samples.
double maximum(const std::vector<double>& samples);

}  // namespace bench
