#pragma once
// Runs a piece of a test in a child process of its own, within a memory and a time limit, so that a fault that
// would build gigabytes or never end fails the test instead of taking the machine with it.

#include <cstddef>
#include <functional>
#include <string>

namespace testing_support {

struct RunLimits {
  std::size_t memoryBytes = std::size_t{1} << 30;  // resident memory of the child at the most
  double seconds = 20;                             // from the fork to the end of the work
};

struct BoundedRun {
  enum class End { Finished, OverMemory, OverTime, Crashed };
  End end = End::Crashed;
  std::string output;        // what the work returned, when it finished
  std::string what() const;  // "finished", "went over 1024 MB", ...
};

// Runs `work` in a forked child and gives back what it returned. The child's resident size is watched by a
// thread of its own (an address-space limit would not do under AddressSanitizer, which reserves terabytes);
// past a limit the child ends at once, and the parent kills it by its pid if it does not.
BoundedRun runBounded(const std::function<std::string()>& work, const RunLimits& limits = {});

}  // namespace testing_support
