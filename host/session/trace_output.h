#pragma once
// The trace and the dumps as the program prints them: one line per event, "T KIND DETAILS", T the game time in
// seconds with three decimals; a dump is one line of JSON.

#include <cstdio>
#include <string>

namespace engine {
class Engine;
}

namespace host {

// "1.250 effect \"Button Tap.wav\"" for an event at 1.25 s.
std::string traceLine(double seconds, const std::string& event);

// An output of whole lines (standard output, for the trace and dumps). Each line is written out as soon as it is
// printed, so that a run that is killed or crashes leaves every line it printed; the first write that fails (a
// full disk, a closed pipe) is kept with its reason, so that the run cannot pass for a whole one.
class LineOutput {
 public:
  // `out` must outlive the output; `what` names it in the message ("the standard output (trace and dumps)").
  LineOutput(std::FILE* out, std::string what) : out_(out), what_(std::move(what)) {}
  // Writes `text` and a newline.
  void line(const std::string& text);
  // 0 when every line was written in full; otherwise 1, after saying so with the reason on standard error.
  int finish();

 private:
  std::FILE* out_;
  std::string what_;
  std::string failure_;  // strerror of the first write that failed
};

// Sends the engine's trace to `out`, a line per event; `out` must outlive the engine's trace sink.
void printTrace(engine::Engine& engine, LineOutput& out);

}  // namespace host
