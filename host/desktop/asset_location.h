#pragma once
// Where the game's assets are when no folder is given: beside the program in a build tree, in the shared data
// folder when installed.

#include <filesystem>

namespace host {

// The folder holding the running program; empty when the system will not say.
std::filesystem::path programFolder();

// The first that exists of `<bin>/../assets` (a build tree), `<bin>/../share/hidden-objects/assets` (an
// installed tree) and `configured` (the folder the build tree was configured with, when its assets live
// elsewhere); the installed folder when none does, so that what is missing is named.
std::filesystem::path defaultAssetFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& configured = {});

}  // namespace host
