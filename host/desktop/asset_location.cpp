/*
 * Works out the asset folder from where the running executable lies, which it learns from the
 * /proc/self/exe link of Linux.
 */
#include "host/desktop/asset_location.h"

#include <system_error>

namespace host {

std::filesystem::path programFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path installedAssetFolder() { return HO_INSTALLED_ASSETS; }

std::filesystem::path defaultAssetFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& installed) {
  // Normalising only edits the text: /usr/bin joined with ../share/x becomes /usr/share/x without
  // a look at the disk. An absolute `installed` would replace programFolder altogether.
  const std::filesystem::path installedTree = (programFolder / installed).lexically_normal();
  const std::filesystem::path buildTree = (programFolder / ".." / "assets").lexically_normal();
  std::error_code error;
  for (const auto& candidate : {installedTree, buildTree})
    if (std::filesystem::is_directory(candidate, error)) return candidate;
  return installedTree;
}

}  // namespace host
