#pragma once
// Playing in a window: the game steps at 1/60 s by the real clock and the window shows the last step once per
// display frame, until the game ends, the window is closed, or the script (when there is one) ends.

#include <filesystem>

#include "host/desktop/options.h"
#include "host/session/script.h"

namespace host {

// The exit status: 0 when the game, the player or the script ended it, 1 when the screenshot or the recording
// could not be written, 2 when there is no display.
int runWindowed(const Options& options, const std::filesystem::path& assets, std::vector<ScriptCommand> script);

}  // namespace host
