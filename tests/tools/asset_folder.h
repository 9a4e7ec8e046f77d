#pragma once
// Where the generated assets are, for tests that look at them: the folder named by HO_ASSETS.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace asset_test {

// The folder, or an empty path when HO_ASSETS is not set.
std::filesystem::path assetFolder();

// The bytes of a file in the folder; empty if it cannot be read.
std::vector<std::uint8_t> readAsset(const std::string& name);

}  // namespace asset_test
