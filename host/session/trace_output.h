#pragma once
// The trace as the program prints it: one line per event, "T KIND DETAILS", T the game time in seconds with
// three decimals.

#include <cstdio>
#include <string>

namespace engine {
class Engine;
}

namespace host {

// "1.250 effect \"Button Tap.wav\"" for an event at 1.25 s.
std::string traceLine(double seconds, const std::string& event);

// Sends the engine's trace to `out`, a line per event.
void printTrace(engine::Engine& engine, std::FILE* out);

// Flushes `out` at the end of a run. 0 when everything printed on it was written; otherwise 1, after saying so
// with the reason on standard error (a trace into a full disk or a closed pipe must not pass for a whole one).
int finishOutput(std::FILE* out, const char* what);

}  // namespace host
