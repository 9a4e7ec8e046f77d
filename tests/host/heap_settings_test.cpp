// The heap settings the program starts with: a whole-window picture's block comes from the heap rather than a
// fresh mapping, and once freed it stays for the next picture instead of going back to the system. (A program
// of its own, so that no earlier test has moved glibc's own thresholds.)

#include "host/desktop/heap_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

TEST(HeapSettings, PictureSizedBlocksComeFromTheHeapAndStayForTheNext) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "the settings are glibc's";
#else
  host::keepFreedPictureMemory();
  const struct mallinfo2 before = mallinfo2();
  if (before.arena == 0) GTEST_SKIP() << "the allocator is not glibc's (a sanitizer's)";
  constexpr std::size_t kWholeWindow = 1024 * 768 * 4;
  void* picture = std::malloc(kWholeWindow);
  ASSERT_NE(picture, nullptr);
  std::memset(picture, 1, kWholeWindow);
  const struct mallinfo2 holding = mallinfo2();
  EXPECT_EQ(holding.hblkhd, before.hblkhd) << "the block was mapped afresh";
  std::free(picture);
  const struct mallinfo2 after = mallinfo2();
  EXPECT_GE(after.fordblks, kWholeWindow) << "the freed block went back to the system";
#endif
}

}  // namespace
