#pragma once
// Runs many independent jobs on a few threads.

#include <cstddef>
#include <functional>

namespace assetgen {

// Calls job(0) ... job(count - 1), each once, on `threads` threads (at least one), and returns when all are done.
// The first exception a job throws is thrown again here once every thread has stopped.
void runInParallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job);

}  // namespace assetgen
