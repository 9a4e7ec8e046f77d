#pragma once
// The written form of a part of the music: one line of notes a composer can read. Each note is a pitch and a
// length written together, separated by spaces:
//
//   D5e F#4q. Bb3h rs D4+F4+A4w | rw
//
// - a pitch is a letter A to G, then # (sharp) or b (flat) if any, then the octave (C4 is middle C, MIDI 60);
//   `r` is a rest; pitches joined by `+` sound together (a chord);
// - the length follows it: s a sixteenth, e an eighth, q a quarter, h a half, w a whole note; a `.` after it adds
//   half again (dotted);
// - `|` is a bar line: it must fall where a bar of four beats ends, so a bar that is a note short or long is
//   caught where it is written.
//
// Times are counted in sixteenths, the finest step the music uses.

#include <string_view>
#include <vector>

namespace assetgen {

struct ScoreNote {
  int pitch;   // MIDI note number
  int start;   // sixteenths from the start of the line
  int length;  // sixteenths
  bool operator==(const ScoreNote&) const = default;
};

inline constexpr int kSixteenthsPerBar = 16;

// The notes of a line, in order (a chord's notes share their start); rests leave their time empty. Throws
// std::invalid_argument naming the token that is not a note, or the bar line that falls inside a bar.
std::vector<ScoreNote> readNotes(std::string_view line);

// The length of a line in sixteenths, rests included.
int lineLength(std::string_view line);

}  // namespace assetgen
