// A log line stays one printable line, whatever the file name or message it quotes holds.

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

}  // namespace
