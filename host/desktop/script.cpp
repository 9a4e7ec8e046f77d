/*
 * Turns a script's text into a list of commands. Each line loses its comment and is split at white
 * space; its first word is looked up in a table that gives the command and the shape of its
 * arguments, and the rest is checked against that shape. The first bad line ends the parse with
 * its number and reason, so the caller gets either the whole script or none of it.
 */
#include "host/desktop/script.h"

#include <cmath>
#include <sstream>
#include <unordered_map>

#include "host/desktop/number_text.h"

namespace host {

namespace {

using Kind = ScriptCommand::Kind;

// Longer than anyone would wait, short enough for frame counts to stay exact.
constexpr double kLongestWait = 1e6;

// The order matters: parseLine picks its usage text by an enumerator's position.
enum class Arguments { None, Seconds, Point, File };

struct Form {
  Kind kind;
  Arguments arguments;
};

const std::unordered_map<std::string, Form>& forms() {
  static const std::unordered_map<std::string, Form> table{
      {"wait", {Kind::Wait, Arguments::Seconds}},
      {"tap", {Kind::Tap, Arguments::Point}},
      {"down", {Kind::Down, Arguments::Point}},
      {"move", {Kind::Move, Arguments::Point}},
      {"up", {Kind::Up, Arguments::Point}},
      {"back", {Kind::Back, Arguments::None}},
      {"background", {Kind::Background, Arguments::None}},
      {"foreground", {Kind::Foreground, Arguments::None}},
      {"surface", {Kind::Surface, Arguments::None}},
      {"dump", {Kind::Dump, Arguments::None}},
      {"screenshot", {Kind::Screenshot, Arguments::File}},
      {"quit", {Kind::Quit, Arguments::None}},
  };
  return table;
}

std::optional<double> number(const std::string& word) {
  const std::optional<double> value = parseNumber(word);
  // parseNumber also reads "inf" and "nan". A NaN has to stop here, since it compares false with
  // both limits of a wait and would pass them.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// One line without its comment; the reason it is wrong in `error`.
std::optional<ScriptCommand> parseLine(const std::string& text, int line, std::string& error, bool& blank) {
  // Without a '#', find gives npos and substr keeps the whole line. A '#' within a file name
  // starts a comment too.
  std::istringstream words(text.substr(0, text.find('#')));
  std::vector<std::string> w;
  for (std::string word; words >> word;) w.push_back(word);
  // Tells an empty line, which is skipped, from a wrong one, as both return nullopt.
  blank = w.empty();
  if (blank) return std::nullopt;
  const auto form = forms().find(w[0]);
  if (form == forms().end()) {
    error = "unknown command \"" + w[0] + "\"";
    return std::nullopt;
  }
  ScriptCommand command;
  command.kind = form->second.kind;
  command.line = line;
  const std::size_t wanted = form->second.arguments == Arguments::Point  ? 2
                             : form->second.arguments == Arguments::None ? 0
                                                                         : 1;
  if (w.size() - 1 != wanted) {
    static const char* const kUsage[] = {"no arguments", "one number of seconds", "two numbers X Y", "one file name"};
    // "tap 5" gives "tap takes two numbers X Y, not 1 argument"; a size of 2 is the command and
    // one argument, hence the singular.
    error = w[0] + " takes " + kUsage[static_cast<int>(form->second.arguments)] + ", not " +
            std::to_string(w.size() - 1) + " argument" + (w.size() == 2 ? "" : "s");
    return std::nullopt;
  }
  switch (form->second.arguments) {
    case Arguments::None:
      break;
    case Arguments::Seconds: {
      const auto seconds = number(w[1]);
      if (!seconds || *seconds < 0 || *seconds > kLongestWait) {
        error = "wait takes seconds (a number from 0 to a million), not \"" + w[1] + "\"";
        return std::nullopt;
      }
      // Rounded to the nearest frame: 0.5 gives 30, 0.01 (0.6 of a frame) gives 1 and 0.008 gives
      // 0.
      command.frames = std::lround(*seconds * 60.0);
      break;
    }
    case Arguments::Point: {
      const auto x = number(w[1]), y = number(w[2]);
      if (!x || !y) {
        error = w[0] + " takes two numbers X Y, not \"" + w[1] + " " + w[2] + "\"";
        return std::nullopt;
      }
      command.x = static_cast<float>(*x);
      command.y = static_cast<float>(*y);
      break;
    }
    case Arguments::File:
      command.file = w[1];
      break;
  }
  return command;
}

}  // namespace

ParsedScript parseScript(const std::string& text) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank and comment lines count too, so the number in a message is the line's place in the
    // text.
    ++number;
    std::string error;
    bool blank = false;
    auto command = parseLine(line, number, error, blank);
    if (blank) continue;
    if (!command) return {std::nullopt, "line " + std::to_string(number) + ": " + error};
    commands.push_back(std::move(*command));
  }
  return {std::move(commands), {}};
}

}  // namespace host
