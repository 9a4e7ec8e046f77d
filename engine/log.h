#pragma once
// The debug log: printf-style lines. Every line goes to the trace and to a sink that a program or a test sets
// (the desktop program writes to standard error; tests read the lines back). Control characters and bytes beyond
// ASCII in a line are escaped (engine/shown_text.h), so that a file name can neither break the line nor talk to
// the terminal.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Trace;

class Log {
 public:
  using Sink = std::function<void(const std::string& line)>;

  // Every line is also an event of `trace`.
  explicit Log(Trace& trace) : trace_(trace) {}
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void line(const std::string& text);

  void setSink(Sink sink) { sink_ = std::move(sink); }
  // Keeps every line, for tests.
  void setKeepLines(bool keep) { keep_ = keep; }
  const std::vector<std::string>& lines() const { return lines_; }
  void clearLines() { lines_.clear(); }

 private:
  Trace& trace_;
  Sink sink_;
  bool keep_ = false;
  std::vector<std::string> lines_;
};

}  // namespace engine
