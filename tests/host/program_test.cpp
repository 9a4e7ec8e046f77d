// The real program, started as a player would start it, with SDL's dummy video driver and software renderer.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "engine/backend/image_file.h"
#include "host/desktop/asset_location.h"
#include "host/run_program.h"
#include "support/headless_game.h"

namespace {

using host_testing::runProgram;
using host_testing::TempFolder;

struct Rgb {
  int r, g, b;
};

Rgb pixel(const engine::Image& image, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

engine::Image load(const std::filesystem::path& path) {
  std::string error;
  auto image = engine::loadImageFile(path.string(), error);
  EXPECT_TRUE(image) << path << ": " << error;
  return image.value_or(engine::Image{});
}

TEST(Program, WrongCommandLinesExitWithStatus2AndAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--size", "big"}, "--size takes WIDTHxHEIGHT"},
      {{"--size"}, "--size needs a value"},
      {{"stray"}, "unexpected argument \"stray\""},
      // A link the more-games button would refuse is refused at start, as the help says.
      {{"--more-games-url", "javascript:alert(1)"}, "--more-games-url takes an http or https address"},
      {{"--more-games-url", "file:///etc/passwd"}, "--more-games-url takes an http or https address"},
      {{"--more-games-url", "https://example.org/\nrm -rf"}, "not \"https://example.org/\\x0Arm"},
      {{"--more-games-url", "http://a b"}, "--more-games-url takes an http or https address"},
      // Addresses a browser would refuse to open (with an end, should the option ever be taken).
      {{"--more-games-url", "http://example.com:99999/", "--headless", "--quit-after", "0.1"},
       "--more-games-url takes an http or https address"},
      {{"--more-games-url", "https://[::1", "--headless", "--quit-after", "0.1"},
       "--more-games-url takes an http or https address"},
      {{"--headless", "--screenshot", "shot.png"}, "--screenshot needs a window"},
  };
  for (const Case& c : cases) {
    const auto run = runProgram(c.args);
    EXPECT_EQ(run.status, 2) << c.args.front();
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos) << "points to the help";
    EXPECT_TRUE(run.out.empty());
  }
}

// Runs the program as a user who may not read a folder the test made and closed to it: as root, who reads
// everything, the program runs as nobody and the folder's mode is 700; as anyone else, the test's own user runs
// it and the mode is 0.
struct AnotherUser {
  bool asNobody = ::geteuid() == 0;
  std::filesystem::perms closed = asNobody ? std::filesystem::perms::owner_all : std::filesystem::perms::none;
  std::string runner = asNobody ? "/usr/bin/setpriv" : "";
  // `program` must be one nobody may run: a copy in the test's folder, wherever the tree is built.
  std::vector<std::string> args(const std::string& program, std::vector<std::string> programArgs) const {
    if (!asNobody) return programArgs;
    std::vector<std::string> all = {"--reuid=65534", "--regid=65534", "--clear-groups", "--", program};
    all.insert(all.end(), programArgs.begin(), programArgs.end());
    return all;
  }
};

// Inputs the program cannot use end it at once with status 2 and a line that names them; none aborts or runs
// on empty.
TEST(Program, UnusableInputsExitWithStatus2AndNameThem) {
  TempFolder folder;
  // Asset folders the program cannot read: one it may not list, one under a parent it may not enter.
  const AnotherUser other;
  if (other.asNobody && !std::filesystem::exists(other.runner)) GTEST_SKIP() << "no " << other.runner;
  std::filesystem::permissions(folder.path(), std::filesystem::perms::all & ~std::filesystem::perms::others_write &
                                                  ~std::filesystem::perms::group_write);
  const std::string unlisted = folder.file("unlisted"), unentered = folder.file("closed/assets");
  std::filesystem::create_directories(unlisted);
  std::filesystem::create_directories(unentered);
  folder.write("unlisted/PLAY.png", "");
  std::filesystem::permissions(unlisted, other.closed);
  std::filesystem::permissions(folder.file("closed"), other.closed);
  const std::string file = folder.write("plain.txt", "not a folder");
  std::filesystem::create_directory(folder.file("scripts"));
  // The program installed without its assets: it names the folder it installs them in, and plays nothing from
  // the tree it was built in.
  std::filesystem::create_directory(folder.file("bin"));
  const std::string lone = folder.file("bin/hidden-objects");
  std::filesystem::copy_file(HO_PROGRAM, lone);
  const std::string installed = (folder.path() / "bin" / host::installedAssetFolder()).lexically_normal().string();
  struct Case {
    std::vector<std::string> args;
    std::string stdinFrom;
    std::string reason;
    std::string program = {};  // this tree's program unless given
  };
  const std::string script = folder.write("play.script", "wait 0.2\n");
  std::filesystem::create_symlink(script, folder.file("link.script"));
  const std::string evil = folder.file("evil\x1b]0;title\x07.script");
  const std::string shownEvil = folder.file("evil\\x1B]0;title\\x07.script");
  const Case cases[] = {
      {{"--assets", folder.file("none"), "--headless"},
       "",
       "the asset folder \"" + folder.file("none") + "\" does not exist"},
      // Names are shown escaped, as script words are: a name cannot set the terminal's title.
      {{"--headless", "--script", evil}, "", "cannot read the script \"" + shownEvil + "\": No such file"},
      {{"--assets", evil, "--headless"}, "", "the asset folder \"" + shownEvil + "\" does not exist"},
      // A recording would overwrite the script it plays, by either name or as standard input.
      {{"--script", script, "--record", script}, "", "--record would overwrite the script \"" + script + "\""},
      {{"--script", script, "--record", folder.file("link.script")},
       "",
       "--record would overwrite the script \"" + script + "\""},
      {{"--script", "-", "--record", script}, script, "--record would overwrite the script \"standard input\""},
      {{"--assets", file, "--headless"}, "", "the asset folder \"" + file + "\" is not a folder"},
      {{"--headless", "--script", folder.file("scripts")}, "", "\"" + folder.file("scripts") + "\": is a folder"},
      {{"--headless", "--script", folder.file("none.txt")}, "", "No such file or directory"},
      {{"--headless", "--script", "/dev/zero"}, "", "\"/dev/zero\": is larger than 64 MB"},
      {{"--headless", "--script", "-"}, folder.file("scripts"), "\"standard input\": Is a directory"},
      {{"--headless"}, "", "the asset folder \"" + installed + "\" does not exist", lone},
      {other.args(lone, {"--assets", unlisted, "--headless", "--quit-after", "0.1"}), "",
       "cannot read the asset folder \"" + unlisted + "\": Permission denied", other.asNobody ? other.runner : lone},
      {other.args(lone, {"--assets", unentered, "--quit-after", "0.1"}), "",
       "cannot read the asset folder \"" + unentered + "\": Permission denied", other.asNobody ? other.runner : lone},
  };
  for (const Case& c : cases) {
    const auto run =
        host_testing::runProgramRedirected(c.args, {.stdinFrom = c.stdinFrom, .stdoutTo = {}, .program = c.program});
    EXPECT_EQ(run.status, 2) << c.reason;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(std::any_of(run.err.begin(), run.err.end(), [](char ch) { return ch == '\x1b' || ch == '\x07'; }))
        << run.err;
  }
  EXPECT_EQ(testing_support::readWholeFile(script), "wait 0.2\n") << "the script was left as it was";
  std::filesystem::permissions(unlisted, std::filesystem::perms::owner_all);
  std::filesystem::permissions(folder.file("closed"), std::filesystem::perms::owner_all);
}

// A file that cannot be written in full (here into a full device) is never a silent success: status 1 and the
// system's reason, as --help says.
TEST(Program, WritesThatFailExitWithStatus1AndTheReason) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempFolder folder;
  const std::string script = folder.write("play.txt", "wait 0.2\ntap 5 5\nwait 0.2\n");
  const std::string shooting = folder.write("shoot.txt", "wait 0.2\nscreenshot /dev/full\nwait 0.2\n");
  struct Case {
    std::vector<std::string> args;
    std::string stdoutTo;
    const char* what;
  };
  const Case cases[] = {
      {{"--script", script, "--record", "/dev/full"}, "", "cannot write the recording \"/dev/full\""},
      {{"--quit-after", "0.2", "--screenshot", "/dev/full"}, "", "cannot write the screenshot \"/dev/full\""},
      {{"--script", shooting}, "", "screenshot \"/dev/full\" not written"},
      {{"--headless", "--script", script, "--trace"}, "/dev/full", "cannot write the standard output"},
      {{"--script", script, "--trace"}, "/dev/full", "cannot write the standard output"},
  };
  for (const Case& c : cases) {
    const auto run = host_testing::runProgramRedirected(c.args, {.stdinFrom = {}, .stdoutTo = c.stdoutTo});
    EXPECT_EQ(run.status, 1) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.what), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
  }
}

// A closed pipe is a write that fails like any other (`--trace | head -c 10`): status 1 and the reason, never a
// silent death by SIGPIPE.
// A standard output that is closed from the start (`>&-`) is one too, in a window as headless: the program holds
// the descriptor, so that no socket a library opens (a display's connection) takes its number and the trace.
TEST(Program, AClosedPipeIsAFailedWriteWithStatus1AndTheReason) {
  TempFolder folder;
  const std::string script = folder.write("play.txt", "wait 0.2\ntap 5 5\nwait 0.2\ndump\n");
  enum class Output { ClosedPipe, Closed };
  struct Case {
    std::vector<std::string> args;
    const char* what;
    Output output = Output::ClosedPipe;
  };
  const Case cases[] = {
      {{"--headless", "--script", script, "--trace"}, "cannot write the standard output (trace and dumps)"},
      {{"--headless", "--script", script}, "cannot write the standard output (trace and dumps)"},
      {{"--script", script, "--trace"}, "cannot write the standard output (trace and dumps)"},
      {{"--script", script, "--record", "/dev/stdout"}, "cannot write the recording \"/dev/stdout\""},
      {{"--headless", "--trace", "--quit-after", "2"},
       "cannot write the standard output (trace and dumps)",
       Output::Closed},
      {{"--trace", "--quit-after", "2"}, "cannot write the standard output (trace and dumps)", Output::Closed},
      {{"--script", script}, "cannot write the standard output (trace and dumps)", Output::Closed},
  };
  for (const Case& c : cases) {
    const bool closed = c.output == Output::Closed;
    const auto run = host_testing::runProgramRedirected(
        c.args, {.stdinFrom = {}, .stdoutTo = {}, .program = {}, .stdoutClosedPipe = !closed, .stdoutClosed = closed});
    const std::string reason = std::string(c.what) + (closed ? ": Bad file descriptor" : ": Broken pipe");
    EXPECT_EQ(run.status, 1) << reason << ": " << run.err;
    EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
  }
}

// A second program recording into the file another is writing is refused, so that neither recording holds
// lines of the other's session; the first records on.
TEST(Program, ARecordingThatAnotherProgramWritesIsRefused) {
  TempFolder folder;
  const std::string recording = folder.file("same.rec");
  host_testing::StartedProgram first({"--script", "-", "--record", recording}, "wait 2\nback\nwait 0.5\n");
  for (int i = 0; i < 200 && testing_support::readWholeFile(recording).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_FALSE(testing_support::readWholeFile(recording).empty()) << "the first program never started recording";
  const auto second = runProgram({"--script", "-", "--record", recording}, "wait 0.1\ntap 5 5\nwait 0.1\n");
  EXPECT_EQ(second.status, 1) << second.err;
  EXPECT_NE(second.err.find("cannot write the recording \"" + recording + "\": another program is recording into it"),
            std::string::npos)
      << second.err;
  const auto firstRun = first.wait();
  EXPECT_EQ(firstRun.status, 0) << firstRun.err;
  const std::string recorded = testing_support::readWholeFile(recording);
  EXPECT_NE(recorded.find("\nback\n"), std::string::npos) << recorded;
  EXPECT_EQ(recorded.find("down"), std::string::npos) << "the second session's tap is not in it: " << recorded;
  EXPECT_EQ(recorded.find("# recorded"), recorded.rfind("# recorded")) << recorded;
}

// A run that is killed leaves every trace line it printed: the trace goes out a line at a time.
TEST(Program, AKilledRunLeavesItsTraceUpToTheEnd) {
  host_testing::StartedProgram run({"--headless", "--script", "-", "--trace"},
                                   "wait 1\ntap 693 255\nwait 2.5\nwait 1000000\n");
  bool seen = false;
  for (int i = 0; i < 200 && !seen; ++i) {
    seen = run.outputSoFar().find(" scene LevelScene\n") != std::string::npos;
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  run.kill(SIGKILL);
  EXPECT_TRUE(seen) << "after 10 s the trace file holds: \"" << run.outputSoFar() << "\"";
  EXPECT_NE(run.outputSoFar().find("1.000 effect \"Button Tap.wav\"\n"), std::string::npos) << run.outputSoFar();
}

// A damaged picture is one line on standard error, naming the file: libpng's own messages become that line's
// reason instead of lines of their own.
TEST(Program, EachDamagedPictureIsOneLineNamingIt) {
  const auto assets = testing_support::generatedAssets();
  if (!std::filesystem::exists(assets / "main_bg.png")) GTEST_SKIP() << "no generated assets";
  TempFolder folder;
  const std::string copy = folder.file("assets");
  std::filesystem::create_directory(copy);
  for (const auto& entry : std::filesystem::directory_iterator(assets))
    std::filesystem::create_symlink(entry.path(), std::filesystem::path(copy) / entry.path().filename());
  const auto damage = [&](const std::string& name, auto change) {
    std::string bytes = testing_support::readWholeFile(assets / name);
    change(bytes);
    std::filesystem::remove(std::filesystem::path(copy) / name);
    std::ofstream(std::filesystem::path(copy) / name, std::ios::binary) << bytes;
  };
  damage("PLAY.png", [](std::string& bytes) { bytes.resize(bytes.size() / 8); });                          // cut short
  damage("main_bg.png", [](std::string& bytes) { bytes[5000] = static_cast<char>(bytes[5000] ^ 0x10); });  // in IDAT
  const auto run = runProgram({"--assets", copy, "--headless", "--quit-after", "0.5"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.err);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count)
    EXPECT_TRUE(line.starts_with("cannot load picture \"PLAY.png\": ") ||
                line.starts_with("cannot load picture \"main_bg.png\": "))
        << line;
  EXPECT_EQ(count, 2) << run.err;
}

// An asset folder whose name holds control characters: every line naming a file in it, the game's log and the
// sound backend's alike, shows the name escaped.
TEST(Program, AnAssetFolderNameIsShownEscapedInEveryLine) {
  const auto assets = testing_support::generatedAssets();
  if (!std::filesystem::exists(assets / "main_bg.png")) GTEST_SKIP() << "no generated assets";
  TempFolder folder;
  const std::filesystem::path evil = folder.path() / "evil\x1b]0;title\x07";
  std::filesystem::create_directory(evil);
  for (const auto& entry : std::filesystem::directory_iterator(assets))
    if (entry.path().filename() != "PLAY.png" && entry.path().filename() != "Button Tap.wav")
      std::filesystem::create_symlink(entry.path(), evil / entry.path().filename());
  const std::string script = folder.write("menu.txt", "wait 0.5\ntap 656 102\nwait 0.5\n");  // more games
  const auto run = runProgram({"--assets", evil.string(), "--script", script});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(std::any_of(run.err.begin(), run.err.end(), [](char c) { return c == '\x1b' || c == '\x07'; }))
      << run.err;
  const std::string shown = (folder.path() / "evil\\x1B]0;title\\x07").string();
  EXPECT_NE(run.err.find("cannot load picture \"PLAY.png\": cannot open " + shown + "/PLAY.png"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("cannot load effect \"" + shown + "/Button Tap.wav\""), std::string::npos) << run.err;
}

TEST(Program, HelpGoesToStandardOutput) {
  const auto run = runProgram({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Usage: hidden-objects"), std::string::npos);
  EXPECT_NE(run.out.find("--more-games-url"), std::string::npos);
  EXPECT_NE(run.out.find("Exit status:"), std::string::npos);
  EXPECT_NE(run.out.find("  1  a file or the output could not be written"), std::string::npos);
}

// No display at all (a server, an ssh session) is status 2 and a line that says so, as --help promises, rather than
// a game that runs unseen and never ends on a driver that shows nothing; such a driver runs only when asked for.
TEST(Program, NoDisplayIsAClearMessageAndStatus2) {
  // As over ssh: a runtime folder of the session's own (without one the Wayland library says so, a line of its own).
  TempFolder runtime;
  const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY",
                                              "XDG_RUNTIME_DIR=" + runtime.path().string()};
  const auto with = [&](std::vector<std::string> env) {
    env.insert(env.end(), noDisplay.begin(), noDisplay.end());
    return env;
  };
  // The libraries behind a display that fails (D-Bus) and behind the offscreen driver (Mesa's EGL) leave
  // allocations of their own at exit; in the sanitizer tree LeakSanitizer is not asked about them.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string driversLeak = std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":detect_leaks=0";
  struct Case {
    const char* what;
    std::vector<std::string> env;
    int status;
    const char* said;
  };
  const Case cases[] = {
      {"an unknown driver asked for", {"SDL_VIDEODRIVER=no-such-video-driver"}, 2, "no display"},
      {"no driver asked for", with({"SDL_VIDEODRIVER"}), 2, "no display: neither DISPLAY nor WAYLAND_DISPLAY"},
      {"an empty driver name", with({"SDL_VIDEODRIVER="}), 2, "no display: neither DISPLAY nor WAYLAND_DISPLAY"},
      {"a display that cannot be opened",
       {"SDL_VIDEODRIVER", "DISPLAY=:4719", "WAYLAND_DISPLAY", noDisplay[2], driversLeak},
       2,
       "no display: the one DISPLAY or WAYLAND_DISPLAY names cannot be opened"},
      {"the offscreen driver asked for", with({"SDL_VIDEODRIVER=offscreen", driversLeak}), 0, ""},
      {"the dummy driver asked for", with({"SDL_VIDEODRIVER=dummy"}), 0, ""},
  };
  for (const Case& c : cases) {
    const auto run = runProgram({"--quit-after", "0.2"}, {}, c.env);
    EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
    if (c.status == 0) continue;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.what << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
  }
}

TEST(Program, NoAudioDeviceRunsSilentAndSaysSoOnce) {
  const auto run = runProgram({"--quit-after", "0.1"}, {}, {"SDL_AUDIODRIVER=no-such-audio-driver"});
  EXPECT_EQ(run.status, 0) << run.err;
  const auto first = run.err.find("runs silent");
  ASSERT_NE(first, std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("runs silent", first + 1), std::string::npos) << run.err;
}

class MainMenuScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(assets / "main_bg.png")) GTEST_SKIP() << "no generated assets in " << assets;
  }
  engine::Image shoot(const std::string& size) {
    const std::string file = folder.file("menu-" + size + ".png");
    const auto run = runProgram({"--size", size, "--quit-after", "0.3", "--screenshot", file});
    EXPECT_EQ(run.status, 0) << run.err;
    return load(file);
  }
  const std::filesystem::path assets = testing_support::generatedAssets();
  TempFolder folder;
};

// At the design size every picture sits where the menu puts it, unscaled: the background's corners are the
// artwork's own pixels, and the centres of the buttons and the character are theirs.
TEST_F(MainMenuScreenshot, AtTheDesignSizeThePicturesAreTheArtwork) {
  const engine::Image shot = shoot("1024x768");
  ASSERT_EQ(shot.width, 1024);
  ASSERT_EQ(shot.height, 768);
  const engine::Image background = load(assets / "main_bg.png");
  for (const auto& [x, y] : {std::pair{2, 2}, std::pair{1020, 2}, std::pair{2, 765}, std::pair{1020, 765}}) {
    const Rgb got = pixel(shot, x, y), want = pixel(background, x, y);
    EXPECT_EQ(got.r, want.r) << x << "," << y;
    EXPECT_EQ(got.g, want.g) << x << "," << y;
    EXPECT_EQ(got.b, want.b) << x << "," << y;
  }
  struct Picture {
    const char* file;
    float x, y;  // window points, origin bottom-left
  };
  const Picture pictures[] = {{"PLAY.png", 693.745422f, 255.108292f}, {"moregame.png", 657, 100}};
  for (const Picture& p : pictures) {
    const engine::Image art = load(assets / p.file);
    const Rgb want = pixel(art, art.width / 2, art.height / 2);
    const Rgb got = pixel(shot, static_cast<int>(p.x), static_cast<int>(768 - p.y));
    EXPECT_NEAR(got.r, want.r, 12) << p.file;
    EXPECT_NEAR(got.g, want.g, 12) << p.file;
    EXPECT_NEAR(got.b, want.b, 12) << p.file;
  }
}

// At half the design size the menu scales every picture by one half: the background is the artwork shrunk.
TEST_F(MainMenuScreenshot, AtHalfTheSizeTheArtworkIsHalved) {
  const engine::Image shot = shoot("512x384");
  ASSERT_EQ(shot.width, 512);
  ASSERT_EQ(shot.height, 384);
  const engine::Image background = load(assets / "main_bg.png");
  // The top-left 40 x 40 corner against the average of each 2 x 2 block of the artwork.
  double difference = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const Rgb got = pixel(shot, x, y);
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const Rgb a = pixel(background, 2 * x + dx, 2 * y + dy);
          r += a.r, g += a.g, b += a.b;
        }
      difference += std::abs(got.r - r / 4) + std::abs(got.g - g / 4) + std::abs(got.b - b / 4);
    }
  EXPECT_LT(difference / (40 * 40 * 3), 6.0);
  const engine::Image play = load(assets / "PLAY.png");
  const Rgb want = pixel(play, play.width / 2, play.height / 2);
  const Rgb got = pixel(shot, static_cast<int>(693.745422f / 2), static_cast<int>(384 - 255.108292f / 2));
  EXPECT_NEAR(got.g, want.g, 16);
  EXPECT_NEAR(got.r, want.r, 16);
}

}  // namespace
