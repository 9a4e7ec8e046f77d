#include "tools/asset_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace asset_test {

std::filesystem::path assetFolder() {
  const char* folder = std::getenv("HO_ASSETS");
  return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

std::vector<std::uint8_t> readAsset(const std::string& name) {
  std::ifstream in(assetFolder() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace asset_test
