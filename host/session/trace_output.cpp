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

void printTrace(engine::Engine& engine, std::FILE* out) {
  engine.trace().setSink([out](double time, const std::string& event) {
    const std::string line = traceLine(time, event) + "\n";
    std::fputs(line.c_str(), out);
  });
}

int finishOutput(std::FILE* out, const char* what) {
  errno = 0;
  const bool flushed = std::fflush(out) == 0;
  if (flushed && !std::ferror(out)) return 0;
  std::fprintf(stderr, "hidden-objects: cannot write %s: %s\n", what,
               errno != 0 ? std::strerror(errno) : "a write failed");
  return 1;
}

}  // namespace host
