/*
 * Forks a child that does the work and sends the resulting string back through a pipe. A watchdog
 * thread in the child ends the process with a reserved exit code when a limit is passed. The
 * parent reads until the pipe closes or its own deadline passes, then reaps the child and turns
 * the exit status into an outcome.
 */
#include "support/bounded_run.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <new>
#include <thread>

namespace testing_support {

namespace {

// Exit codes that tell the parent why the child ended. A failed write has no outcome of its own
// and is reported as a crash.
constexpr int kOverMemory = 101, kOverTime = 102, kWriteFailed = 103;

// The second number in statm counts resident pages. When it cannot be read the result is 0, which
// the watchdog takes as within the limit.
std::size_t residentBytes() {
  long pages = 0, resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
  std::fclose(statm);
  return read ? static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

[[noreturn]] void childRuns(const std::function<std::string()>& work, const RunLimits& limits, int out) {
  const auto began = std::chrono::steady_clock::now();
  // The thread starts after the fork because a fork carries over only the calling thread. It is
  // detached, so it holds copies of the limits and the start time.
  std::thread([limits, began] {
    for (;;) {
      if (residentBytes() > limits.memoryBytes) _exit(kOverMemory);
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() > limits.seconds)
        _exit(kOverTime);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }).detach();
  std::string result;
  try {
    result = work();
  } catch (const std::bad_alloc&) {
    _exit(kOverMemory);
  }
  // A pipe may take fewer bytes than offered, so writing resumes where the last write stopped.
  for (std::size_t at = 0; at < result.size();) {
    const ssize_t wrote = ::write(out, result.data() + at, result.size() - at);
    if (wrote <= 0) _exit(kWriteFailed);
    at += static_cast<std::size_t>(wrote);
  }
  // Leaves without running the exit handlers and static destructors inherited from the parent.
  _exit(0);
}

}  // namespace

std::string BoundedRun::what() const {
  switch (end) {
    case End::Finished:
      return "finished";
    case End::OverMemory:
      return "went over its memory limit";
    case End::OverTime:
      return "went over its time limit";
    case End::Crashed:
      return "crashed";
  }
  return "?";
}

BoundedRun runBounded(const std::function<std::string()>& work, const RunLimits& limits) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    childRuns(work, limits, pipeEnds[1]);
  }
  ::close(pipeEnds[1]);
  BoundedRun run;
  if (child < 0) {
    ::close(pipeEnds[0]);
    return run;
  }
  // The child's watchdog ends it; this is the backstop, should the child be stuck where the watchdog cannot run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limits.seconds + 10);
  bool overTime = false;
  // The pipe is emptied before the child is waited for: a result larger than the pipe holds would
  // otherwise leave the child blocked in its write.
  for (char buffer[4096];;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{pipeEnds[0], POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) == 0) {
      ::kill(child, SIGKILL);
      overTime = true;
      break;
    }
    const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
    // Zero means that the last write end has closed, which can only happen because the parent
    // closed its own copy.
    if (got <= 0) break;
    run.output.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Checked first, since a child killed at the deadline did not exit by itself and would otherwise
  // count as crashed.
  if (overTime) {
    run.end = BoundedRun::End::OverTime;
  } else if (WIFEXITED(status)) {
    const int code = WEXITSTATUS(status);
    run.end = code == 0             ? BoundedRun::End::Finished
              : code == kOverMemory ? BoundedRun::End::OverMemory
              : code == kOverTime   ? BoundedRun::End::OverTime
                                    : BoundedRun::End::Crashed;
  }
  // Output from a run that failed may be cut short, so none is handed on.
  if (run.end != BoundedRun::End::Finished) run.output.clear();
  return run;
}

}  // namespace testing_support
