/*
 * Workers share one atomic counter and each takes the next index until the count is reached, so
 * uneven jobs balance themselves; the calling thread works as well.
 */
#include "tools/assetgen/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace assetgen {

void runInParallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> nextJob{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto worker = [&] {
    for (std::size_t i; (i = nextJob.fetch_add(1)) < count;) {
      try {
        job(i);
      } catch (...) {
        std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
        // Moves the counter to the end, so no worker starts another job; those already running
        // still finish.
        nextJob = count;
      }
    }
  };
  const unsigned extra = std::max(1u, threads) - 1;
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < extra; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace assetgen
