#include "engine/log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/engine.h"

namespace engine {

void Log::print(const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  line(buffer);
}

void Log::line(const std::string& text) {
  if (engine_.trace().enabled()) engine_.trace().event("log \"" + text + "\"");
  if (keep_) lines_.push_back(text);
  if (sink_) sink_(text);
}

}  // namespace engine
