/*
 * Replaces the global operator new and delete so that heap allocations pass through two helpers,
 * which count them while a flag is set. A CountingAllocations clears the counter, then sets the
 * flag; its destructor only clears the flag, so nothing is counted outside a window. Both
 * variables belong to the thread, not the object, so windows on one thread must not overlap: a
 * second one restarts the count, and its end stops counting for both.
 */
#include "counting_new.h"

#include <cstdlib>
#include <new>

namespace {
// Per thread, so that nothing another thread does is counted against the code under test.
thread_local bool counting = false;
thread_local std::uint64_t allocations = 0;

void* allocate(std::size_t size) {
  if (counting) ++allocations;
  // malloc(0) may return null, which would pass for a failure here, so 0 bytes are requested as 1.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  if (counting) ++allocations;
  const auto alignment = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  // Size 20 at alignment 16 becomes (20 + 15) / 16 * 16 = 32; size 0 stays 0 and takes one whole
  // alignment instead.
  if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace testing_support {
CountingAllocations::CountingAllocations() {
  allocations = 0;
  counting = true;
}
CountingAllocations::~CountingAllocations() { counting = false; }
std::uint64_t CountingAllocations::count() const { return allocations; }
}  // namespace testing_support

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }

// Memory from malloc and aligned_alloc alike goes back through free, so one body serves every
// form.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
