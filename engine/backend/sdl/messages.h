#pragma once
// Where the desktop backend says what went wrong with the machine (no audio device, a font stood in for
// another, a sound file that will not load). These are not the game's log: a headless run has none of them,
// and they must not change its trace.

#include <functional>
#include <string>

namespace engine {

using MessageSink = std::function<void(const std::string& line)>;

// Writes the line to standard error, control characters escaped (engine/shown_text.h).
void writeToStandardError(const std::string& line);

}  // namespace engine
