#pragma once
// Counts the C++ heap allocations (every operator new) made by the calling thread, so a test or a benchmark
// can tell whether a call or a frame allocates. Linking this library replaces operator new for the whole
// program; only tests and benchmarks link it. Other threads (SDL's audio thread, the decode threads) are not
// counted against the code under test. malloc, calloc and realloc are replaced and counted apart, so that what
// SDL and the other C libraries allocate on a frame shows too (not under the sanitizers, which replace them).

#include <cstdint>

namespace allocation_counter {

// Allocations this thread has made since it started (operator new); never decreases.
std::uint64_t allocationsOnThisThread();
// Calls of malloc, calloc and realloc this thread has made since it started; 0 when they are not counted.
std::uint64_t cAllocationsOnThisThread();
// Of those, the calls made from the program's own code rather than from a shared library's (SDL, the GL driver,
// the C++ runtime): told apart by the address they return to.
std::uint64_t ownCAllocationsOnThisThread();
bool countsCAllocations();

// Allocations this thread made between its construction and count().
class AllocationWindow {
 public:
  AllocationWindow()
      : start_(allocationsOnThisThread()),
        cStart_(cAllocationsOnThisThread()),
        ownCStart_(ownCAllocationsOnThisThread()) {}
  std::uint64_t count() const { return allocationsOnThisThread() - start_; }
  std::uint64_t cCount() const { return cAllocationsOnThisThread() - cStart_; }
  std::uint64_t ownCCount() const { return ownCAllocationsOnThisThread() - ownCStart_; }

 private:
  std::uint64_t start_;
  std::uint64_t cStart_;
  std::uint64_t ownCStart_;
};

}  // namespace allocation_counter
