/*
 * Turns the text of a script into a list of commands, or into the reason for the first line that
 * cannot be read. A line is cut at `#`, split into words and looked up by its first word in a
 * table that gives both the command and the shape of its arguments; the words after it are then
 * checked against that shape. One wrong line discards what was parsed before it, so the caller
 * gets the whole script or nothing.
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

// The order matters: parseLine indexes its usage texts by these values, so a new shape needs its
// text at the same place in kUsage.
enum class Arguments { None, Seconds, Point, File, TouchPoint };

struct Form {
  Kind kind;
  Arguments arguments;
};

// Built on the first call and kept from then on. The lookup is by exact spelling, so "Tap" is an
// unknown command.
const std::unordered_map<std::string, Form>& forms() {
  static const std::unordered_map<std::string, Form> table{
      {"wait", {Kind::Wait, Arguments::Seconds}},          {"tap", {Kind::Tap, Arguments::Point}},
      {"down", {Kind::Down, Arguments::TouchPoint}},       {"move", {Kind::Move, Arguments::TouchPoint}},
      {"up", {Kind::Up, Arguments::TouchPoint}},           {"back", {Kind::Back, Arguments::None}},
      {"background", {Kind::Background, Arguments::None}}, {"foreground", {Kind::Foreground, Arguments::None}},
      {"surface", {Kind::Surface, Arguments::None}},       {"dump", {Kind::Dump, Arguments::None}},
      {"screenshot", {Kind::Screenshot, Arguments::File}}, {"quit", {Kind::Quit, Arguments::None}},
  };
  return table;
}

// Finger numbers as the window counts them: from 0 up.
std::optional<int> fingerNumber(const std::string& word) {
  int value = 0;
  // from_chars takes no leading space or plus sign and reports a number too big for an int. The
  // check on `end` refuses leftovers, so "1x" and "1.5" both fail.
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc{} || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<double> number(const std::string& word) {
  const std::optional<double> value = parseNumber(word);
  // Infinities and NaN stop here because the callers' range checks would let a NaN through: each
  // comparison with it is false.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// A coordinate must be a float the game can hold.
std::optional<float> coordinate(const std::string& word) {
  const auto value = number(word);
  // Checked before the cast, since converting a double beyond a float's range is undefined.
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

// One line without its comment; the reason it is wrong in `error`.
std::optional<ScriptCommand> parseLine(const std::string& text, int line, std::string& error, bool& blank) {
  // Without a `#`, find gives npos and the whole line is kept. A `#` inside a word cuts as well,
  // so a screenshot's file name can hold neither `#` nor white space.
  std::istringstream words(text.substr(0, text.find('#')));
  std::vector<std::string> w;
  for (std::string word; words >> word;) w.push_back(word);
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
                             : arguments == Arguments::None                                      ? 0
                                                                                                 : 1;
  // The finger is the one optional argument: "down 5 6 1" has four words and passes, while "tap 5
  // 6 1" is refused for having three arguments.
  const bool fingerGiven = arguments == Arguments::TouchPoint && w.size() == 4;
  if (w.size() - 1 != wanted && !fingerGiven) {
    static const char* const kUsage[] = {"no arguments", "one number of seconds", "two numbers X Y", "one file name",
                                         "two numbers X Y (and a finger number)"};
    // w[0] matched the table, so it is quoted without escaping. "tap 5" gives "tap takes two
    // numbers X Y, not 1 argument".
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
      // At 60 frames a second 0.5 s becomes 30 frames, and 0.001 s rounds to 0, which holds
      // nothing back. The upper limit keeps the result at 60 million, within a 32-bit long.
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
  }
  return command;
}

}  // namespace

std::string shownWord(const std::string& word) { return engine::shownText(word, 40); }

// Blank and comment lines still count in `number`, so an error names the line as an editor shows
// it. An empty text gives an empty list, not an error.
ParsedScript parseScript(const std::string& text) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::string error;
    bool blank = false;
    auto command = parseLine(line, number, error, blank);
    // Tested before `command`: a blank line also comes back as nothing, and would otherwise be
    // reported as wrong with an empty reason.
    if (blank) continue;
    if (!command) return {std::nullopt, "line " + std::to_string(number) + ": " + error};
    commands.push_back(std::move(*command));
  }
  return {std::move(commands), {}};
}

}  // namespace host
