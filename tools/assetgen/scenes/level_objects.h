#pragma once
// What each level's ten objects are: things from the colour emoji font, chosen to suit the level's place and all
// different from one another. The clutter among which they hide is each scene painter's own.

#include <array>
#include <string>

namespace assetgen {

struct Thing {
  const char* name;   // for people reading the table
  const char* emoji;  // UTF-8, single code points only (the font is drawn without text shaping)
  // Other glyphs a player could take for it (another key, a camera with a flash): wherever a scene shows one, it
  // is a look-alike of this object, kept out of every object's box as a recoloured copy of its own glyph is.
  std::array<const char*, 3> kin{};
};

// True when the glyph `emoji` is object `object`'s own or one of its kin.
bool isOfKind(const Thing& object, const char* emoji);

// The place level `level` (1 to 9) shows, as the level card names it: "Living Room", "Garden", ...
const char* levelPlaceName(int level);

// Object k (1 to 10) of level `level` (1 to 9).
const Thing& levelObject(int level, int object);

}  // namespace assetgen
