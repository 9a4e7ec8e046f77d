/*
 * Holds the fixed tables of what the nine levels are made of, behind three lookups: the ten
 * objects to find, the decoys and the place name. The tables run in parallel, so the same index
 * means the same place in each, and moving or adding a level means changing all of them together
 * with their sizes and the asserts. Callers count levels and objects from 1, and the lookups turn
 * that into indexes from 0. The tables are const, and the lookups return references or pointers to
 * static data rather than copies.
 */
#include "tools/assetgen/level_objects.h"

#include <cassert>

namespace assetgen {
namespace {

using Row = std::array<Thing, 10>;

// The position in a row is the object's number, and addLevelArt pairs that number with the image
// names of the level content, so swapping two entries swaps the pictures stored under those names.
// The emoji must reach cairo as UTF-8, which relies on the compiler encoding plain string literals
// that way: "\U0001F511" becomes the bytes F0 9F 94 91. An eleventh entry in a row doesn't
// compile, but a row with only nine does, and its last entry is then left empty.
const std::array<Row, 9> kObjects = {{
    // 1: living room
    {{{"key", "\U0001F511"}, {"cup of tea", "\u2615"}, {"alarm clock", "\u23F0"}, {"teddy bear", "\U0001F9F8"},
      {"glasses", "\U0001F453"}, {"guitar", "\U0001F3B8"}, {"candle", "\U0001F56F"}, {"camera", "\U0001F4F7"},
      {"socks", "\U0001F9E6"}, {"umbrella", "\U0001F302"}}},
    // 2: garden
    {{{"sunflower", "\U0001F33B"}, {"snail", "\U0001F40C"}, {"butterfly", "\U0001F98B"}, {"mushroom", "\U0001F344"},
      {"bee", "\U0001F41D"}, {"bucket", "\U0001FAA3"}, {"frog", "\U0001F438"}, {"strawberry", "\U0001F353"},
      {"ladybird", "\U0001F41E"}, {"carrot", "\U0001F955"}}},
    // 3: kitchen
    {{{"apple", "\U0001F34E"}, {"cheese", "\U0001F9C0"}, {"egg", "\U0001F95A"}, {"banana", "\U0001F34C"},
      {"teapot", "\U0001FAD6"}, {"frying pan", "\U0001F373"}, {"spoon", "\U0001F944"}, {"salt", "\U0001F9C2"},
      {"lemon", "\U0001F34B"}, {"croissant", "\U0001F950"}}},
    // 4: beach
    {{{"shell", "\U0001F41A"}, {"crab", "\U0001F980"}, {"sunglasses", "\U0001F576"}, {"volleyball", "\U0001F3D0"},
      {"fish", "\U0001F420"}, {"sandal", "\U0001FA74"}, {"watermelon", "\U0001F349"}, {"octopus", "\U0001F419"},
      {"coconut", "\U0001F965"}, {"kite", "\U0001FA81"}}},
    // 5: library
    {{{"books", "\U0001F4DA"}, {"fountain pen", "\U0001F58B"}, {"magnifying glass", "\U0001F50D"},
      {"mantel clock", "\U0001F570"}, {"compass", "\U0001F9ED"}, {"scroll", "\U0001F4DC"}, {"feather", "\U0001FAB6"},
      {"globe", "\U0001F30D"}, {"mortarboard", "\U0001F393"}, {"envelope", "\u2709"}}},
    // 6: workshop
    {{{"hammer", "\U0001F528"}, {"wrench", "\U0001F527"}, {"screwdriver", "\U0001FA9B"}, {"magnet", "\U0001F9F2"},
      {"saw", "\U0001FA9A"}, {"nut and bolt", "\U0001F529"}, {"ruler", "\U0001F4CF"}, {"torch", "\U0001F526"},
      {"toolbox", "\U0001F9F0"}, {"ladder", "\U0001FA9C"}}},
    // 7: forest camp
    {{{"axe", "\U0001FA93"}, {"owl", "\U0001F989"}, {"chipmunk", "\U0001F43F"}, {"fox", "\U0001F98A"},
      {"honey pot", "\U0001F36F"}, {"hiking boot", "\U0001F97E"}, {"map", "\U0001F5FA"}, {"backpack", "\U0001F392"},
      {"chestnut", "\U0001F330"}, {"log", "\U0001FAB5"}}},
    // 8: space station
    {{{"rocket", "\U0001F680"}, {"flying saucer", "\U0001F6F8"}, {"ringed planet", "\U0001FA90"},
      {"alien", "\U0001F47D"}, {"satellite", "\U0001F6F0"}, {"telescope", "\U0001F52D"}, {"robot", "\U0001F916"},
      {"crescent moon", "\U0001F319"}, {"comet", "\u2604"}, {"battery", "\U0001F50B"}}},
    // 9: castle hall
    {{{"crown", "\U0001F451"}, {"dagger", "\U0001F5E1"}, {"shield", "\U0001F6E1"}, {"amphora", "\U0001F3FA"},
      {"gem", "\U0001F48E"}, {"dragon", "\U0001F409"}, {"bell", "\U0001F514"}, {"trophy", "\U0001F3C6"},
      {"horn", "\U0001F4EF"}, {"goblet", "\U0001F377"}}},
}};

// No decoy shares an emoji with an object of its own level; keep it so, or the scene could show a
// second copy of something the player has to find. Across levels repeats are fine: the magnet is
// an object in the workshop and a decoy in the space station. The rows are vectors, so their
// lengths may differ, though each has 16 entries now. The emoji alone decides what is drawn; the
// name beside it has no effect on the picture.
const std::array<std::vector<Thing>, 9> kDecoys = {{
    // 1: living room
    {{"book", "\U0001F4D5"}, {"plant", "\U0001FAB4"}, {"lamp", "\U0001FA94"}, {"picture", "\U0001F5BC"},
     {"ball of wool", "\U0001F9F6"}, {"cushion", "\U0001F6CB"}, {"remote", "\U0001F4FA"}, {"slipper", "\U0001F97F"},
     {"vase", "\U0001F490"}, {"dice", "\U0001F3B2"}, {"cookie", "\U0001F36A"}, {"radio", "\U0001F4FB"},
     {"cat", "\U0001F408"}, {"puzzle", "\U0001F9E9"}, {"balloon", "\U0001F388"}, {"gift", "\U0001F381"}},
    // 2: garden
    {{"tulip", "\U0001F337"}, {"rose", "\U0001F339"}, {"herb", "\U0001F33F"}, {"clover", "\U0001F340"},
     {"leaf", "\U0001F343"}, {"hibiscus", "\U0001F33A"}, {"blossom", "\U0001F33C"}, {"seedling", "\U0001F331"},
     {"bird", "\U0001F426"}, {"worm", "\U0001FAB1"}, {"tomato", "\U0001F345"}, {"cherry", "\U0001F352"},
     {"pumpkin", "\U0001F383"}, {"rock", "\U0001FAA8"}, {"cactus", "\U0001F335"}, {"corn", "\U0001F33D"}},
    // 3: kitchen
    {{"bread", "\U0001F35E"}, {"pear", "\U0001F350"}, {"grapes", "\U0001F347"}, {"milk", "\U0001F95B"},
     {"pie", "\U0001F967"}, {"cake", "\U0001F370"}, {"honey", "\U0001F36F"}, {"fork and knife", "\U0001F374"},
     {"bowl", "\U0001F963"}, {"jar", "\U0001FAD9"}, {"onion", "\U0001F9C5"}, {"garlic", "\U0001F9C4"},
     {"peach", "\U0001F351"}, {"broccoli", "\U0001F966"}, {"baguette", "\U0001F956"}, {"pepper", "\U0001FAD1"}},
    // 4: beach
    {{"palm", "\U0001F334"}, {"wave", "\U0001F30A"}, {"umbrella", "\u26F1"}, {"dolphin", "\U0001F42C"},
     {"turtle", "\U0001F422"}, {"whale", "\U0001F433"}, {"boat", "\u26F5"}, {"ice cream", "\U0001F366"},
     {"pineapple", "\U0001F34D"}, {"shrimp", "\U0001F990"}, {"lobster", "\U0001F99E"}, {"swim ring", "\U0001F6DF"},
     {"bikini", "\U0001F459"}, {"surfboard", "\U0001F3C4"}, {"coral", "\U0001FAB8"}, {"drink", "\U0001F379"}},
    // 5: library
    {{"green book", "\U0001F4D7"}, {"blue book", "\U0001F4D8"}, {"orange book", "\U0001F4D9"},
     {"notebook", "\U0001F4D3"}, {"ledger", "\U0001F4D2"}, {"newspaper", "\U0001F4F0"}, {"pencil", "\u270F"},
     {"memo", "\U0001F4DD"}, {"paperclip", "\U0001F4CE"}, {"pushpin", "\U0001F4CC"}, {"hourglass", "\u231B"},
     {"candle", "\U0001F56F"}, {"bookmark", "\U0001F516"}, {"label", "\U0001F3F7"}, {"card box", "\U0001F5C3"},
     {"crayon", "\U0001F58D"}},
    // 6: workshop
    {{"gear", "\u2699"}, {"pick", "\u26CF"}, {"chain", "\U0001F517"}, {"brick", "\U0001F9F1"},
     {"hook", "\U0001FA9D"}, {"bucket", "\U0001FAA3"}, {"paint", "\U0001F3A8"}, {"scissors", "\u2702"},
     {"bulb", "\U0001F4A1"}, {"plug", "\U0001F50C"}, {"drum", "\U0001F6E2"}, {"hard hat", "\u26D1"},
     {"clamp", "\U0001F5DC"}, {"extinguisher", "\U0001F9EF"}, {"broom", "\U0001F9F9"}, {"wood", "\U0001FAB5"}},
    // 7: forest camp
    {{"tree", "\U0001F332"}, {"deciduous", "\U0001F333"}, {"maple leaf", "\U0001F341"}, {"fallen leaf", "\U0001F342"},
     {"mushroom", "\U0001F344"}, {"hedgehog", "\U0001F994"}, {"deer", "\U0001F98C"}, {"rabbit", "\U0001F407"},
     {"bear", "\U0001F43B"}, {"fire", "\U0001F525"}, {"tent", "\u26FA"}, {"lantern", "\U0001F3EE"},
     {"fishing", "\U0001F3A3"}, {"canned food", "\U0001F96B"}, {"rock", "\U0001FAA8"}, {"feather", "\U0001FAB6"}},
    // 8: space station
    {{"star", "\u2B50"}, {"glowing star", "\U0001F31F"}, {"sparkles", "\u2728"}, {"full moon", "\U0001F315"},
     {"earth", "\U0001F30F"}, {"sun", "\u2600"}, {"dizzy", "\U0001F4AB"}, {"computer", "\U0001F4BB"},
     {"joystick", "\U0001F579"}, {"disk", "\U0001F4BE"}, {"antenna", "\U0001F4E1"}, {"bulb", "\U0001F4A1"},
     {"magnet", "\U0001F9F2"}, {"test tube", "\U0001F9EA"}, {"dna", "\U0001F9EC"}, {"atom", "\u269B"}},
    // 9: castle hall
    {{"crossed swords", "\u2694"}, {"bow", "\U0001F3F9"}, {"key", "\U0001F5DD"}, {"scroll", "\U0001F4DC"},
     {"candle", "\U0001F56F"}, {"ring", "\U0001F48D"}, {"coin", "\U0001FA99"}, {"chess", "\u265F"},
     {"castle", "\U0001F3F0"}, {"horse", "\U0001F40E"}, {"unicorn", "\U0001F984"}, {"flag", "\U0001F6A9"},
     {"drum", "\U0001F941"}, {"fiddle", "\U0001F3BB"}, {"bread", "\U0001F35E"}, {"roast", "\U0001F357"}},
}};

// In the same order as the rows above: index 3 is the beach, level 4. The size is fixed at 9, so a
// name left out would shift the later ones and leave a null pointer at the end.
const char* const kPlaceNames[9] = {"Living Room", "Garden",     "Kitchen",       "Beach",      "Library",
                                    "Workshop",    "Forest Camp", "Space Station", "Castle Hall"};

}  // namespace

const char* levelPlaceName(int level) {
  // The range is the caller's duty: with NDEBUG defined the assert is gone, and level 0 would read
  // before the start of the array. The pointer returned is to a string literal, so nobody has to
  // free it.
  assert(level >= 1 && level <= 9);
  return kPlaceNames[level - 1];
}

// levelObject(3, 5) reads kObjects[2][4], the teapot. The painters in level_art.cpp call it anew
// for each picture and keep only a reference, which stays valid because the table is never changed
// or moved.
const Thing& levelObject(int level, int object) {
  assert(level >= 1 && level <= 9 && object >= 1 && object <= 10);
  return kObjects[static_cast<size_t>(level - 1)][static_cast<size_t>(object - 1)];
}

// levelDecoys(4) gives the beach's list, kDecoys[3]. It is the table's own vector, so a caller
// that wants to shuffle or shorten it must take a copy, and should go by its size() rather than
// count on 16.
const std::vector<Thing>& levelDecoys(int level) {
  assert(level >= 1 && level <= 9);
  return kDecoys[static_cast<size_t>(level - 1)];
}

}  // namespace assetgen
