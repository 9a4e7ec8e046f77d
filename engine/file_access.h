#pragma once
// Reading and writing the game's files with the checks a damaged or hostile file needs: an asset is only ever a
// regular file (never a folder, a device or a pipe), no read grows past a limit of its kind, and a write that
// fails on the way (a full disk, a closed pipe) says so instead of passing for done.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Empty when `path` names a regular file (links followed) of at most `maxBytes`; otherwise one short reason
// ("is a folder, not a file", "is larger than 16 KB", ...).
std::string regularFileProblem(const std::filesystem::path& path, std::uintmax_t maxBytes);

// The whole of a regular file of at most `maxBytes`. False, with the reason in `error`, for anything else; a
// file that cannot be opened is named with its whole path ("cannot open /a/b.png: No such file or directory").
bool readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::vector<std::uint8_t>& out,
                     std::string& error);

// Everything an open descriptor gives until its end (a pipe, a terminal or a file), at most `maxBytes`. False,
// with the reason, when reading fails (a folder as standard input) or there is more.
bool readDescriptor(int fd, std::uintmax_t maxBytes, std::string& out, std::string& error);

// Creates or replaces `path` with `bytes`. False, with the reason (strerror), when any write, flush or close fails.
bool writeWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error);

// "16 KB", "64 MB": a limit as the messages state it.
std::string byteSize(std::uintmax_t bytes);

}  // namespace engine
