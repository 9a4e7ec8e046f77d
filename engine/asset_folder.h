#pragma once
// The folder the game's assets are read from. Asset names are plain file names: a name that could point elsewhere
// (a path, "..") has no path, so nothing the game asks for is read from outside the folder.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class AssetFolder {
 public:
  explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // The full path of an asset; nothing for a name that would leave the folder.
  std::optional<std::filesystem::path> path(const std::string& name) const;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace engine
