// The command line: what it accepts, and a clear reason for what it does not.

#include "host/desktop/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::parseOptions;

// An empty argument list is a valid command line. The result carries either options or an error
// text, so each test checks that options is set before reading through it.
TEST(Options, DefaultsAreAWindowOfTheDesignSize) {
  const auto parsed = parseOptions({});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->width, 1024);
  EXPECT_EQ(parsed.options->height, 768);
  EXPECT_FALSE(parsed.options->fullscreen);
  EXPECT_FALSE(parsed.options->softwareDrawing);
  EXPECT_TRUE(parsed.options->assets.empty());
  EXPECT_TRUE(parsed.options->moreGamesUrl.empty());
}

// A value may follow its option as the next argument or be joined to it with an equals sign. Both
// lists below say the same thing and must give equal options, so a new option with a value belongs
// in both.
TEST(Options, AcceptsEachOptionInBothSpellings) {
  // The folder name contains a space to show that an argument is taken whole and not split again.
  const std::vector<std::string> spaced{"--size",
                                        "1280x800",
                                        "--fullscreen",
                                        "--assets",
                                        "/a b",
                                        "--more-games-url",
                                        "https://example.org",
                                        "--quit-after",
                                        "2.5",
                                        "--screenshot",
                                        "s.png",
                                        "--software-drawing"};
  // Seven arguments here against twelve above: the five options with values shrink to one argument
  // each, while the two switches look the same in both lists.
  const std::vector<std::string> joined{
      "--size=1280x800",  "--fullscreen",       "--assets=/a b",     "--more-games-url=https://example.org",
      "--quit-after=2.5", "--screenshot=s.png", "--software-drawing"};
  // The parse error is printed on failure, which also tells which spelling was refused.
  for (const auto& args : {spaced, joined}) {
    const auto parsed = parseOptions(args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->width, 1280);
    EXPECT_EQ(parsed.options->height, 800);
    EXPECT_TRUE(parsed.options->fullscreen);
    EXPECT_TRUE(parsed.options->softwareDrawing);
    EXPECT_EQ(parsed.options->assets, "/a b");
    EXPECT_EQ(parsed.options->moreGamesUrl, "https://example.org");
    // 2.5 has an exact binary form, so reading it brings no rounding into the comparison.
    EXPECT_DOUBLE_EQ(parsed.options->quitAfterSeconds, 2.5);
    EXPECT_EQ(parsed.options->screenshotAtExit, "s.png");
  }
}

// Each bad command line must leave options unset and give an error containing the expected
// fragment. Matching a fragment leaves the rest of the wording free to change.
TEST(Options, WrongCommandLinesSayWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  // The size cases cover a missing half, a zero, a negative, a third number, a width that is too
  // large and plain letters. "nan" does read as a number, yet it is refused as a time just as 0
  // is. Headless and software drawing are each accepted alone; it is the pair that fails.
  const Case cases[] = {
      {{"--colour"}, "unknown option \"--colour\""},
      {{"-x"}, "unknown option \"-x\""},
      {{"level1"}, "unexpected argument \"level1\""},
      {{"--size"}, "--size needs a value"},
      {{"--size", "1024"}, "WIDTHxHEIGHT"},
      {{"--size", "0x768"}, "WIDTHxHEIGHT"},
      {{"--size", "-5x7"}, "WIDTHxHEIGHT"},
      {{"--size", "1024x768x2"}, "WIDTHxHEIGHT"},
      {{"--size", "99999x768"}, "WIDTHxHEIGHT"},
      {{"--size=axb"}, "WIDTHxHEIGHT"},
      {{"--assets"}, "--assets needs a folder"},
      {{"--assets="}, "--assets needs a folder"},
      {{"--fullscreen=yes"}, "--fullscreen takes no value"},
      {{"--software-drawing=1"}, "--software-drawing takes no value"},
      {{"--headless", "--software-drawing"}, "--software-drawing draws a window"},
      {{"--quit-after", "soon"}, "--quit-after takes a number"},
      {{"--quit-after", "0"}, "--quit-after takes a number"},
      {{"--quit-after", "nan"}, "--quit-after takes a number"},
      {{"--more-games-url"}, "--more-games-url needs an address"},
  };
  for (const Case& c : cases) {
    const auto parsed = parseOptions(c.args);
    // Labels a failure with the first argument, so a case needs at least one.
    EXPECT_FALSE(parsed.options) << c.args.front();
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
  }
}

// Asking for help is a successful parse with a flag set, not an error.
TEST(Options, HelpNamesEveryOption) {
  const auto parsed = parseOptions(std::vector<std::string>{"--help"});
  ASSERT_TRUE(parsed.options);
  EXPECT_TRUE(parsed.options->help);
  // A new option has to be added to this list by hand for its help text to be checked.
  for (const char* option : {"--size", "--fullscreen", "--software-drawing", "HO_SOFTWARE_DRAWING", "--assets",
                             "--more-games-url", "--quit-after", "--screenshot"})
    EXPECT_NE(host::helpText().find(option), std::string::npos) << option;
}

}  // namespace
