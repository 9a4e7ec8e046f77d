// The folders are the layers: a file may include only from its own folder and from the folders its layer stands
// on, which all lie lower in the table below. The compiler sees one include path for the whole tree, so nothing
// else would notice a screen that starts to include another screen, the engine a backend, or a lower folder a
// header of the program above it. Every folder of the tree that holds C++ belongs to a layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kSource = HO_SOURCE_DIR;

struct Layer {
  std::string folder;              // a file belongs to the deepest folder of the table that holds it
  std::set<std::string> standsOn;  // the folders its files may include from, besides its own
};

std::vector<Layer> layers() {
  const std::set<std::string> screenBase = {"shell", "content", "engine"};
  std::vector<Layer> table = {
      {"content", {}},
      {"cmake", {}},  // the browser build's configuration header for libplist
      {"tools/allocation_counter", {}},
      {"tools/assetgen", {"content"}},
      {"engine", {}},
      {"engine/backend", {"engine"}},
      {"engine/backend/headless", {"engine", "engine/backend"}},
      {"engine/backend/software", {"engine", "engine/backend"}},  // plain C++: knows no window
      // The desktop's backend presents the software drawing where SDL's renderer has no GPU.
      {"engine/backend/sdl", {"engine", "engine/backend", "engine/backend/software"}},
      {"engine/backend/web", {"engine", "engine/backend"}},
      {"tools/app_icon", {"engine", "engine/backend"}},  // reads and writes pictures as the game does
      {"shell", {"content", "engine"}},
      {"menu", screenBase},
      {"levelselect", screenBase},
      {"level", screenBase},
      {"game", {"menu", "levelselect", "level", "shell", "content", "engine", "engine/backend/headless"}},
      {"host/session", {"game", "shell", "content", "engine"}},
      {"host/desktop",
       {"host/session", "game", "shell", "content", "engine", "engine/backend", "engine/backend/headless",
        "engine/backend/sdl"}},
      {"host/web",
       {"host/session", "game", "shell", "content", "engine", "engine/backend", "engine/backend/headless",
        "engine/backend/web"}},
  };
  // The game's own folders; what tests, measures or fuzzes it stands on any of them.
  std::set<std::string> game;
  for (const Layer& layer : table) game.insert(layer.folder);
  const auto over = [&](std::set<std::string> folders) {
    folders.insert(game.begin(), game.end());
    return folders;
  };
  table.push_back({"tests/support", game});
  // A fuzz target may build its inputs with the tests' own writers (binary property lists).
  table.push_back({"fuzz", {"engine", "engine/backend", "host/session", "tests/support"}});
  table.push_back({"bench", over({"tests/support"})});
  for (const char* tests : {"tests/shell", "tests/game", "tests/engine", "tests/host", "tests/level",
                            "tests/levelselect", "tests/menu", "tests/reliability"})
    table.push_back({tests, over({"tests/support"})});
  // The art's tests tap the painted look-alikes in a level played as the level tests play one.
  table.push_back({"tests/tools", over({"tests/support", "tests/level"})});
  table.push_back({"tests/bench", {"bench"}});
  return table;
}

// The deepest folder of the table holding a file (given from the top of the tree), if any.
std::optional<std::string> layerOf(const std::vector<Layer>& table, const fs::path& file) {
  std::optional<std::string> owner;
  const std::string path = file.generic_string();
  for (const Layer& layer : table)
    if (path.rfind(layer.folder + "/", 0) == 0 && (!owner || layer.folder.size() > owner->size())) owner = layer.folder;
  return owner;
}

std::vector<std::string> projectIncludes(const fs::path& file) {
  static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
  std::vector<std::string> headers;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, include)) headers.push_back(m[1]);
  }
  return headers;
}

// Where the compiler finds a quoted include: beside the file, then from the top of the tree, then (for the tests,
// the bench and the fuzz targets) from tests/.
std::optional<fs::path> resolve(const fs::path& file, const std::string& header) {
  std::vector<fs::path> candidates = {file.parent_path() / header, fs::path(header)};
  const std::string top = *file.begin();
  if (top == "tests" || top == "bench" || top == "fuzz") candidates.push_back(fs::path("tests") / header);
  for (const fs::path& candidate : candidates)
    if (fs::is_regular_file(kSource / candidate)) return candidate.lexically_normal();
  return std::nullopt;
}

// The C++ files of the tree, from its top; build trees, hidden folders and installed packages left out.
std::vector<fs::path> sourceFiles() {
  std::vector<fs::path> files;
  for (auto entry = fs::recursive_directory_iterator(kSource); entry != fs::recursive_directory_iterator(); ++entry) {
    const std::string name = entry->path().filename().string();
    if (entry->is_directory() && (name.rfind("build", 0) == 0 || name[0] == '.' || name == "node_modules")) {
      entry.disable_recursion_pending();
      continue;
    }
    const std::string extension = entry->path().extension().string();
    if (entry->is_regular_file() && (extension == ".h" || extension == ".cpp" || extension == ".c"))
      files.push_back(fs::relative(entry->path(), kSource));
  }
  return files;
}

TEST(FolderLayers, EachLayerStandsOnlyOnLayersBelowIt) {
  const std::vector<Layer> table = layers();
  std::set<std::string> below;
  for (const Layer& layer : table) {
    EXPECT_FALSE(below.contains(layer.folder)) << layer.folder << " is listed twice";
    for (const std::string& folder : layer.standsOn)
      EXPECT_TRUE(below.contains(folder)) << layer.folder << " stands on " << folder << ", which is not below it";
    below.insert(layer.folder);
  }
}

TEST(FolderLayers, EveryFileIncludesOnlyFromItsOwnFolderAndTheLayersItStandsOn) {
  const std::vector<Layer> table = layers();
  std::map<std::string, const Layer*> byFolder;
  for (const Layer& layer : table) byFolder[layer.folder] = &layer;
  std::map<std::string, int> filesIn;
  for (const fs::path& file : sourceFiles()) {
    const std::optional<std::string> owner = layerOf(table, file);
    if (!owner) {
      ADD_FAILURE() << file.generic_string() << " is in no layer: give its folder a place in the table";
      continue;
    }
    ++filesIn[*owner];
    const Layer& layer = *byFolder.at(*owner);
    for (const std::string& header : projectIncludes(kSource / file)) {
      const std::optional<fs::path> found = resolve(file, header);
      if (!found) {
        ADD_FAILURE() << file.generic_string() << " includes \"" << header << "\", which is no file of the tree";
        continue;
      }
      const std::optional<std::string> from = layerOf(table, *found);
      const bool allowed = from && (*from == *owner || layer.standsOn.contains(*from));
      EXPECT_TRUE(allowed) << file.generic_string() << " (" << *owner << ") includes " << found->generic_string()
                           << " (" << from.value_or("no layer") << ")";
    }
  }
  for (const Layer& layer : table) EXPECT_GT(filesIn[layer.folder], 0) << "no C++ files under " << layer.folder;
}

// The rule itself: the deepest folder owns a file, and a header found beside a test or from tests/ belongs there.
TEST(FolderLayers, FilesBelongToTheDeepestFolderListed) {
  const std::vector<Layer> table = layers();
  const struct {
    const char* file;
    const char* layer;
  } cases[] = {
      {"engine/node.h", "engine"},
      {"engine/backend/letterbox.h", "engine/backend"},
      {"engine/backend/sdl/sdl_backend.h", "engine/backend/sdl"},
      {"engine/backend/software/software_drawing.h", "engine/backend/software"},
      {"shell/screen.h", "shell"},
      {"tests/game/jni_entries/native_init_probe.cpp", "tests/game"},
  };
  for (const auto& c : cases) EXPECT_EQ(layerOf(table, c.file).value_or("none"), c.layer) << c.file;
  EXPECT_FALSE(layerOf(table, "shellfish/x.h").has_value()) << "a folder is not its namesake's prefix";
  EXPECT_EQ(resolve("tests/host/automation_test.cpp", "host/run_program.h").value_or(""),
            fs::path("tests/host/run_program.h"));
  EXPECT_EQ(resolve("host/desktop/main.cpp", "host/session/script.h").value_or(""), fs::path("host/session/script.h"));
  EXPECT_FALSE(resolve("level/level_end.cpp", "support/headless_game.h")) << "tests/ is on the tests' path only";
}

}  // namespace
