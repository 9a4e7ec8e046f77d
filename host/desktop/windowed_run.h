#pragma once
// Playing in a window: the game steps at 1/60 s by the real clock and the window shows the last step once per
// display frame, until the game ends or the window is closed.

#include <filesystem>

#include "host/desktop/options.h"

namespace host {

// The exit status: 0 when the game or the player ended it, 2 when there is no display.
int runWindowed(const Options& options, const std::filesystem::path& assets);

}  // namespace host
