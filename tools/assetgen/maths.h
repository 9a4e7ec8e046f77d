#pragma once
// Constants every room of the generator shares: one definition, so that a unity build sees one.

#include <numbers>

namespace assetgen {

inline constexpr double kPi = std::numbers::pi;

}  // namespace assetgen
