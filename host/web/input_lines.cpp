/*
 * Writes each input it is told of as one line of text on standard output, in the order the calls
 * arrive.
 */
#include "host/web/input_lines.h"

#include <cstdio>

namespace host {

namespace {
const char* phaseName(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began:
      return "began";
    case engine::TouchPhase::Moved:
      return "moved";
    case engine::TouchPhase::Ended:
      return "ended";
    case engine::TouchPhase::Cancelled:
      return "cancelled";
  }
  // Reached by a value that is none of the phases above.
  return "?";
}
}  // namespace

// Points are rounded to one decimal, so 512.04 prints as 512.0 and the line may differ slightly
// from what the game received.
void InputLines::touch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint) {
  std::printf("input touch %s %d %.1f %.1f\n", phaseName(phase), id, static_cast<double>(viewPoint.x),
              static_cast<double>(viewPoint.y));
}
void InputLines::back() { std::puts("input back"); }
void InputLines::background() { std::puts("input background"); }
void InputLines::foreground() { std::puts("input foreground"); }
void InputLines::surface() { std::puts("input surface"); }

}  // namespace host
