#pragma once
// A level put together as the game shows it at 1024 x 768: its scene with the ten object pictures drawn on top,
// each at the whole pixel the game's renderer puts its top-left corner on. The contact sheets show it and the
// findability measure reads it.

#include <vector>

#include "tools/assetgen/drawing/canvas.h"

namespace assetgen {

// Where an object's picture lands on the 1024 x 768 scene, in pixels (y down).
struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
};

struct ComposedObject {
  int number = 0;    // 1 to 10
  PixelRect place;   // the picture's box, which is also its touch box
  Canvas picture;    // as the game draws it: the object and whatever covers part of it
  Canvas alone;      // the object without its cover, in the same place
  Canvas thumbnail;  // the panel's card
};

// A thing of the scene a player could take for an object (its own glyph recoloured, or one of its kin), drawn
// alone as the scene draws it, for comparing its colours with the object's.
struct ComposedDecoy {
  int object = 0;         // the object (1 to 10) it could be taken for
  bool ownGlyph = false;  // a copy of the object's own glyph, not a kin of another shape
  double cx = 0, cy = 0;  // its centre in the scene, pixels
  Canvas picture;         // the thing alone, whole, on a transparent ground
};

struct ComposedLevel {
  int level = 0;
  Canvas scene;  // the background with every object drawn over it
  std::vector<ComposedObject> objects;
  std::vector<ComposedDecoy> decoys;  // in the painter's order
};

// The box of object `object` of level `level`: centred on the object's design point (the y axis turned down),
// its top-left corner on the pixel it lies in, as the game draws a picture at its own size.
PixelRect objectPlace(int level, int object);

// Paints level `level` (1 to 9) and its objects and composes them.
ComposedLevel composeLevel(int level);

}  // namespace assetgen
