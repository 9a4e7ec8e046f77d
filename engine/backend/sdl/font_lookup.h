#pragma once
// Finds the font file for a font name through fontconfig, as the desktop's own programs would.

#include <string>

namespace engine {

struct FontMatch {
  std::string file;    // empty when fontconfig knows no font at all
  std::string family;  // the family of the file found
  // True when the family is the one asked for or a metric-compatible stand-in for it ("Arial" set in
  // Liberation Sans): the text then takes the width the game was laid out for.
  bool faithful = false;
};

FontMatch findFont(const std::string& name);

}  // namespace engine
