#pragma once
// Bytes the process holds on its heap right now: the allocator's own count, so that freed memory kept in
// the allocator's pools does not count, and resident pages the allocator has not returned do not hide a leak.

#include <cstddef>

std::size_t heapInUse();
// The most resident memory the process has had, in bytes.
std::size_t peakResident();
