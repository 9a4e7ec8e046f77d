#pragma once
// The program's command line.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace host {

struct Options {
  int width = 1024;  // the game's frame, and the window's first size
  int height = 768;
  bool fullscreen = false;
  bool softwareDrawing = false;  // draw in software even where the display offers a GPU renderer
  std::filesystem::path assets;  // empty: the generated assets next to the program
  std::string moreGamesUrl;      // empty: the more-games button only says that no link is configured
  double quitAfterSeconds = 0;   // 0: run until the game or the player ends it
  std::string screenshotAtExit;  // a PNG of the last frame, written when the program ends
  bool headless = false;         // no window, no sound device, steps as fast as the machine allows
  std::string scriptFile;        // "-" for standard input; empty: no script
  bool trace = false;            // every event on standard output
  std::string recordFile;        // the session's inputs, written as a script
  bool help = false;
};

struct ParsedOptions {
  std::optional<Options> options;  // nothing when the command line is wrong
  std::string error;               // why, in one line
};

// Reads the arguments after the program's name. "--name value" and "--name=value" are both accepted.
ParsedOptions parseOptions(std::span<const std::string> args);

// What --help prints.
std::string helpText();

}  // namespace host
