#pragma once
// What each level's ten objects are, and the clutter that hides them: things from the colour emoji font,
// chosen to suit the level's room and all different from one another.

#include <array>
#include <string>
#include <vector>

namespace assetgen {

struct Thing {
  const char* name;   // for people reading the table
  const char* emoji;  // UTF-8, single code points only (the font is drawn without text shaping)
};

// The place level `level` (1 to 9) shows, as the level card names it: "Living Room", "Garden", ...
const char* levelPlaceName(int level);

// Object k (1 to 10) of level `level` (1 to 9).
const Thing& levelObject(int level, int object);

// Things scattered around level `level` to hide its objects among; none of them is one of the level's objects.
const std::vector<Thing>& levelDecoys(int level);

}  // namespace assetgen
