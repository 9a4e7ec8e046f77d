/*
 * Turns the page's start record into WebGameOptions, stopping at the first field that does not
 * read. readStartRecord cuts the record by the stated lengths and hands each name and value to
 * readField, which checks the value as its name requires and stores it. Fields are stored as they
 * are met, so after a refusal `options` still holds those read before it. An empty record succeeds
 * and changes nothing.
 */
#include "host/web/start_record.h"

#include <cstddef>
#include <optional>

#include "host/session/script.h"

namespace host {

namespace {

// A length or a number field: decimal digits only, so that a damaged record is refused rather than half read.
std::optional<std::size_t> digitsOf(const std::string& text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  std::size_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value;
}

bool readField(const std::string& name, std::string value, WebGameOptions& options, std::string& error) {
  const auto number = [&](int& into) {
    const std::optional<std::size_t> n = digitsOf(value);
    if (!n || *n > 1'000'000) return false;
    into = static_cast<int>(*n);
    return true;
  };
  const auto toggle = [&](bool& into) {
    if (value != "0" && value != "1") return false;
    into = value == "1";
    return true;
  };
  bool read = true;
  if (name == "width")
    read = number(options.width);
  else if (name == "height")
    read = number(options.height);
  else if (name == "headless")
    read = toggle(options.headless);
  else if (name == "trace")
    read = toggle(options.trace);
  else if (name == "inputs")
    read = toggle(options.inputs);
  else if (name == "script")
    options.script = std::move(value);
  else if (name == "more")
    options.moreUrl = std::move(value);
  else if (name == "pictures")
    options.pagePictures = std::move(value);
  else if (name == "steps") {
    if (value.empty()) return true;  // real time
    // stepsPerTurnOf writes its own reason into `error`, so a refusal returns at once; going on to
    // the shared message below would overwrite it.
    const std::optional<int> perTurn = stepsPerTurnOf(value, error);
    if (!perTurn) return false;
    options.stepsPerTurn = *perTurn;
  } else {
    error = "the page's start options have a field the game does not know: \"" + shownWord(name) + "\"";
    return false;
  }
  // The branches that move `value` away leave `read` true, so the text quoted here is still whole.
  if (!read) error = "the page's start option " + name + " does not read: \"" + shownWord(value) + "\"";
  return read;
}

}  // namespace

bool readStartRecord(const std::string& record, WebGameOptions& options, std::string& error) {
  std::size_t at = 0;
  while (at < record.size()) {
    const std::size_t space = record.find(' ', at);
    const std::size_t newline = space == std::string::npos ? std::string::npos : record.find('\n', space);
    const std::optional<std::size_t> length =
        newline == std::string::npos ? std::nullopt : digitsOf(record.substr(space + 1, newline - space - 1));
    // In "width 4\n1024" the newline is at 7 and the size is 12, so 12 - 7 - 1 = 4 bytes remain
    // and the length 4 just fits. Comparing with what remains avoids a sum that could wrap.
    if (!length || *length > record.size() - newline - 1) {
      error = "the page's start options are cut short or damaged";
      return false;
    }
    const std::string name = record.substr(at, space - at);
    if (!readField(name, record.substr(newline + 1, *length), options, error)) return false;
    // No separator follows a value: the next name starts at the byte right after it.
    at = newline + 1 + *length;
  }
  return true;
}

}  // namespace host
