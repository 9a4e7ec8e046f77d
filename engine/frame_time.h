#pragma once
// The game's clock step and how due times are compared.
//
// Headless runs, tests and benchmarks advance the director by kFrameStep at a time; the desktop program turns
// real time into whole steps of it. Frame times are sums of steps that are not exact binary fractions, so sixty
// steps of 1/60 s add up to a hair under one second: a time counts as reached once the sum is within
// kTimeSlack of it. Scheduled calls and actions both compare that way, so a 1 s action and a 1 s timer end on
// the same frame (the 60th).

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameStep = 1.0 / kFramesPerSecond;
inline constexpr double kTimeSlack = 1e-6;

// Whole frames of kFrameStep covering `seconds`, rounded to the nearest frame.
inline int framesIn(double seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5); }

}  // namespace engine
