#include "host/desktop/options.h"

#include <charconv>
#include <cmath>

namespace host {

namespace {

bool parseInt(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size();
}

// "WxH", each from 1 to 16384 (the largest texture a renderer is likely to offer).
bool parseSize(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  if (!parseInt(std::string_view(text).substr(0, x), w) || !parseInt(std::string_view(text).substr(x + 1), h))
    return false;
  return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

bool parseSeconds(const std::string& text, double& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out) && out > 0;
}

}  // namespace

ParsedOptions parseOptions(std::span<const std::string> args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    const auto takesNoValue = [&]() { return !inlineValue.has_value(); };
    // The value of an option that has one: after '=' or the next argument.
    const auto value = [&](std::string& out) {
      if (inlineValue) {
        out = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (name == "--help" || name == "-h") {
      if (!takesNoValue()) return {std::nullopt, name + " takes no value"};
      options.help = true;
    } else if (name == "--fullscreen") {
      if (!takesNoValue()) return {std::nullopt, name + " takes no value"};
      options.fullscreen = true;
    } else if (name == "--size") {
      if (!value(v)) return {std::nullopt, "--size needs a value, e.g. --size 1280x800"};
      if (!parseSize(v, options.width, options.height))
        return {std::nullopt, "--size takes WIDTHxHEIGHT in pixels (1 to 16384 each), not \"" + v + "\""};
    } else if (name == "--assets") {
      if (!value(v) || v.empty()) return {std::nullopt, "--assets needs a folder"};
      options.assets = v;
    } else if (name == "--more-games-url") {
      if (!value(v)) return {std::nullopt, "--more-games-url needs an address (http or https)"};
      options.moreGamesUrl = v;
    } else if (name == "--quit-after") {
      if (!value(v) || !parseSeconds(v, options.quitAfterSeconds))
        return {std::nullopt, "--quit-after takes a number of seconds above 0"};
    } else if (name == "--screenshot") {
      if (!value(v) || v.empty()) return {std::nullopt, "--screenshot needs a file name"};
      options.screenshotAtExit = v;
    } else if (name.starts_with("-")) {
      return {std::nullopt, "unknown option \"" + name + "\""};
    } else {
      return {std::nullopt, "unexpected argument \"" + name + "\""};
    }
  }
  return {options, {}};
}

std::string helpText() {
  return R"(Usage: hidden-objects [OPTIONS]

Find the ten hidden objects of each of nine levels against the clock.

Options:
  --size WxH             the game's frame and the window's first size (default 1024x768);
                         a resized or full-screen window shows the same frame, scaled and letterboxed
  --fullscreen           start on the whole screen (F11 or Alt+Enter switches)
  --assets DIR           the folder of pictures and sounds (default: the generated assets
                         next to the program, ../assets or ../share/hidden-objects/assets)
  --more-games-url URL   the address the more-games button opens (http or https only;
                         default: none, the button only says so)
  --quit-after S         end after S seconds of play
  --screenshot FILE      write the last frame as PNG when the program ends
  -h, --help             this text

Keys: Escape, Backspace or the device's back key are the back key.
Exit status: 0 when the game or the player ends it, 2 for a wrong command line or no display.
)";
}

}  // namespace host
