#pragma once
// Scripts: a player's inputs and the checks to make, one command a line, read all at once so that a wrong line
// is reported before anything runs.
//
//   wait S            advance the game S seconds (whole frames, rounded)
//   tap X Y           touch began at (X, Y), ended there one frame later
//   down|move|up X Y [F]  the parts of a touch, by finger F (0 unless given)
//   fdown|fmove|fup X Y [F]  the same by a finger on a touch screen, which a level's view may take as a pinch
//                    or a drag (and whose tap it may hold back a few frames)
//   pinch X Y FROM TO  two fingers around (X, Y), FROM points apart, spread to TO apart over 10 frames, lifted
//   view ZOOM X Y    the level's view at ZOOM (1 to 3) with the scene point (X, Y) at the window's centre
//   wheel X Y STEPS  the mouse wheel turned STEPS notches (up zooms in) with the pointer at (X, Y)
//   pan DX DY        the view dragged DX, DY window points (the right mouse button)
//   back | background | foreground | surface | dump | quit
//   screenshot FILE
//
// Coordinates are window points with the origin at the bottom-left, as the game sees them. `#` starts a
// comment; blank lines are skipped. A wrong line's reason quotes the line's words with control characters,
// NULs, a byte-order mark and other bytes beyond ASCII escaped, and each cut to a bounded length.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// A script far longer than any session would record (an hour of constant input is a few megabytes): read no
// further, on the desktop or in the page.
inline constexpr std::uintmax_t kLongestScript = 64u << 20;

struct ScriptCommand {
  enum class Kind {
    Wait,
    Tap,
    Down,
    Move,
    Up,
    FingerDown,
    FingerMove,
    FingerUp,
    Pinch,
    View,
    Wheel,
    Pan,
    Back,
    Background,
    Foreground,
    Surface,
    Dump,
    Screenshot,
    Quit
  };
  Kind kind = Kind::Quit;
  int line = 0;     // in the script, from 1
  long frames = 0;  // Wait: whole 1/60 s frames
  float x = 0, y = 0;
  float a = 0, b = 0;  // View: the zoom; Wheel: the notches; Pinch: the spreads from and to
  int finger = 0;      // Down, Move, Up and their touch-screen forms
  std::string file;    // Screenshot
};

struct ParsedScript {
  std::optional<std::vector<ScriptCommand>> commands;  // nothing when a line is wrong
  std::string error;                                   // "line N: reason"
};

ParsedScript parseScript(const std::string& text);

// A word of a script as an error message shows it: printable ASCII as it is, anything else escaped ("\x00",
// "\uFEFF" for a byte-order mark), and at most 40 characters of it followed by "...".
std::string shownWord(const std::string& word);

}  // namespace host
