/*
 * Finds the first touch command whose point lies outside a frame of the given size and words it as
 * an error about that script line.
 */
#include "host/session/script_frame.h"

#include "host/session/number_text.h"

namespace host {

namespace {

using Kind = ScriptCommand::Kind;

// Doubles as the test for a touch: a command without a point gives nullptr, and the caller skips
// it.
const char* touchName(Kind kind) {
  switch (kind) {
    case Kind::Tap:
      return "tap";
    case Kind::Down:
      return "down";
    case Kind::Move:
      return "move";
    case Kind::Up:
      return "up";
    default:
      return nullptr;
  }
}

// The shortest decimal that reads back as the same float, as the line most likely spelled it.
std::string spelled(float value) { return shortestText(value); }

}  // namespace

std::string pointOutsideFrame(const std::vector<ScriptCommand>& commands, int width, int height) {
  for (const ScriptCommand& command : commands) {
    const char* touch = touchName(command.kind);
    if (!touch) continue;
    // In a 1024x768 frame x = 1024 passes and x = 1024.5 is reported.
    if (command.x >= 0 && command.y >= 0 && command.x <= static_cast<float>(width) &&
        command.y <= static_cast<float>(height))
      continue;
    return "line " + std::to_string(command.line) + ": " + touch + " " + spelled(command.x) + " " + spelled(command.y) +
           " lies outside the " + std::to_string(width) + "x" + std::to_string(height) + " frame";
  }
  return {};
}

}  // namespace host
