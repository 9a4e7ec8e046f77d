#pragma once
// Finds the font file for a font name through fontconfig, as the desktop's own programs would.

#include <string>

struct _FcConfig;

namespace engine {

struct FontMatch {
  std::string file;    // empty when fontconfig knows no font at all
  std::string family;  // the family of the file found
  // True when the family is the one asked for or a metric-compatible stand-in for it ("Arial" set in
  // Liberation Sans): the text then takes the width the game was laid out for.
  bool faithful = false;
};

class FontLookup {
 public:
  // Loads the system's font configuration, owned by this object (fontconfig's global one is left alone).
  FontLookup();
  ~FontLookup();
  FontLookup(const FontLookup&) = delete;
  FontLookup& operator=(const FontLookup&) = delete;

  FontMatch find(const std::string& name) const;

 private:
  _FcConfig* config_;  // owned; null when fontconfig cannot load its configuration
};

}  // namespace engine
