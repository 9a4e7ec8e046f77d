#pragma once
// What each level's ten objects are: things from the colour emoji font, chosen to suit the level's place and all
// different from one another. The clutter among which they hide is each scene painter's own.

#include <array>
#include <string>

namespace assetgen {

struct Thing {
  const char* name;   // for people reading the table
  const char* emoji;  // UTF-8, single code points only (the font is drawn without text shaping)
};

// The place level `level` (1 to 9) shows, as the level card names it: "Living Room", "Garden", ...
const char* levelPlaceName(int level);

// Object k (1 to 10) of level `level` (1 to 9).
const Thing& levelObject(int level, int object);

}  // namespace assetgen
