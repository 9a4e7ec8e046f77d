// The folders are the layers: each may include only from the folders below it. The compiler sees one include
// path for the whole tree, so nothing else would notice a screen that starts to include another screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSource = HO_SOURCE_DIR;

struct Rule {
  std::string folder;
  // The folders its files may include from; its own folder always may.
  std::set<std::string> below;
  // Headers of an allowed folder that belong above it all the same.
  std::set<std::string> forbidden;
};

// The first folder of every project include ("menu/hello_world.h" -> "menu"), with the header, of one file.
std::vector<std::string> projectIncludes(const std::filesystem::path& file) {
  static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
  std::vector<std::string> headers;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, include)) headers.push_back(m[1]);
  }
  return headers;
}

std::string topFolder(const std::string& header, const std::string& ownFolder) {
  if (header.rfind(ownFolder + "/", 0) == 0) return ownFolder;
  return header.substr(0, header.find('/'));
}

TEST(FolderLayers, EachFolderIncludesOnlyFromTheFoldersBelowIt) {
  // The application side of app/ (the application object, the native entries, the registry of every screen)
  // stands above the screens; only the shared conventions, the destinations and the globals stand below.
  const std::set<std::string> appAboveTheScreens = {"app/game_screens.h", "app/game_application.h",
                                                    "app/native_entries.h", "app/headless_host.h"};
  const Rule rules[] = {
      {"content", {}, {}},
      {"menu", {"app", "content", "engine"}, appAboveTheScreens},
      {"levelselect", {"app", "content", "engine"}, appAboveTheScreens},
      {"level", {"app", "content", "engine"}, appAboveTheScreens},
      {"tools/assetgen", {"content"}, {}},
  };
  for (const Rule& rule : rules) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / rule.folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      ++files;
      for (const std::string& header : projectIncludes(entry.path())) {
        const std::string from = topFolder(header, rule.folder);
        const bool allowed = (from == rule.folder || rule.below.count(from)) && !rule.forbidden.count(header);
        EXPECT_TRUE(allowed) << std::filesystem::relative(entry.path(), kSource).string() << " includes " << header;
      }
    }
    EXPECT_GT(files, 0) << "no sources found under " << rule.folder;
  }
}

}  // namespace
