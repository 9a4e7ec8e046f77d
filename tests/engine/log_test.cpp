// A log line stays one printable line, whatever the file name or message it quotes holds; a problem goes where the
// program shows problems, and is the same line everywhere else.

#include "engine/log.h"

#include <gtest/gtest.h>

#include "support/headless_game.h"

namespace {

TEST(Log, ControlCharactersAndBytesBeyondAsciiAreEscapedEverywhereTheLineGoes) {
  testing_support::HeadlessGame game;
  std::vector<std::string> traced, sunk;
  // Both sinks are set before printing, since they are to catch this very line.
  game.engine.trace().setSink([&](double, const std::string& event) { traced.push_back(event); });
  game.engine.log().setSink([&](const std::string& line) { sunk.push_back(line); });
  game.engine.log().print("cannot open %s: %s", "/tmp/\x1b]0;title\x07/caf\xc3\xa9.png", "gone\nsecond line");
  // Each byte outside printable ASCII becomes \x and two capital hex digits, so the line break
  // turns into \x0A and the accented letter into two escapes. Characters such as ']' and ';' stay
  // as they are.
  const std::string shown = "cannot open /tmp/\\x1B]0;title\\x07/caf\\xC3\\xA9.png: gone\\x0Asecond line";
  ASSERT_FALSE(game.engine.log().lines().empty());
  EXPECT_EQ(game.engine.log().lines().back(), shown);
  EXPECT_EQ(sunk, std::vector<std::string>{shown});
  EXPECT_EQ(traced, std::vector<std::string>{"log \"" + shown + "\""});
}

// The page shows problems apart from the game's chatter; the trace and the kept lines do not tell them apart, and
// a program that sets no problem sink (the desktop) gets both in its one sink, in order.
TEST(Log, ProblemsGoToTheProblemSinkAndAreOtherwiseLines) {
  testing_support::HeadlessGame game;
  std::vector<std::string> traced, sunk, problems;
  game.engine.trace().setSink([&](double, const std::string& event) { traced.push_back(event); });
  game.engine.log().setSink([&](const std::string& line) { sunk.push_back(line); });
  game.engine.log().print("x==>%d", 1);
  game.engine.log().problem("cannot load picture \"%s\": %s", "a\x01.png", "gone");
  EXPECT_EQ(sunk, (std::vector<std::string>{"x==>1", "cannot load picture \"a\\x01.png\": gone"}));

  game.engine.log().setProblemSink([&](const std::string& line) { problems.push_back(line); });
  game.engine.log().problemLine("more=\"x\" is not an address");
  game.engine.log().line("faluse no objects found");
  EXPECT_EQ(problems, std::vector<std::string>{"more=\"x\" is not an address"});
  EXPECT_EQ(sunk.back(), "faluse no objects found");
  EXPECT_EQ(sunk.size(), 3u);
  EXPECT_EQ(traced,
            (std::vector<std::string>{"log \"x==>1\"", "log \"cannot load picture \"a\\x01.png\": gone\"",
                                      "log \"more=\"x\" is not an address\"", "log \"faluse no objects found\""}));
}

}  // namespace
