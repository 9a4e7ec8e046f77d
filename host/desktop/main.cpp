// The desktop program: reads the command line, then plays the game in a window.

#include <cstdio>
#include <string>
#include <vector>

#include "host/desktop/asset_location.h"
#include "host/desktop/options.h"
#include "host/desktop/windowed_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const host::ParsedOptions parsed = host::parseOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "hidden-objects: %s\nTry 'hidden-objects --help'.\n", parsed.error.c_str());
    return 2;
  }
  const host::Options& options = *parsed.options;
  if (options.help) {
    std::fputs(host::helpText().c_str(), stdout);
    return 0;
  }
  const std::filesystem::path assets =
      options.assets.empty() ? host::defaultAssetFolder(host::programFolder()) : options.assets;
  return host::runWindowed(options, assets);
}
