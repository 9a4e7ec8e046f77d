#pragma once
// The painted scene of each level (its room or landscape and the clutter among which its objects hide), and how
// each of its ten objects is shown in its box.

#include <cairo.h>

#include <array>
#include <vector>

#include "tools/assetgen/drawing/emoji.h"
#include "tools/assetgen/scenes/scene_clutter.h"
#include "tools/assetgen/scenes/scene_kit.h"
#include "tools/assetgen/scenes/scene_patterns.h"

namespace assetgen {

// A piece of the scene that lies over part of an object (a leaf over its corner, a cushion's edge). The engine
// draws objects above the scene, so the piece is painted twice at the same place: in the scene and over the
// object in its picture. It stays when the found object flies away.
struct Cover {
  const char* emoji = nullptr;  // nullptr: no cover
  double dx = 0, dy = 0;        // its centre from the object's centre, pixels (y down)
  double size = 0;              // its longer side, pixels
  EmojiLook look;
};

// How one object is shown in its box (the box is its touch area and keeps its size): smaller than the box, where
// that suits it, turned, mirrored, its colours moved toward what surrounds it (the thumbnail shows the same).
struct ObjectStaging {
  double size = 64;  // the glyph's longer side, pixels
  EmojiLook look;
  double dx = 0, dy = 0;  // from the box's centre, pixels
  std::array<Cover, 3> covers{};
};

// A level's whole painting: the style every thing in it is drawn with, the painter of the scene, and its ten
// objects in order.
struct LevelDesign {
  EmojiStyle style;
  void (*paint)(SceneContext&);
  std::array<ObjectStaging, 10> objects;
};

// The design of level `level` (1 to 9).
const LevelDesign& levelDesign(int level);

// Where object `object` (1 to 10) of level `level` is drawn on the scene: the centre of its glyph, in pixels, as
// the game places its picture and the staging places the glyph in it. Painters nest clutter and look-alikes
// round it.
struct Point {
  double x, y;
};
Point objectCentre(int level, int object);

// Object `object`'s box in the scene's pixels: its whole picture where the game draws it, which is also its
// touch box.
Area objectBox(int level, int object);

// A thing of a level's scene that a player could take for one of its objects: a recoloured glyph of the object's
// own kind, or one of its kin (see Thing::kin).
struct Decoy {
  int object;  // the object (1 to 10) it could be taken for
  PlacedThing thing;
};

// How far (design points) a decoy keeps from every object's box: a finger tells a tap on it from a tap on the
// object, and it can never be counted as any object's find.
inline constexpr double kDecoyMargin = 8;

// Every thing the painter put into level `level`'s scene, covers included, in the order drawn.
const std::vector<PlacedThing>& levelThings(int level);
// The level's decoys, from that record.
std::vector<Decoy> levelDecoys(int level);

// Paints level `level`'s whole 1024 x 768 scene onto cr (which may be scaled, for the level cards), without the
// objects themselves (they are separate pictures the game draws on top) but with the pieces that cover them. The
// scene is painted once a run and kept, so the background and the level card show exactly the same painting.
void paintLevelScene(cairo_t* cr, int level);

// Each theme's design, one per level in order.
extern const LevelDesign kLivingRoom;
extern const LevelDesign kGarden;
extern const LevelDesign kKitchen;
extern const LevelDesign kBeach;
extern const LevelDesign kLibrary;
extern const LevelDesign kWorkshop;
extern const LevelDesign kForestCamp;
extern const LevelDesign kSpaceStation;
extern const LevelDesign kCastleHall;

}  // namespace assetgen
