// The desktop program: reads the command line and the script, then plays the game in a window or headless.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "host/desktop/asset_location.h"
#include "host/desktop/headless_run.h"
#include "host/desktop/options.h"
#include "host/desktop/script.h"
#include "host/desktop/script_frame.h"
#include "host/desktop/windowed_run.h"

namespace {

int usageError(const std::string& why) {
  std::fprintf(stderr, "hidden-objects: %s\nTry 'hidden-objects --help'.\n", why.c_str());
  return 2;
}

bool readText(const std::string& file, std::string& text) {
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const host::ParsedOptions parsed = host::parseOptions(args);
  if (!parsed.options) return usageError(parsed.error);
  const host::Options& options = *parsed.options;
  if (options.help) {
    std::fputs(host::helpText().c_str(), stdout);
    return 0;
  }

  std::vector<host::ScriptCommand> script;
  if (!options.scriptFile.empty()) {
    std::string text;
    if (!readText(options.scriptFile, text)) {
      std::fprintf(stderr, "hidden-objects: cannot read the script \"%s\"\n", options.scriptFile.c_str());
      return 2;
    }
    host::ParsedScript commands = host::parseScript(text);
    if (!commands.commands) {
      std::fprintf(stderr, "hidden-objects: %s: %s\n", options.scriptFile.c_str(), commands.error.c_str());
      return 2;
    }
    script = std::move(*commands.commands);
    if (const std::string outside = host::pointOutsideFrame(script, options.width, options.height); !outside.empty()) {
      std::fprintf(stderr, "hidden-objects: %s: %s\n", options.scriptFile.c_str(), outside.c_str());
      return 2;
    }
  }

  const std::filesystem::path assets =
      options.assets.empty() ? host::defaultAssetFolder(host::programFolder(), HO_CONFIGURED_ASSETS) : options.assets;
  return options.headless ? host::runHeadless(options, assets, std::move(script))
                          : host::runWindowed(options, assets, std::move(script));
}
