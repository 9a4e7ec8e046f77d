#pragma once
// The debug log: printf-style lines. Every line goes to the trace and to a sink that a program or a test sets
// (the desktop program writes to standard error; tests read the lines back). A line that says something went
// wrong (a file that cannot be loaded) is a problem: the same in the trace and the kept lines, it goes to the
// problem sink where a program sets one (the page shows problems apart from the game's chatter), else to the sink.
// Control characters and bytes beyond ASCII in a line are escaped (engine/shown_text.h), so that a file name can
// neither break the line nor talk to the terminal.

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
  void problem(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void problemLine(const std::string& text);

  void setSink(Sink sink) { sink_ = std::move(sink); }
  void setProblemSink(Sink sink) { problemSink_ = std::move(sink); }
  // Keeps every line, for tests.
  void setKeepLines(bool keep) { keep_ = keep; }
  const std::vector<std::string>& lines() const { return lines_; }
  void clearLines() { lines_.clear(); }

 private:
  // Into the trace and the kept lines; gives the line as shown.
  std::string kept(const std::string& text);

  Trace& trace_;
  Sink sink_;
  Sink problemSink_;
  bool keep_ = false;
  std::vector<std::string> lines_;
};

}  // namespace engine
