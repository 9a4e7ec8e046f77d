#pragma once
// Counts the C++ heap allocations (every operator new) made by the calling thread, so a test or a benchmark
// can tell whether a call or a frame allocates. Linking this library replaces operator new for the whole
// program; only tests and benchmarks link it. Other threads (SDL's audio thread) are not counted against the
// code under test, nor are C libraries' own malloc calls.

#include <cstdint>

namespace allocation_counter {

// Allocations this thread has made since it started; never decreases.
std::uint64_t allocationsOnThisThread();

// Allocations this thread made between its construction and count().
class AllocationWindow {
 public:
  AllocationWindow() : start_(allocationsOnThisThread()) {}
  std::uint64_t count() const { return allocationsOnThisThread() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace allocation_counter
