#pragma once
// Counts the C++ heap allocations of the whole program (every operator new), so a benchmark can tell whether
// a frame allocates. The counter is replaced program-wide by linking alloc_counter.cpp; only the bench
// programs link it. Allocations made by C libraries through malloc (SDL's own buffers) are not counted.

#include <cstdint>

namespace bench {

// Allocations since the program started; never decreases.
std::uint64_t allocationCount();

// Allocations made between its construction and count().
class AllocationWindow {
 public:
  AllocationWindow() : start_(allocationCount()) {}
  std::uint64_t count() const { return allocationCount() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace bench
