// The assets are found beside the program in a build tree and in the data folder once installed.

#include "host/desktop/asset_location.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/run_program.h"

namespace {

TEST(AssetLocation, BuildTreeThenInstalledTreeThenTheConfiguredFolder) {
  host_testing::TempFolder root;
  const std::filesystem::path bin = root.file("bin"), installed = root.file("share/hidden-objects/assets"),
                              configured = root.file("elsewhere");
  std::filesystem::create_directories(bin);
  EXPECT_EQ(host::defaultAssetFolder(bin, configured), installed) << "none exists: the installed one is named";
  std::filesystem::create_directories(configured);
  EXPECT_EQ(host::defaultAssetFolder(bin, configured), configured);
  std::filesystem::create_directories(installed);
  EXPECT_EQ(host::defaultAssetFolder(bin, configured), installed);
  std::filesystem::create_directories(root.file("assets"));
  EXPECT_EQ(host::defaultAssetFolder(bin, configured), std::filesystem::path(root.file("assets")));
}

TEST(AssetLocation, ProgramFolderIsThisTestsFolder) {
  EXPECT_TRUE(std::filesystem::exists(host::programFolder() / "host_tests"));
}

}  // namespace
