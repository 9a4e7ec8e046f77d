#pragma once
// Runs the desktop program with its working folder set to a given one, with SDL's dummy drivers, and keeps
// its exit status.

#include <filesystem>
#include <string>
#include <vector>

// The exit status of the program with `args`, run in `folder`; -1 when it did not exit normally.
int runProgramIn(const std::filesystem::path& folder, const std::vector<std::string>& args);

// Every file and folder under `folder`, as paths relative to it, sorted.
std::vector<std::string> filesUnder(const std::filesystem::path& folder);
