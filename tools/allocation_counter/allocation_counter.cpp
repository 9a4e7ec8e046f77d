#include "tools/allocation_counter/allocation_counter.h"

#include <cstdint>
#include <cstdlib>
#include <new>

// The C allocator is replaced too, except under the sanitizers, which bring their own: glibc's own entry
// points stay reachable under their internal names.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HO_COUNT_C_ALLOCATIONS 0
#else
#define HO_COUNT_C_ALLOCATIONS 1
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* p, std::size_t size);
#endif

#if HO_COUNT_C_ALLOCATIONS
// The linker's marks around the program's own code (the libraries are shared objects mapped elsewhere).
extern "C" const char __executable_start;
extern "C" const char etext;
#endif

namespace {
thread_local std::uint64_t allocations = 0;
thread_local std::uint64_t cAllocations = 0;
thread_local std::uint64_t ownCAllocations = 0;

#if HO_COUNT_C_ALLOCATIONS
// Counts a C allocation, and as the program's own when it returns into the program's code.
inline void countC(const void* returnAddress) {
  ++cAllocations;
  const auto at = reinterpret_cast<std::uintptr_t>(returnAddress);
  if (at >= reinterpret_cast<std::uintptr_t>(&__executable_start) && at < reinterpret_cast<std::uintptr_t>(&etext))
    ++ownCAllocations;
}
#endif

void* allocate(std::size_t size) {
  ++allocations;
#if HO_COUNT_C_ALLOCATIONS
  if (void* p = __libc_malloc(size ? size : 1)) return p;
#else
  if (void* p = std::malloc(size ? size : 1)) return p;
#endif
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  ++allocations;
  const auto alignment = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace allocation_counter {
std::uint64_t allocationsOnThisThread() { return allocations; }
std::uint64_t cAllocationsOnThisThread() { return cAllocations; }
std::uint64_t ownCAllocationsOnThisThread() { return ownCAllocations; }
bool countsCAllocations() { return HO_COUNT_C_ALLOCATIONS != 0; }
}  // namespace allocation_counter

#if HO_COUNT_C_ALLOCATIONS
// malloc, calloc and realloc as the C libraries (SDL, libpng, the C++ runtime's own) call them; operator new
// goes to glibc directly, so each allocation is counted once.
extern "C" void* malloc(std::size_t size) {
  countC(__builtin_return_address(0));
  return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
  countC(__builtin_return_address(0));
  return __libc_calloc(count, size);
}
extern "C" void* realloc(void* p, std::size_t size) {
  countC(__builtin_return_address(0));
  return __libc_realloc(p, size);
}
#endif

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

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
