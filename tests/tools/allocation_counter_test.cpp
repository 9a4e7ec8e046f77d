// The allocation counter tells the program's own C allocations from those a shared library makes inside its calls.

#include "tools/allocation_counter/allocation_counter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

TEST(AllocationCounterTest, TellsTheProgramsOwnMallocFromALibrarys) {
  if (!allocation_counter::countsCAllocations()) GTEST_SKIP() << "malloc is not counted in this build";
  const allocation_counter::AllocationWindow window;
  void* volatile own = std::malloc(16);
  char* volatile copy = strdup("made by the C library's malloc call");
  ASSERT_NE(own, nullptr);
  ASSERT_NE(copy, nullptr);
  std::free(own);
  std::free(copy);
  EXPECT_EQ(window.cCount(), 2u);
  EXPECT_EQ(window.ownCCount(), 1u) << "the test's own malloc, not strdup's";
  EXPECT_EQ(window.count(), 0u) << "no operator new";
}

}  // namespace
