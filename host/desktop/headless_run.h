#pragma once
// A run without a window or a sound device: the game steps 1/60 s at a time as fast as the machine allows,
// driven by a script, until the script ends, it quits, or the game ends the director.

#include <filesystem>
#include <vector>

#include "host/desktop/options.h"
#include "host/session/script.h"

namespace host {

// The exit status: 0.
int runHeadless(const Options& options, const std::filesystem::path& assets, std::vector<ScriptCommand> script);

}  // namespace host
