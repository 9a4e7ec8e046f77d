#include "tools/assetgen/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace assetgen {

// A thread the system will not start is a std::runtime_error naming it, thrown once the others have stopped.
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
        nextJob = count;
      }
    }
  };
  const unsigned extra = std::max(1u, threads) - 1;
  std::vector<std::thread> pool;
  pool.reserve(extra);
  try {
    for (unsigned t = 0; t < extra; ++t) pool.emplace_back(worker);
  } catch (const std::system_error& e) {
    // A thread the system will not start (a limit on processes, no memory for its stack): the threads that did
    // start are stopped and joined, and the run fails with the reason, instead of ending in std::terminate.
    nextJob = count;
    for (std::thread& thread : pool) thread.join();
    throw std::runtime_error("cannot start thread " + std::to_string(pool.size() + 2) + " of " +
                             std::to_string(extra + 1) + ": " + e.what());
  }
  worker();
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace assetgen
