// assetgen: writes every picture, sound and particle effect of the game into one folder.
//
//   assetgen OUTPUT_DIR [--threads N] [--only NAME]...
//   assetgen --contact-sheets DIR [--level N]... [--threads N]
//   assetgen --findability [--level N]... [--threads N]
//
// The same program always writes the same bytes, so the build can run it whenever it changes and tests can
// compare runs. With --contact-sheets it writes, instead of the assets, a contact sheet and an answer view of
// each level (all nine unless --level picks some) for judging the scenes by eye; with --findability it prints how
// findable each object is and exits with status 1 when an object fails a fairness check.

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/asset_names.h"
#include "content/level_content.h"
#include "tools/assetgen/asset_makers.h"
#include "tools/assetgen/drawing/emoji.h"
#include "tools/assetgen/measure/contact_sheet.h"
#include "tools/assetgen/measure/findability_report.h"
#include "tools/assetgen/parallel.h"

namespace {

struct Options {
  std::filesystem::path outputDir;
  std::filesystem::path contactSheetDir;
  bool findability = false;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::string> only;
  std::vector<int> levels;
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: assetgen OUTPUT_DIR [--threads N] [--only NAME]...\n"
               "       assetgen --contact-sheets DIR [--level N]... [--threads N]\n"
               "       assetgen --findability [--level N]... [--threads N]\n");
  std::exit(2);
}

int levelNumber(const char* text) {
  const int level = std::atoi(text);
  if (level < 1 || level > kLevelCount) usage();
  return level;
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--threads" && i + 1 < argc) {
      options.threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    } else if (arg == "--only" && i + 1 < argc) {
      options.only.push_back(argv[++i]);
    } else if (arg == "--contact-sheets" && i + 1 < argc) {
      options.contactSheetDir = argv[++i];
    } else if (arg == "--findability") {
      options.findability = true;
    } else if (arg == "--level" && i + 1 < argc) {
      options.levels.push_back(levelNumber(argv[++i]));
    } else if (!arg.empty() && arg[0] != '-' && options.outputDir.empty()) {
      options.outputDir = arg;
    } else {
      usage();
    }
  }
  const int modes = !options.outputDir.empty() + !options.contactSheetDir.empty() + options.findability;
  const bool byLevel = options.outputDir.empty();
  if (modes != 1 || (byLevel && !options.only.empty()) || (!byLevel && !options.levels.empty())) usage();
  if (options.levels.empty()) {
    for (int level = 1; level <= kLevelCount; ++level) options.levels.push_back(level);
  }
  return options;
}

// The generator and the game's list of names must agree exactly, or a file would be missing or stray.
bool makersMatchNames() {
  const std::vector<std::string> names = assets::allAssetNames();
  const std::set<std::string> wanted(names.begin(), names.end());
  bool ok = true;
  for (const std::string& name : wanted) {
    if (!assetgen::assetMakers().count(name)) {
      std::fprintf(stderr, "assetgen: nothing makes \"%s\"\n", name.c_str());
      ok = false;
    }
  }
  for (const auto& [name, maker] : assetgen::assetMakers()) {
    if (!wanted.count(name)) {
      std::fprintf(stderr, "assetgen: \"%s\" is made but not in the list of asset names\n", name.c_str());
      ok = false;
    }
  }
  return ok;
}

// Makes the folder that files are written into; false, with a message, when it cannot be had (a file of that
// name, no permission), so that the run ends with status 1 before any work.
bool madeOutputFolder(const std::filesystem::path& folder) {
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (!failed && std::filesystem::is_directory(folder, failed)) return true;
  if (failed)
    std::fprintf(stderr, "assetgen: cannot make the folder \"%s\": %s\n", folder.string().c_str(),
                 failed.message().c_str());
  else
    std::fprintf(stderr, "assetgen: \"%s\" is not a folder\n", folder.string().c_str());
  return false;
}

int writeContactSheets(const Options& options) {
  if (!madeOutputFolder(options.contactSheetDir)) return 1;
  try {
    assetgen::writeContactSheets(options.contactSheetDir, options.levels, options.threads);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  assetgen::releaseFonts();
  std::printf("assetgen: wrote the contact sheets of %zu levels to %s\n", options.levels.size(),
              options.contactSheetDir.string().c_str());
  return 0;
}

int printFindability(const Options& options) {
  int failed = 0;
  try {
    failed = assetgen::printFindability(stdout, options.levels, options.threads);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  assetgen::releaseFonts();
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parseOptions(argc, argv);
  // Fontconfig reads its configuration once here, before the threads ask it for fonts.
  FcInit();
  if (!options.contactSheetDir.empty()) return writeContactSheets(options);
  if (options.findability) return printFindability(options);
  if (options.only.empty() && !makersMatchNames()) return 1;
  std::vector<std::string> names = options.only.empty() ? assets::allAssetNames() : options.only;
  for (const std::string& name : names) {
    if (!assetgen::assetMakers().count(name)) {
      std::fprintf(stderr, "assetgen: unknown asset \"%s\"\n", name.c_str());
      return 2;
    }
  }
  if (!madeOutputFolder(options.outputDir)) return 1;
  try {
    assetgen::runInParallel(names.size(), options.threads, [&](std::size_t i) {
      const assetgen::Bytes bytes = *assetgen::makeAsset(names[i]);
      const std::filesystem::path target = options.outputDir / names[i];
      const std::filesystem::path partial = target.string() + ".part";
      {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + partial.string());
      }
      // Renamed into place whole, so a game started meanwhile never reads half a file.
      std::filesystem::rename(partial, target);
    });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  assetgen::releaseFonts();
  std::printf("assetgen: wrote %zu files to %s\n", names.size(), options.outputDir.string().c_str());
  return 0;
}
