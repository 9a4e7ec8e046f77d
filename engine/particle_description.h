#pragma once
// What a particle effect looks like, read from an XML property list of our own keys.
//
// The file's root is a dictionary. Keys (reals unless said; missing optional keys take the default shown):
//   "format"              string, must be "hidden-objects-particles-1"
//   "texture"             string, required: picture file of one particle, in the asset folder
//   "maxParticles"        integer, required, 1 to 5000: particles alive at once at the most
//   "emissionRate"        required, > 0: particles started per second
//   "duration"            seconds the emitter runs; -1 (default) means for ever
//   "lifespan"            required, > 0: seconds a particle lives;  "lifespanVariance" (0)
//   "angle"               degrees, 0 = right, 90 = up (90);         "angleVariance" (0)
//   "speed"               points per second (0);                    "speedVariance" (0)
//   "gravityX", "gravityY"  points per second squared (0)
//   "sourceVarianceX", "sourceVarianceY"  half extents of the area particles start in (0)
//   "startSize", "endSize"  diameter in points (startSize 16; endSize defaults to startSize)
//   "startSizeVariance", "endSizeVariance" (0)
//   "startSpin", "endSpin"  degrees of rotation at birth and death (0)
//   "startColor", "endColor"  arrays of four reals 0 to 1: red, green, blue, alpha (white, opaque)
//   "startColorVariance", "endColorVariance" arrays of four reals (all 0)
//   "additive"            boolean: blend by adding light (true)
// Variances are symmetric: a value v +/- variance, drawn uniformly.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct ParticleDescription {
  std::string texture;
  int maxParticles = 0;
  double emissionRate = 0;
  double duration = -1;
  double lifespan = 0;
  double lifespanVariance = 0;
  double angle = 90;
  double angleVariance = 0;
  double speed = 0;
  double speedVariance = 0;
  double gravityX = 0;
  double gravityY = 0;
  double sourceVarianceX = 0;
  double sourceVarianceY = 0;
  double startSize = 16;
  double startSizeVariance = 0;
  double endSize = 16;
  double endSizeVariance = 0;
  double startSpin = 0;
  double endSpin = 0;
  std::array<double, 4> startColor{1, 1, 1, 1};
  std::array<double, 4> startColorVariance{0, 0, 0, 0};
  std::array<double, 4> endColor{1, 1, 1, 1};
  std::array<double, 4> endColorVariance{0, 0, 0, 0};
  bool additive = true;
};

inline constexpr const char* kParticleFormat = "hidden-objects-particles-1";

// The game's descriptions are about 2 KB. Anything far larger is refused before it is parsed: the property-list
// reader recurses once per level of nesting, and a file of a few megabytes can nest deep enough to overflow it.
inline constexpr std::size_t kLargestParticleDescription = 16 * 1024;

// What one effect may cost to draw: the particles alive at once times the square of the largest diameter one
// can have, in points squared. The game's effects stay under 600,000; this is some twenty-five full frames of
// 1024 x 768 points, so a description that passes cannot slow a frame to a crawl.
inline constexpr double kLargestParticleArea = 20e6;

// Parses a description from the bytes of a property list (XML or binary).
// Returns nothing, and sets `error` to one short reason, when the bytes are not a valid description, are
// larger than kLargestParticleDescription, are a binary list that stands for a larger tree than such a file
// could hold (binary_plist_check.h), or describe an effect that costs more than kLargestParticleArea.
std::optional<ParticleDescription> parseParticleDescription(std::span<const std::uint8_t> bytes,
                                                            std::string* error = nullptr);

}  // namespace engine
