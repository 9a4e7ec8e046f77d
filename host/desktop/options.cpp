/*
 * Turns the command line into one Options value or one sentence saying why it was refused, and
 * holds the help text. parseOptions walks the arguments once from left to right, writing values
 * straight into a local Options, with small parsers checking sizes and seconds. The first wrong
 * argument ends the walk and the half-filled Options is dropped, so the caller gets complete
 * settings or an error. Rules that tie two options together wait until the walk is over, so
 * argument order does not matter to them.
 */
#include "host/desktop/options.h"

#include <charconv>
#include <cmath>

#include "engine/backend/sdl/link_opener.h"
#include "host/desktop/asset_location.h"
#include "host/session/number_text.h"
#include "host/session/script.h"

namespace host {

namespace {

// Takes the whole text as one decimal int. from_chars reads "12a" as 12 and stops at the 'a', so
// comparing the end pointer refuses it, though `out` already holds 12 by then. Empty text, a
// leading space or '+', and a number too large for int fail through `ec` and leave `out` alone. A
// minus sign passes, so the caller must check the range.
bool parseInt(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size();
}

// "WxH", each from 1 to 16384 (the largest texture a renderer is likely to offer).
bool parseSize(const std::string& text, int& w, int& h) {
  // Splits at the first 'x': "1280x800" gives 1280 and 800, while "1280x800x2" leaves "800x2" for
  // the height, which parseInt refuses. A capital 'X' is no separator.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  if (!parseInt(std::string_view(text).substr(0, x), w) || !parseInt(std::string_view(text).substr(x + 1), h))
    return false;
  // Negative numbers get this far, since parseInt reads "-5"; the lower bound turns them away
  // together with 0.
  return w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

bool parseSeconds(const std::string& text, double& out) {
  const std::optional<double> value = parseNumber(text);
  if (!value) return false;
  out = *value;
  // parseNumber also reads "inf" and "nan"; both are refused here, as are 0 and negative times.
  return std::isfinite(out) && out > 0;
}

}  // namespace

// A repeated option keeps its last value, as each one overwrites the field. --help does not stop
// the walk: "--help --size 0x5" still reports the size, so the caller prints the help only when
// the whole command line is right.
ParsedOptions parseOptions(std::span<const std::string> args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only names starting with "--" are split, and at the first '=', so "--assets=a=b" yields the
    // folder "a=b". "-h=1" stays whole and ends as an unknown option. Shortening `name` lets the
    // comparisons below match both spellings.
    if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    // Even an empty value counts: "--trace=" has one and is refused.
    const auto takesNoValue = [&]() { return !inlineValue.has_value(); };
    // The value of an option that has one: after '=' or the next argument.
    const auto value = [&](std::string& out) {
      // An inline value wins even when it is empty, as in "--assets=", and the next argument is
      // then parsed on its own.
      if (inlineValue) {
        out = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      // Advancing `i` keeps the loop from reading the value again as an option. The next argument
      // is taken whatever it looks like: "--script -" needs that, and "--assets --trace" makes
      // "--trace" the folder.
      out = args[++i];
      return true;
    };
    std::string v;
    if (name == "--help" || name == "-h") {
      if (!takesNoValue()) return {std::nullopt, name + " takes no value"};
      options.help = true;
    } else if (name == "--fullscreen" || name == "--software-drawing") {
      if (!takesNoValue()) return {std::nullopt, name + " takes no value"};
      (name == "--fullscreen" ? options.fullscreen : options.softwareDrawing) = true;
    } else if (name == "--size") {
      if (!value(v)) return {std::nullopt, "--size needs a value, e.g. --size 1280x800"};
      if (!parseSize(v, options.width, options.height))
        return {std::nullopt, "--size takes WIDTHxHEIGHT in pixels (1 to 16384 each), not \"" + v + "\""};
    } else if (name == "--assets") {
      // An empty folder is refused because main takes an empty `assets` as not given and would
      // quietly use the default folder.
      if (!value(v) || v.empty()) return {std::nullopt, "--assets needs a folder"};
      options.assets = v;
    } else if (name == "--more-games-url") {
      // An empty value is accepted and clears an address given earlier on the line; only a missing
      // one is an error.
      if (!value(v)) return {std::nullopt, "--more-games-url needs an address (http or https)"};
      // Checked now rather than when the button is pressed, so that a wrong address never starts a game.
      if (!v.empty() && !engine::isWebUrl(v))
        return {std::nullopt, "--more-games-url takes an http or https address of plain characters, not \"" +
                                  host::shownWord(v) + "\""};
      options.moreGamesUrl = v;
    } else if (name == "--quit-after") {
      if (!value(v) || !parseSeconds(v, options.quitAfterSeconds))
        return {std::nullopt, "--quit-after takes a number of seconds above 0"};
    } else if (name == "--screenshot") {
      if (!value(v) || v.empty()) return {std::nullopt, "--screenshot needs a file name"};
      options.screenshotAtExit = v;
    } else if (name == "--headless" || name == "--trace") {
      if (!takesNoValue()) return {std::nullopt, name + " takes no value"};
      (name == "--headless" ? options.headless : options.trace) = true;
    } else if (name == "--script") {
      // An empty name would pass for no script at all, since main tests `scriptFile` for
      // emptiness. The "-" of standard input is consumed here as a value, so the unknown-option
      // branch does not see it.
      if (!value(v) || v.empty()) return {std::nullopt, "--script needs a file name, or - for standard input"};
      options.scriptFile = v;
    } else if (name == "--record") {
      if (!value(v) || v.empty()) return {std::nullopt, "--record needs a file name"};
      options.recordFile = v;
    } else if (name.starts_with("-")) {
      // The name is reported without its '=' part: "--colour=red" is named as "--colour". A lone
      // "-" that is no option's value lands here too.
      return {std::nullopt, "unknown option \"" + name + "\""};
    } else {
      return {std::nullopt, "unexpected argument \"" + name + "\""};
    }
  }
  // These pairs can be judged only after the loop: in "--record f --headless" the first option is
  // read before the second is known.
  if (options.headless && !options.recordFile.empty())
    return {std::nullopt, "--record records play in a window; a --headless run has no player to record"};
  if (options.headless && options.fullscreen) return {std::nullopt, "--fullscreen needs a window, not --headless"};
  if (options.headless && options.softwareDrawing)
    return {std::nullopt, "--software-drawing draws a window; a --headless run draws nothing"};
  if (options.headless && !options.screenshotAtExit.empty())
    return {std::nullopt, "--screenshot needs a window; a --headless run draws nothing"};
  return {options, {}};
}

// Laid out for people and for help2man, which makes the manual page from it: an item's description starts in
// its column or on the next line, and a heading ends its line with a colon.
std::string helpText() {
  // Two raw literals are joined around the installed asset folder, so the default shown follows
  // the build. A raw literal ends at the first closing parenthesis directly followed by a double
  // quote, so edited text must not contain that pair. Option names, defaults and exit statuses are
  // plain text here: a change to the parser or to main's return values needs the same change by
  // hand.
  return R"(Usage: hidden-objects [OPTIONS]

Find the ten hidden objects of each of nine levels against the clock.

Options:
  --size WxH             the game's frame and the window's first size (default 1024x768);
                         a resized or full-screen window shows the same frame, scaled and letterboxed
  --fullscreen           start on the whole screen (F11 or Alt+Enter switches)
  --software-drawing     draw every frame in software, as where the display offers no GPU
                         renderer; HO_SOFTWARE_DRAWING=1 in the environment does the same
  --assets DIR           the folder of pictures and sounds (default: the assets installed with
                         the program, )" +
         installedAssetFolder().string() + R"( from its folder, or ../assets in a
                         build tree)
  --more-games-url URL   the address the more-games button opens (http or https only;
                         default: none, the button only says so)
  --quit-after S         end after S seconds of play
  --screenshot FILE      write the last frame as PNG when the program ends
  -h, --help             this text

Automation:
  --headless             no window and no sound device; the game steps 1/60 s at a time as fast
                         as it can, and the program ends with the script (or --quit-after)
  --script FILE          play the commands of FILE (- for standard input), one a line, then end
                         one step after its last input; a wrong line is reported with its number
                         before anything runs (status 2)
  --trace                print every event on standard output: "T KIND DETAILS", T the game
                         time in seconds with three decimals, e.g. 1.250 effect "Button Tap.wav";
                         each line is written out as it happens
  --record FILE          write the inputs of a session in a window as a script, so that
                         --headless --script FILE --trace replays it to the same trace
                         (each input as it happens; the file is locked while it is written)

Script commands:
  One a line; coordinates are window points, origin bottom-left, inside the --size frame;
  # starts a comment.

  wait S                 advance the game S seconds (rounded to whole 1/60 s frames)
  tap X Y                a touch begins at (X, Y) and ends there one frame later
  down X Y [F], move X Y [F], up X Y [F]
                         the parts of a touch, for drags and held presses; F numbers the
                         finger (0 unless given), for touches of several fingers at once
  fdown X Y [F], fmove X Y [F], fup X Y [F]
                         the same by a finger on a touch screen: in a level, two fingers pinch
                         or drag the view and one drags it while zoomed, never reaching the game;
                         a finger's tap waits up to 75 ms for a second finger (it reaches the
                         game at most 4 frames after the one it lands in)
  pinch X Y FROM TO      two fingers around (X, Y), FROM points apart, spread to TO apart over
                         10 frames, lifted on the next: the level's zoom grows by TO / FROM
  view ZOOM X Y          the level's view at ZOOM (1 to 3) with the scene point (X, Y) (window
                         points at 1x) at the window's centre, as far as the scene's edges allow
  wheel X Y STEPS        the mouse wheel turned STEPS notches with the pointer at (X, Y): each
                         notch up zooms the level's view 1.25 times in, down out
  pan DX DY              a drag with the right mouse button: the level's scene moves DX, DY
  back                   the back key
  background, foreground
                         the application leaves and comes back
  surface                the drawing surface is made again (every texture re-created)
  dump                   print the scene as one line of JSON: t, scene, paused, globals,
                         state (the screen's fields) and nodes (the tree, with boxes in window points)
  screenshot FILE        write the current frame as PNG (in a window only)
  quit                   end now

Trace events:
  scene NAME, transition fade 1.0, music play "F" loop|once, music stop keep|release,
  music pause, music resume, effect "F", effects stop, effects resume, log "LINE", link "TEXT",
  notify "NAME", director pause, director resume, director end, view ZOOM X Y (a level's view
  moved: its zoom and the scene point at the window's centre, once a frame it moved).

Example:
  printf 'wait 1\ntap 693 255\nwait 2\ndump\n' | hidden-objects --headless --script - --trace

Keys:
  Escape, Backspace      the back key, as a device's own back key
  mouse wheel            in a level, zooms the scene (1x to 3x) at the pointer
  right button drag      in a level, moves the zoomed scene
  F11, Alt+Enter         full screen on or off

Exit status:
  0  the game or the player ended it, and everything asked for was written
  1  a file or the output could not be written in full (--record, --screenshot, a script's
     screenshot, --trace or dumps into a full disk, a closed pipe or a closed standard output,
     or a --record file that another program is recording into); the reason is printed
  2  a wrong command line, a script that cannot be read or has a wrong line, an asset folder
     that is missing, not a folder or cannot be read (the one of --assets or the default one),
     a --record file that is the --script being played, or no display (none set in DISPLAY or
     WAYLAND_DISPLAY, or none that opens; SDL_VIDEODRIVER=offscreen runs without one, unseen)
)";
}

}  // namespace host
