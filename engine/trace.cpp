/*
 * Stamps events with the clock's time for the sink, formatting nothing while none is set.
 */
#include "engine/trace.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void Trace::event(const std::string& text) {
  if (sink_) sink_(clock_(), text);
}

void Trace::event(const char* format, ...) {
  if (!sink_) return;
  // Longer events are cut to 1023 characters.
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  sink_(clock_(), buffer);
}

}  // namespace engine
