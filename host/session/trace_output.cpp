#include "host/session/trace_output.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/engine.h"

namespace host {

std::string traceLine(double seconds, const std::string& event) {
  char time[32];
  // Frame times are sums of 1/60: round, so that 1.2499999 reads as the 1.250 it stands for.
  std::snprintf(time, sizeof time, "%.3f", std::round(seconds * 1000.0) / 1000.0);
  return std::string(time) + " " + event;
}

// After the first failure glibc gives later writes, and the last flush, no reason of their own (errno stays as
// it was): the reason is kept when it happens.
void LineOutput::line(const std::string& text) {
  errno = 0;
  const bool written = std::fputs(text.c_str(), out_) != EOF && std::fputc('\n', out_) != EOF && std::fflush(out_) == 0;
  if (!written && failure_.empty()) failure_ = errno != 0 ? std::strerror(errno) : "a write failed";
}

int LineOutput::finish() {
  errno = 0;
  if (std::fflush(out_) != 0 && failure_.empty()) failure_ = errno != 0 ? std::strerror(errno) : "a write failed";
  if (failure_.empty() && std::ferror(out_)) failure_ = "a write failed";
  if (failure_.empty()) return 0;
  std::fprintf(stderr, "hidden-objects: cannot write %s: %s\n", what_.c_str(), failure_.c_str());
  return 1;
}

void printTrace(engine::Engine& engine, LineOutput& out) {
  engine.trace().setSink([&out](double time, const std::string& event) { out.line(traceLine(time, event)); });
}

}  // namespace host
