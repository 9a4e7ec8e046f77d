// The assets are found beside the program in a build tree and in the data folder once installed.

#include "host/desktop/asset_location.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/run_program.h"

namespace {

TEST(AssetLocation, BuildTreeFirstThenInstalledTree) {
  host_testing::TempFolder root;
  const std::filesystem::path bin = root.file("bin");
  std::filesystem::create_directories(bin);
  EXPECT_EQ(host::defaultAssetFolder(bin), std::filesystem::path(root.file("share/hidden-objects/assets")));
  std::filesystem::create_directories(root.file("assets"));
  EXPECT_EQ(host::defaultAssetFolder(bin), std::filesystem::path(root.file("assets")));
}

TEST(AssetLocation, ProgramFolderIsThisTestsFolder) {
  EXPECT_TRUE(std::filesystem::exists(host::programFolder() / "host_tests"));
}

}  // namespace
