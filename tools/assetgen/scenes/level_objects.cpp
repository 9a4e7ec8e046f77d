/*
 * Keeps the fixed table of what is hidden in each level, along with the levels' place names, and
 * answers lookups by level and object number. Both numbers count from 1 and are turned into array
 * indexes by subtracting one. The position in the table is the only link between a thing and its
 * staging in the level's design, so the two lists must keep the same order. The table is never
 * changed after it is built, and the kind test works on any entry handed to it.
 */
#include "tools/assetgen/scenes/level_objects.h"

#include <cassert>
#include <string_view>

namespace assetgen {
namespace {

using Row = std::array<Thing, 10>;

// Row is the level and column the object number. Swapping two entries here without swapping their
// stagings would draw each with the other's size, turn and covers. A third field lists other emoji
// that count as the same kind of thing; one glyph may serve two objects, as U+1F6E0 does for both
// hammer and wrench. A row with fewer than ten entries still compiles, leaving default-filled
// things at its end.
const std::array<Row, 9> kObjects = {{
    // 1: living room
    {{{"key", "\U0001F511", {"\U0001F5DD"}},
      {"cup of tea", "\u2615"},
      {"alarm clock", "\u23F0", {"\u23F1", "\u23F2"}},
      {"teddy bear", "\U0001F9F8"},
      {"glasses", "\U0001F453", {"\U0001F576"}},
      {"guitar", "\U0001F3B8"},
      {"candle", "\U0001F56F"},
      {"camera", "\U0001F4F7", {"\U0001F4F8"}},
      {"socks", "\U0001F9E6"},
      {"umbrella", "\U0001F302", {"\u2602"}}}},
    // 2: garden
    {{{"sunflower", "\U0001F33B"},
      {"snail", "\U0001F40C"},
      {"butterfly", "\U0001F98B"},
      {"mushroom", "\U0001F344"},
      {"bee", "\U0001F41D"},
      {"bucket", "\U0001FAA3"},
      {"frog", "\U0001F438"},
      {"strawberry", "\U0001F353"},
      {"ladybird", "\U0001F41E"},
      {"carrot", "\U0001F955"}}},
    // 3: kitchen
    {{{"apple", "\U0001F34E"},
      {"cheese", "\U0001F9C0"},
      {"egg", "\U0001F95A"},
      {"banana", "\U0001F34C"},
      {"teapot", "\U0001FAD6"},
      {"frying pan", "\U0001F373"},
      {"spoon", "\U0001F944"},
      {"salt", "\U0001F9C2"},
      {"lemon", "\U0001F34B"},
      {"croissant", "\U0001F950"}}},
    // 4: beach
    {{{"shell", "\U0001F41A"},
      {"crab", "\U0001F980", {"\U0001F99E"}},
      {"sunglasses", "\U0001F576", {"\U0001F453", "\U0001F97D"}},
      {"volleyball", "\U0001F3D0", {"\u26BE", "\u26BD", "\U0001F94E"}},
      {"fish", "\U0001F420", {"\U0001F41F", "\U0001F421"}},
      {"sandal", "\U0001FA74", {"\U0001F461", "\U0001F97F"}},
      {"watermelon", "\U0001F349"},
      {"octopus", "\U0001F419", {"\U0001F991"}},
      {"coconut", "\U0001F965"},
      {"kite", "\U0001FA81"}}},
    // 5: library
    {{{"books", "\U0001F4DA"},
      {"fountain pen", "\U0001F58B", {"\U0001F58A", "\u2712"}},
      {"magnifying glass", "\U0001F50D", {"\U0001F50E"}},
      {"mantel clock", "\U0001F570", {"\u23F0", "\u23F1", "\u231A"}},
      {"compass", "\U0001F9ED"},
      {"scroll", "\U0001F4DC"},
      {"feather", "\U0001FAB6"},
      {"globe", "\U0001F30D", {"\U0001F310", "\U0001F30E", "\U0001F30F"}},
      {"mortarboard", "\U0001F393"},
      {"envelope", "\u2709", {"\U0001F4E8", "\U0001F4E9", "\U0001F48C"}}}},
    // 6: workshop
    {{{"hammer", "\U0001F528", {"\u2692", "\U0001F6E0"}},
      {"wrench", "\U0001F527", {"\U0001F6E0"}},
      {"screwdriver", "\U0001FA9B"},
      {"magnet", "\U0001F9F2"},
      {"saw", "\U0001FA9A"},
      {"nut and bolt", "\U0001F529"},
      {"ruler", "\U0001F4CF", {"\U0001F4D0"}},
      {"torch", "\U0001F526"},
      {"toolbox", "\U0001F9F0"},
      {"ladder", "\U0001FA9C"}}},
    // 7: forest camp
    {{{"axe", "\U0001FA93", {"\u26CF"}},
      {"owl", "\U0001F989"},
      {"chipmunk", "\U0001F43F"},
      {"fox", "\U0001F98A", {"\U0001F43A"}},
      {"honey pot", "\U0001F36F", {"\U0001FAD9"}},
      {"hiking boot", "\U0001F97E", {"\U0001F45E", "\U0001F45F"}},
      {"map", "\U0001F5FA"},
      {"backpack", "\U0001F392"},
      {"chestnut", "\U0001F330"},
      {"log", "\U0001FAB5"}}},
    // 8: space station
    {{{"rocket", "\U0001F680"},
      {"flying saucer", "\U0001F6F8"},
      {"ringed planet", "\U0001FA90"},
      {"alien", "\U0001F47D", {"\U0001F47E"}},
      {"satellite", "\U0001F6F0"},
      {"telescope", "\U0001F52D"},
      {"robot", "\U0001F916"},
      {"crescent moon", "\U0001F319", {"\U0001F31B", "\U0001F31C"}},
      {"comet", "\u2604", {"\U0001F320", "\U0001F4AB"}},
      {"battery", "\U0001F50B", {"\U0001FAAB"}}}},
    // 9: castle hall
    {{{"crown", "\U0001F451"},
      {"dagger", "\U0001F5E1", {"\u2694", "\U0001F52A"}},
      {"shield", "\U0001F6E1"},
      {"amphora", "\U0001F3FA", {"\u26B1"}},
      {"gem", "\U0001F48E", {"\U0001F537", "\U0001F536", "\U0001F4A0"}},
      {"dragon", "\U0001F409", {"\U0001F432"}},
      {"bell", "\U0001F514", {"\U0001F6CE"}},
      {"trophy", "\U0001F3C6"},
      {"horn", "\U0001F4EF", {"\U0001F3BA"}},
      {"goblet", "\U0001F377", {"\U0001F942", "\U0001F378"}}}},
}};

// Same level order as the rows above: level 5 reads index 4, "Library". A name left out would
// leave a null pointer at the end.
const char* const kPlaceNames[9] = {"Living Room", "Garden",      "Kitchen",       "Beach",      "Library",
                                    "Workshop",    "Forest Camp", "Space Station", "Castle Hall"};

}  // namespace

const char* levelPlaceName(int level) {
  assert(level >= 1 && level <= 9);
  return kPlaceNames[level - 1];
}

// True for the object's own emoji or one of its kin. For the globe, U+1F310 fails the first
// comparison and matches the first kin entry. The emoji must not be null.
bool isOfKind(const Thing& object, const char* emoji) {
  // A view makes == compare the text, not the pointers. The match is byte for byte, so an added
  // variation selector makes a different glyph.
  const std::string_view glyph(emoji);
  if (glyph == object.emoji) return true;
  // Unused kin slots may be null, and are skipped before the comparison reads them.
  for (const char* other : object.kin)
    if (other && glyph == other) return true;
  return false;
}

// The reference points into the constant table, so it stays valid until the program ends.
const Thing& levelObject(int level, int object) {
  // The assert vanishes under NDEBUG, so callers must keep to these ranges themselves.
  assert(level >= 1 && level <= 9 && object >= 1 && object <= 10);
  return kObjects[static_cast<size_t>(level - 1)][static_cast<size_t>(object - 1)];
}

}  // namespace assetgen
