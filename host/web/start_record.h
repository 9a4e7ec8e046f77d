#pragma once
// The page's options for a game's start, as one record of named fields (what host/web/web_start.js writes):
// each field is its name, a space, the length of its value in bytes in decimal, a newline, then the value's bytes,
// which may be anything (a script holds newlines). Numbers and switches are written out as text ("1024", "1").
//   width, height   the game's frame in points          headless, trace, inputs   "1" on, "0" off
//   script          the text of a script to play         more                      the menu's "more" link
//   pictures        "name width height" a line           steps                     steps= as the address gives it

#include <string>

#include "host/web/web_game.h"

namespace host {

// Reads `record` into `options` (fields it does not name keep their defaults). False, with the reason in
// `error`, for a field the game does not know, a value cut short, a number or switch that does not read, or a
// steps= that is not a number of steps a turn.
bool readStartRecord(const std::string& record, WebGameOptions& options, std::string& error);

}  // namespace host
