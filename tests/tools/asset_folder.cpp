/*
 * Finds the generated assets through HO_ASSETS and reads them as unsigned bytes.
 */
#include "tools/asset_folder.h"

#include <cstdlib>

#include "support/test_files.h"

namespace asset_test {

std::filesystem::path assetFolder() {
  const char* folder = std::getenv("HO_ASSETS");
  return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

std::vector<std::uint8_t> readAsset(const std::string& name) {
  const std::string bytes = testing_support::readWholeFile(assetFolder() / name);
  // Converting each char keeps a byte such as 0xFF at 255.
  return {bytes.begin(), bytes.end()};
}

}  // namespace asset_test
