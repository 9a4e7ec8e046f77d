#include "host/desktop/asset_location.h"

#include <system_error>

namespace host {

std::filesystem::path programFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path defaultAssetFolder(const std::filesystem::path& programFolder) {
  const std::filesystem::path buildTree = programFolder / ".." / "assets";
  std::error_code error;
  if (std::filesystem::is_directory(buildTree, error)) return buildTree.lexically_normal();
  return (programFolder / ".." / "share" / "hidden-objects" / "assets").lexically_normal();
}

}  // namespace host
