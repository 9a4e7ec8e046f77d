#pragma once
// Where the game's assets are when no folder is given: beside the program in a build tree, in the shared data
// folder when installed.

#include <filesystem>

namespace host {

// The folder holding the running program; empty when the system will not say.
std::filesystem::path programFolder();

// `<bin>/../assets` when it exists (a build tree), else `<bin>/../share/hidden-objects/assets` (installed).
std::filesystem::path defaultAssetFolder(const std::filesystem::path& programFolder);

}  // namespace host
