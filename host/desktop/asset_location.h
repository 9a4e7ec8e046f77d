#pragma once
// Where the game's assets are when no folder is given: where this build installs them, relative to the
// installed program, or beside the program in a build tree. Nothing else is searched, so an installed program
// never plays from whatever folder it happened to be built in.

#include <filesystem>

namespace host {

// The folder holding the running program; empty when the system will not say.
std::filesystem::path programFolder();

// Where this build installs the assets, relative to the folder it installs the program in:
// "../share/hidden-objects/assets" by default, "../share/games/hidden-objects/assets" for /usr/games.
std::filesystem::path installedAssetFolder();

// The first that exists of `programFolder / installed` (an installed tree) and `programFolder/../assets` (a
// build tree, where build/assets holds the generated assets or links to the folder the tree was given); the
// installed one when neither does, so that the folder missing is the one named.
std::filesystem::path defaultAssetFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& installed = installedAssetFolder());

}  // namespace host
