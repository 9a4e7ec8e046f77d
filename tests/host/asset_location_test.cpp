// The assets are found where this build installs them, relative to the program, or beside the program in a
// build tree; nowhere else.

#include "host/desktop/asset_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/run_program.h"

namespace {

TEST(AssetLocation, InstalledTreeThenBuildTreeElseTheInstalledFolderIsNamed) {
  const char* const share = "../share/hidden-objects/assets";
  const char* const games = "../share/games/hidden-objects/assets";
  struct Case {
    const char* what;
    const char* program;            // the program's folder, under a fresh root
    const char* installed;          // where the build installs the assets, from the program's folder
    std::vector<std::string> made;  // folders under the root, and "link -> target" links
    const char* found;              // under the root
  };
  const Case cases[] = {
      {"an installed tree", "bin", share, {"share/hidden-objects/assets"}, "share/hidden-objects/assets"},
      {"Debian's games",
       "usr/games",
       games,
       {"usr/share/games/hidden-objects/assets", "usr/share/hidden-objects/assets"},
       "usr/share/games/hidden-objects/assets"},
      {"a build tree", "build/bin", share, {"build/assets"}, "build/assets"},
      {"a tree given another's assets",
       "asan/bin",
       share,
       {"build/assets", "asan/assets -> ../build/assets"},
       "asan/assets"},
      {"an installed tree beside stray assets",
       "bin",
       share,
       {"share/hidden-objects/assets", "assets"},
       "share/hidden-objects/assets"},
      {"an installed tree without its assets",
       "usr/games",
       games,
       {"usr/games", "usr/share/hidden-objects/assets"},
       "usr/share/games/hidden-objects/assets"},
  };
  for (const Case& c : cases) {
    host_testing::TempFolder root;
    for (const std::string& made : c.made) {
      const std::size_t arrow = made.find(" -> ");
      const std::filesystem::path path = root.path() / made.substr(0, arrow);
      std::filesystem::create_directories(arrow == std::string::npos ? path : path.parent_path());
      if (arrow != std::string::npos) std::filesystem::create_symlink(made.substr(arrow + 4), path);
    }
    EXPECT_EQ(host::defaultAssetFolder(root.path() / c.program, c.installed), root.path() / c.found) << c.what;
  }
}

TEST(AssetLocation, ProgramFolderIsThisTestsFolder) {
  EXPECT_TRUE(std::filesystem::exists(host::programFolder() / "host_tests"));
}

}  // namespace
