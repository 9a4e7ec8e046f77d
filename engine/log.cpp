#include "engine/log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/shown_text.h"
#include "engine/trace.h"

namespace engine {

void Log::print(const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  line(buffer);
}

void Log::problem(const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  problemLine(buffer);
}

// A line may quote a file name or a decoder's message: whatever bytes they hold, it stays one printable line.
std::string Log::kept(const std::string& text) {
  std::string shown = shownText(text);
  if (trace_.enabled()) trace_.event("log \"" + shown + "\"");
  if (keep_) lines_.push_back(shown);
  return shown;
}

void Log::line(const std::string& text) {
  const std::string shown = kept(text);
  if (sink_) sink_(shown);
}

void Log::problemLine(const std::string& text) {
  const std::string shown = kept(text);
  if (problemSink_)
    problemSink_(shown);
  else if (sink_)
    sink_(shown);
}

}  // namespace engine
