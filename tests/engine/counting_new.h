#pragma once
// Counts the C++ heap allocations made by this thread while a CountingAllocations is alive, so a test can tell
// that a call allocates nothing. Linking counting_new.cpp replaces operator new for the whole test program;
// outside a counting window it only passes through to malloc.

#include <cstdint>

namespace testing_support {

class CountingAllocations {
 public:
  CountingAllocations();
  ~CountingAllocations();
  CountingAllocations(const CountingAllocations&) = delete;
  CountingAllocations& operator=(const CountingAllocations&) = delete;

  // Allocations since construction.
  std::uint64_t count() const;
};

}  // namespace testing_support
