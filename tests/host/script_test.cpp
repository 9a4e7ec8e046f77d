// Scripts are read whole before anything runs: every command, and a clear reason for every wrong line.

#include "host/session/script.h"

#include <gtest/gtest.h>

#include "host/desktop/recorder.h"

namespace {

using host::parseScript;
using Kind = host::ScriptCommand::Kind;

TEST(Script, ReadsEveryCommandSkippingCommentsAndBlankLines) {
  // The adjacent literals join into one script, so each \n ends a script line and "  move" tests
  // leading spaces. The comment line and the blank line produce no command.
  const auto parsed = parseScript(
      "# a session\n"
      "\n"
      "wait 1.5   # ninety frames\n"
      "tap 693.5 255\n"
      "down 10 20\n  move -3 4e1\n"
      "up 10 20\n"
      "back\nbackground\nforeground\nsurface\ndump\n"
      "screenshot shot.png\n"
      "wait 0.01\n"
      "quit\n");
  // Stops the test here on a parse failure, because the next line dereferences the commands; the
  // parser's own reason is printed.
  ASSERT_TRUE(parsed.commands) << parsed.error;
  const auto& c = *parsed.commands;
  const Kind kinds[] = {Kind::Wait,       Kind::Tap,        Kind::Down,       Kind::Move,    Kind::Up,
                        Kind::Back,       Kind::Background, Kind::Foreground, Kind::Surface, Kind::Dump,
                        Kind::Screenshot, Kind::Wait,       Kind::Quit};
  // The sizes must match before the loop, which indexes kinds by the position of each command and
  // would otherwise run past its end.
  ASSERT_EQ(c.size(), std::size(kinds));
  for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].kind, kinds[i]) << i;
  // A wait is stored in frames at 60 to the second: 1.5 x 60 = 90.
  EXPECT_EQ(c[0].frames, 90);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_FLOAT_EQ(c[1].x, 693.5f);
  EXPECT_FLOAT_EQ(c[1].y, 255);
  EXPECT_FLOAT_EQ(c[3].x, -3);
  // Exponent notation is accepted, so 4e1 reads as 40.
  EXPECT_FLOAT_EQ(c[3].y, 40);
  EXPECT_EQ(c[10].file, "shot.png");
  // 0.01 x 60 = 0.6 of a frame, which becomes 1; cutting off the fraction would give 0 and no wait
  // at all.
  EXPECT_EQ(c[11].frames, 1) << "rounded to the nearest frame";
}

TEST(Script, ReadsTheTouchScreenAndViewCommands) {
  const auto parsed = parseScript(
      "fdown 10 20\nfmove 11 21 1\nfup 12 22\n"
      "pinch 500 400 60 180\n"
      "view 2.5 300 200\n"
      "wheel 100 200 -2\n"
      "pan -30 40\n");
  ASSERT_TRUE(parsed.commands) << parsed.error;
  const auto& c = *parsed.commands;
  const Kind kinds[] = {Kind::FingerDown, Kind::FingerMove, Kind::FingerUp, Kind::Pinch,
                        Kind::View,       Kind::Wheel,      Kind::Pan};
  ASSERT_EQ(c.size(), std::size(kinds));
  for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].kind, kinds[i]) << i;
  // The third number of fmove is the finger, following X and Y.
  EXPECT_EQ(c[1].finger, 1);
  EXPECT_FLOAT_EQ(c[3].x, 500);
  // Fields a and b hold whatever a command takes besides its point: a pinch's FROM and TO spreads
  // here, the zoom of a view and the notches of a wheel below, both in a.
  EXPECT_FLOAT_EQ(c[3].a, 60);
  EXPECT_FLOAT_EQ(c[3].b, 180);
  EXPECT_FLOAT_EQ(c[4].a, 2.5f);
  EXPECT_FLOAT_EQ(c[4].x, 300);
  EXPECT_FLOAT_EQ(c[4].y, 200);
  EXPECT_FLOAT_EQ(c[5].a, -2);
  EXPECT_FLOAT_EQ(c[6].x, -30);
  EXPECT_FLOAT_EQ(c[6].y, 40);
}

TEST(Script, AWrongLineIsReportedWithItsNumberAndReason) {
  struct Case {
    const char* script;
    // Only the beginning of the expected message, so a case may stop before the part it does not
    // care about.
    const char* error;
  };
  const Case cases[] = {
      {"wait 1\njump 3 4\n", "line 2: unknown command \"jump\""},
      {"wait\n", "line 1: wait takes one number of seconds, not 0 arguments"},
      {"wait soon\n", "line 1: wait takes seconds (a number from 0 to a million), not \"soon\""},
      {"wait -1\n", "line 1: wait takes seconds"},
      {"wait 1e300\n", "line 1: wait takes seconds"},
      {"# fine\n\ntap 3\n", "line 3: tap takes two numbers X Y, not 1 argument"},
      {"tap 3 4 5\n", "line 1: tap takes two numbers X Y, not 3 arguments"},
      {"move x 4\n", "line 1: move takes two numbers X Y, not \"x 4\""},
      {"down 3 nan\n", "line 1: down takes two numbers X Y"},
      {"back now\n", "line 1: back takes no arguments, not 1 argument"},
      {"screenshot\n", "line 1: screenshot takes one file name, not 0 arguments"},
      {"TAP 1 2\n", "line 1: unknown command \"TAP\""},
      // Coordinates the game cannot hold as floats.
      {"tap 1e39 1e39\n", "line 1: tap takes two numbers X Y, not \"1e39 1e39\""},
      {"move 1 -4e38\n", "line 1: move takes two numbers X Y"},
      // Fingers are whole numbers from 0.
      {"down 1 2 x\n", "line 1: down takes a finger number (0 or more) after X Y, not \"x\""},
      {"up 1 2 -1\n", "line 1: up takes a finger number"},
      {"down 1 2 3 4\n", "line 1: down takes two numbers X Y (and a finger number), not 4 arguments"},
      {"tap 1 2 3\n", "line 1: tap takes two numbers X Y, not 3 arguments"},
      // The view's zoom is 1 to 3; a pinch's spreads and the wheel's notches are bounded.
      {"view 2 300\n", "line 1: view takes three numbers ZOOM X Y, not 2 arguments"},
      {"view 4 300 200\n", "line 1: view takes a zoom from 1 to 3 and a scene point X Y, not \"4 300 200\""},
      {"view 0.5 300 200\n", "line 1: view takes a zoom from 1 to 3"},
      {"pinch 1 2 3\n", "line 1: pinch takes four numbers X Y FROM TO, not 3 arguments"},
      {"pinch 1 2 -3 4\n", "line 1: pinch takes a middle X Y and two spreads from 0 to 10000 points"},
      {"wheel 1 2 100\n", "line 1: wheel takes a point X Y and a number of notches (-20 to 20)"},
      {"pan 1\n", "line 1: pan takes two numbers X Y, not 1 argument"},
      {"fdown 1 2 x\n", "line 1: fdown takes a finger number (0 or more) after X Y"},
      // What the input holds is shown, never echoed raw: control characters, a byte-order mark, a NUL, bytes
      // beyond ASCII escaped, and a long word cut.
      {"\x1b[2Jwait 1\n", "line 1: unknown command \"\\x1B[2Jwait\""},
      {"\xEF\xBB\xBFwait 1\n", "line 1: unknown command \"\\uFEFFwait\""},
      {"wait 1\x7f\n", "line 1: wait takes seconds (a number from 0 to a million), not \"1\\x7F\""},
      {"caf\xC3\xA9\n", "line 1: unknown command \"caf\\xC3\\xA9\""},
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n",
       "line 1: unknown command \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
  };
  for (const Case& c : cases) {
    const auto parsed = parseScript(c.script);
    EXPECT_FALSE(parsed.commands) << c.script;
    // Cuts the real message to the length of the expected text before comparing. A message shorter
    // than expected is left whole by substr and so fails the comparison.
    EXPECT_EQ(parsed.error.substr(0, std::string(c.error).size()), c.error) << parsed.error;
  }
}

TEST(Script, ANulIsShownAndTheMessageStaysShort) {
  // The length is given because construction from a plain C string would stop at the NUL and leave
  // just "wa". The 8 counts w, a, NUL, i, t, space, 1 and the newline.
  const auto nul = parseScript(std::string("wa\0it 1\n", 8));
  ASSERT_FALSE(nul.commands);
  EXPECT_EQ(nul.error, "line 1: unknown command \"wa\\x00it\"");
  // A million digits form a single argument that is out of range, so quoting it in full would make
  // the message as long as the input.
  const auto huge = parseScript("wait " + std::string(1'000'000, '9') + "\n");
  ASSERT_FALSE(huge.commands);
  // The failure text is cut to 200 characters too, so that a regression does not flood the test
  // log.
  EXPECT_LT(huge.error.size(), 120u) << huge.error.substr(0, 200);
}

TEST(Script, TouchesMayNameTheirFinger) {
  const auto parsed = parseScript("down 1 2 3\nmove 4 5 3\nup 4 5 3\ndown 6 7\n");
  ASSERT_TRUE(parsed.commands) << parsed.error;
  const auto& c = *parsed.commands;
  ASSERT_EQ(c.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c[i].finger, 3) << i;
  // The finger is not carried over from the lines before: they name finger 3, yet a down without a
  // number goes back to 0.
  EXPECT_EQ(c[3].finger, 0) << "finger 0 unless named";
}

TEST(Script, RecordedWaitsReadBackAsTheSameFrames) {
  // Most of these counts are not a finite decimal number of seconds: 7 frames are 0.11666... s.
  // The written text needs enough digits for the parser's rounding to land on the same frame
  // again.
  for (std::uint64_t frames : {1u, 7u, 59u, 61u, 1001u, 123457u}) {
    const auto parsed = parseScript(host::waitLine(frames));
    ASSERT_TRUE(parsed.commands) << parsed.error;
    // Looking at the first command is enough here, since these counts are far below the longest
    // wait and need no splitting.
    EXPECT_EQ(parsed.commands->front().frames, static_cast<long>(frames)) << host::waitLine(frames);
  }
  // Longer than a script's longest wait (a million seconds, 60,000,000 frames): split over lines that read back.
  for (std::uint64_t frames : {60'000'000ull, 60'000'001ull, 125'000'007ull}) {
    const auto parsed = parseScript(host::waitLine(frames));
    ASSERT_TRUE(parsed.commands) << parsed.error;
    long total = 0;
    // The split may fall anywhere as long as the parts add up to the recorded count, so the sum is
    // compared and not the single waits.
    for (const auto& command : *parsed.commands) total += command.frames;
    EXPECT_EQ(total, static_cast<long>(frames)) << host::waitLine(frames);
    // Division rounded up, so no more lines are written than needed: 60,000,000 frames give 1,
    // 60,000,001 give 2, and 125,000,007 give 3.
    EXPECT_EQ(parsed.commands->size(), (frames + 59'999'999) / 60'000'000);
  }
}

}  // namespace
