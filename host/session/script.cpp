/*
 * Reads a whole script into commands, or gives the reason for the first wrong line. parseScript
 * cuts the text into lines and hands each to parseLine, which splits it into words, looks the
 * first one up in forms(), checks the word count and converts the arguments by their shape. Number
 * words pass through number(), coordinate() or fingerNumber(), which return nothing for text that
 * does not fit; parseLine turns that into a message quoting the words through shownWord.
 */
#include "host/session/script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <unordered_map>

#include "engine/frame_time.h"
#include "engine/shown_text.h"
#include "host/session/number_text.h"

namespace host {

namespace {

using Kind = ScriptCommand::Kind;

// Longer than anyone would wait, short enough for frame counts to stay exact.
constexpr double kLongestWait = 1e6;
// Far more than a hand turns the wheel at once, or spreads two fingers.
constexpr double kMostWheelSteps = 20;
constexpr double kWidestPinch = 10000;

// The shape of a command's arguments. The order matters: parseLine uses the value as an index into
// kUsage, so a shape added or moved here needs its text at the same place there, and its count in
// `wanted`.
enum class Arguments { None, Seconds, Point, File, TouchPoint, View, Wheel, Pinch };

struct Form {
  Kind kind;
  Arguments arguments;
};

// Maps a command's first word to its kind and argument shape. Lookup is by exact spelling, so
// "Tap" is unknown. A new command needs a row here and a case in ScriptPlayer::run.
const std::unordered_map<std::string, Form>& forms() {
  static const std::unordered_map<std::string, Form> table{
      {"wait", {Kind::Wait, Arguments::Seconds}},
      {"tap", {Kind::Tap, Arguments::Point}},
      {"down", {Kind::Down, Arguments::TouchPoint}},
      {"move", {Kind::Move, Arguments::TouchPoint}},
      {"up", {Kind::Up, Arguments::TouchPoint}},
      {"back", {Kind::Back, Arguments::None}},
      {"background", {Kind::Background, Arguments::None}},
      {"foreground", {Kind::Foreground, Arguments::None}},
      {"fdown", {Kind::FingerDown, Arguments::TouchPoint}},
      {"fmove", {Kind::FingerMove, Arguments::TouchPoint}},
      {"fup", {Kind::FingerUp, Arguments::TouchPoint}},
      {"pinch", {Kind::Pinch, Arguments::Pinch}},
      {"view", {Kind::View, Arguments::View}},
      {"wheel", {Kind::Wheel, Arguments::Wheel}},
      {"pan", {Kind::Pan, Arguments::Point}},
      {"surface", {Kind::Surface, Arguments::None}},
      {"dump", {Kind::Dump, Arguments::None}},
      {"screenshot", {Kind::Screenshot, Arguments::File}},
      {"quit", {Kind::Quit, Arguments::None}},
  };
  return table;
}

// Finger numbers as the window counts them: from 0 up.
std::optional<int> fingerNumber(const std::string& word) {
  int value = 0;
  // from_chars stops at the first character it cannot use, so `end` must be the end of the word:
  // "2x" reads as 2 but is refused. A number too large for an int comes back with an error code.
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc{} || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<double> number(const std::string& word) {
  const std::optional<double> value = parseNumber(word);
  // parseNumber accepts "inf" and "nan". They are refused here because a NaN compares false with
  // any limit and would slip through the range checks in parseLine.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// A coordinate must be a float the game can hold.
std::optional<float> coordinate(const std::string& word) {
  const auto value = number(word);
  // Checked while still a double: 1e39 fits a double but not a float, whose largest value is about
  // 3.4e38, and converting it would be undefined.
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

// One line without its comment; the reason it is wrong in `error`.
std::optional<ScriptCommand> parseLine(const std::string& text, int line, std::string& error, bool& blank) {
  // Without a '#', find gives npos and substr keeps the whole line. The cut comes before the
  // split, so a '#' starts a comment even inside a word, and a file name can hold neither '#' nor
  // a space.
  std::istringstream words(text.substr(0, text.find('#')));
  std::vector<std::string> w;
  for (std::string word; words >> word;) w.push_back(word);
  // A line with no words also returns nothing, so the caller has to look at `blank` before it
  // takes the missing command for an error.
  blank = w.empty();
  if (blank) return std::nullopt;
  const auto form = forms().find(w[0]);
  if (form == forms().end()) {
    error = "unknown command \"" + shownWord(w[0]) + "\"";
    return std::nullopt;
  }
  ScriptCommand command;
  command.kind = form->second.kind;
  command.line = line;
  const Arguments arguments = form->second.arguments;
  const std::size_t wanted = arguments == Arguments::Point || arguments == Arguments::TouchPoint ? 2
                             : arguments == Arguments::View || arguments == Arguments::Wheel     ? 3
                             : arguments == Arguments::Pinch                                     ? 4
                             : arguments == Arguments::None                                      ? 0
                                                                                                 : 1;
  // `w` counts the command word too: "down 10 20 1" is four words, one argument more than the two
  // wanted, and the last is the finger.
  const bool fingerGiven = arguments == Arguments::TouchPoint && w.size() == 4;
  if (w.size() - 1 != wanted && !fingerGiven) {
    static const char* const kUsage[] = {"no arguments",
                                         "one number of seconds",
                                         "two numbers X Y",
                                         "one file name",
                                         "two numbers X Y (and a finger number)",
                                         "three numbers ZOOM X Y",
                                         "three numbers X Y STEPS",
                                         "four numbers X Y FROM TO"};
    error = w[0] + " takes " + kUsage[static_cast<int>(form->second.arguments)] + ", not " +
            std::to_string(w.size() - 1) + " argument" + (w.size() == 2 ? "" : "s");
    return std::nullopt;
  }
  switch (arguments) {
    case Arguments::None:
      break;
    case Arguments::Seconds: {
      const auto seconds = number(w[1]);
      if (!seconds || *seconds < 0 || *seconds > kLongestWait) {
        error = "wait takes seconds (a number from 0 to a million), not \"" + shownWord(w[1]) + "\"";
        return std::nullopt;
      }
      // Rounded to the nearest frame: at 60 frames a second, 0.51 s is 30.6 frames and becomes 31,
      // while 0.008 s is 0.48 and becomes no wait at all.
      command.frames = std::lround(*seconds * engine::kFramesPerSecond);
      break;
    }
    case Arguments::Point:
    case Arguments::TouchPoint: {
      const auto x = coordinate(w[1]), y = coordinate(w[2]);
      if (!x || !y) {
        error = w[0] + " takes two numbers X Y, not \"" + shownWord(w[1]) + " " + shownWord(w[2]) + "\"";
        return std::nullopt;
      }
      command.x = *x;
      command.y = *y;
      if (fingerGiven) {
        const auto finger = fingerNumber(w[3]);
        if (!finger) {
          error = w[0] + " takes a finger number (0 or more) after X Y, not \"" + shownWord(w[3]) + "\"";
          return std::nullopt;
        }
        command.finger = *finger;
      }
      break;
    }
    case Arguments::File:
      command.file = w[1];
      break;
    case Arguments::View: {
      const auto zoom = number(w[1]);
      const auto x = coordinate(w[2]), y = coordinate(w[3]);
      if (!zoom || *zoom < 1 || *zoom > 3 || !x || !y) {
        error = "view takes a zoom from 1 to 3 and a scene point X Y, not \"" + shownWord(w[1]) + " " +
                shownWord(w[2]) + " " + shownWord(w[3]) + "\"";
        return std::nullopt;
      }
      command.a = static_cast<float>(*zoom);
      command.x = *x;
      command.y = *y;
      break;
    }
    case Arguments::Wheel: {
      const auto x = coordinate(w[1]), y = coordinate(w[2]);
      const auto steps = number(w[3]);
      if (!x || !y || !steps || std::fabs(*steps) > kMostWheelSteps) {
        error = "wheel takes a point X Y and a number of notches (-20 to 20), not \"" + shownWord(w[1]) + " " +
                shownWord(w[2]) + " " + shownWord(w[3]) + "\"";
        return std::nullopt;
      }
      command.x = *x;
      command.y = *y;
      command.a = static_cast<float>(*steps);
      break;
    }
    case Arguments::Pinch: {
      const auto x = coordinate(w[1]), y = coordinate(w[2]);
      // The spreads are distances, so neither may be negative, but the second may be the smaller:
      // 200 to 100 brings the fingers together.
      const auto from = number(w[3]), to = number(w[4]);
      if (!x || !y || !from || !to || *from < 0 || *to < 0 || *from > kWidestPinch || *to > kWidestPinch) {
        error = "pinch takes a middle X Y and two spreads from 0 to 10000 points, not \"" + shownWord(w[1]) + " " +
                shownWord(w[2]) + " " + shownWord(w[3]) + " " + shownWord(w[4]) + "\"";
        return std::nullopt;
      }
      command.x = *x;
      command.y = *y;
      command.a = static_cast<float>(*from);
      command.b = static_cast<float>(*to);
      break;
    }
  }
  return command;
}

}  // namespace

std::string shownWord(const std::string& word) { return engine::shownText(word, 40); }

ParsedScript parseScript(const std::string& text) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::string error;
    bool blank = false;
    auto command = parseLine(line, number, error, blank);
    if (blank) continue;
    // The first wrong line ends the reading and drops the commands gathered so far, so a caller
    // gets the full script or none of it.
    if (!command) return {std::nullopt, "line " + std::to_string(number) + ": " + error};
    commands.push_back(std::move(*command));
  }
  return {std::move(commands), {}};
}

}  // namespace host
