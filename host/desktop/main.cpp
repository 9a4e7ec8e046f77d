// The desktop program: reads the command line and the script, then plays the game in a window or headless.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/file_access.h"
#include "engine/shown_text.h"
#include "host/desktop/asset_location.h"
#include "host/desktop/headless_run.h"
#include "host/desktop/heap_settings.h"
#include "host/desktop/options.h"
#include "host/desktop/windowed_run.h"
#include "host/session/script.h"
#include "host/session/script_frame.h"

namespace {

// A name from the command line as a message shows it: control characters escaped, as script words are.
std::string shown(const std::string& name) { return engine::shownText(name); }

int usageError(const std::string& why) {
  std::fprintf(stderr, "hidden-objects: %s\nTry 'hidden-objects --help'.\n", why.c_str());
  return 2;
}

// A script from a file, a pipe (`--script <(...)`) or standard input; never a folder or an endless device.
bool readScript(const std::string& file, std::string& text, std::string& error) {
  if (file == "-") return engine::readDescriptor(STDIN_FILENO, host::kLongestScript, text, error);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat info {};
  const bool folder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
  const bool read = !folder && engine::readDescriptor(fd, host::kLongestScript, text, error);
  ::close(fd);
  if (folder) error = "is a folder, not a file";
  return read;
}

// Whether the recording would write over the script being played: the same file by any name, or the file that
// standard input reads.
bool recordsOverScript(const host::Options& options) {
  if (options.recordFile.empty() || options.scriptFile.empty()) return false;
  struct stat script {};
  struct stat recording {};
  if (::stat(options.recordFile.c_str(), &recording) != 0) return false;
  const bool opened = options.scriptFile == "-" ? ::fstat(STDIN_FILENO, &script) == 0
                                                : ::stat(options.scriptFile.c_str(), &script) == 0;
  return opened && script.st_dev == recording.st_dev && script.st_ino == recording.st_ino;
}

// Standard input, output or error closed by the caller (`>&-`) are held on /dev/null, opened the other way (the
// input for writing, the outputs for reading): using them fails as on a closed descriptor ("Bad file
// descriptor"), and no file or socket a library opens later (a display's connection) can take a number of theirs
// and receive the trace.
void holdClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

// What is wrong with `assets` as the asset folder, as a message names it; empty when nothing is. A folder the
// program may not list or enter (another user's, or under a parent it may not enter) is refused as a missing one
// is, instead of played as a game of empty sprites and silence.
std::string assetFolderProblem(const std::filesystem::path& assets) {
  const std::string quoted = "\"" + shown(assets.string()) + "\"";
  std::error_code failed;
  const std::filesystem::file_status status = std::filesystem::status(assets, failed);
  if (status.type() == std::filesystem::file_type::not_found) return "the asset folder " + quoted + " does not exist";
  if (failed) return "cannot read the asset folder " + quoted + ": " + failed.message();
  if (!std::filesystem::is_directory(status)) return "the asset folder " + quoted + " is not a folder";
  if (::faccessat(AT_FDCWD, assets.c_str(), R_OK | X_OK, AT_EACCESS) != 0)
    return "cannot read the asset folder " + quoted + ": " + std::strerror(errno);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  holdClosedStandardDescriptors();
  // A closed pipe (`--trace | head`) is a write that fails like any other: reported with its reason, status 1.
  std::signal(SIGPIPE, SIG_IGN);
  host::keepFreedPictureMemory();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const host::ParsedOptions parsed = host::parseOptions(args);
  if (!parsed.options) return usageError(parsed.error);
  const host::Options& options = *parsed.options;
  if (options.help) {
    std::fputs(host::helpText().c_str(), stdout);
    return 0;
  }

  const std::string scriptName = options.scriptFile == "-" ? "standard input" : shown(options.scriptFile);
  if (recordsOverScript(options)) {
    std::fprintf(stderr, "hidden-objects: --record would overwrite the script \"%s\" it plays\n", scriptName.c_str());
    return 2;
  }
  std::vector<host::ScriptCommand> script;
  if (!options.scriptFile.empty()) {
    std::string text, error;
    if (!readScript(options.scriptFile, text, error)) {
      std::fprintf(stderr, "hidden-objects: cannot read the script \"%s\": %s\n", scriptName.c_str(), error.c_str());
      return 2;
    }
    host::ParsedScript commands = host::parseScript(text);
    if (!commands.commands) {
      std::fprintf(stderr, "hidden-objects: %s: %s\n", shown(options.scriptFile).c_str(), commands.error.c_str());
      return 2;
    }
    script = std::move(*commands.commands);
    if (const std::string outside = host::pointOutsideFrame(script, options.width, options.height); !outside.empty()) {
      std::fprintf(stderr, "hidden-objects: %s: %s\n", shown(options.scriptFile).c_str(), outside.c_str());
      return 2;
    }
  }

  // A folder given or not, the game never starts without one: a missing default folder is named as a wrong
  // --assets is, rather than played as a game of empty sprites and silence.
  const std::filesystem::path assets =
      options.assets.empty() ? host::defaultAssetFolder(host::programFolder()) : options.assets;
  if (const std::string why = assetFolderProblem(assets); !why.empty()) {
    std::fprintf(stderr, "hidden-objects: %s\n", why.c_str());
    return 2;
  }
  return options.headless ? host::runHeadless(options, assets, std::move(script))
                          : host::runWindowed(options, assets, std::move(script));
}
