/*
 * Joins a plain name to the root without looking at the disk, so a returned path may not exist.
 */
#include "engine/asset_folder.h"

namespace engine {

std::optional<std::filesystem::path> AssetFolder::path(const std::string& name) const {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
    return std::nullopt;
  return root_ / name;
}

}  // namespace engine
