#pragma once
// Furniture, scenery and clutter for the level scenes, in picture pixels (1024 x 768, y down). The furniture is
// flat shapes with gradients, patterns and a darker edge; the clutter is things from the emoji font, drawn in
// the scene's style exactly as its objects are, so that no object stands out by the way it is drawn.

#include <cairo.h>

#include <vector>

#include "tools/assetgen/drawing/emoji.h"
#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/drawing/random.h"

namespace assetgen {

struct Area {
  double x, y, w, h;
};

// What a scene painter draws with: the context, its own random numbers, the style every thing of the scene is
// drawn in, and the level (its objects may appear as clutter only as variants a player can tell apart).
// One thing of clutter as the painter put it: which glyph, where (its centre, in scene pixels, y down), how large
// (its longer side) and in which look. The record says where every thing of a scene lies, so that tests can tap
// each look-alike and check it is a miss.
struct PlacedThing {
  const char* emoji;
  double cx, cy, size;
  EmojiLook look;
};

// The rectangle (scene pixels) that a placed thing's glyph covers, turn included.
Area extentOf(const PlacedThing& thing);

struct SceneContext {
  cairo_t* cr;
  Random random;
  EmojiStyle style;
  int level = 0;
  std::vector<PlacedThing> placed;  // every thing of clutter drawn, in the order drawn
};

// Walls and floors.
void wallGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
void bricks(cairo_t* cr, Area area, double brickW, double brickH, Rgba base, Rgba mortar, Random& random);
void floorPlanks(cairo_t* cr, double y0, Rgba light, Rgba dark, Random& random);
void floorTiles(cairo_t* cr, double y0, double tile, Rgba a, Rgba b);
void skirting(cairo_t* cr, double y, Rgba colour);

// Furniture.
void window(cairo_t* cr, Area area, Rgba skyTop, Rgba skyBottom, Rgba frame, Rgba curtain);
void shelf(cairo_t* cr, double x, double y, double w, Rgba wood);
// Books standing on a shelf line from x0 to x1, up to `tallest` high.
void bookRow(SceneContext& s, double x0, double x1, double baseY, double tallest);
void table(cairo_t* cr, Area top, double legHeight, Rgba wood);
void sofa(cairo_t* cr, Area area, Rgba fabric);
void pictureFrame(cairo_t* cr, Area area, Rgba frame, Rgba skyTop, Rgba ground);
void cabinet(cairo_t* cr, Area area, Rgba body, int doors);

// Outdoors.
void sky(cairo_t* cr, double y1, Rgba top, Rgba bottom);
void cloud(cairo_t* cr, double cx, double cy, double size, Rgba colour);
void grassBlades(SceneContext& s, Area area, Rgba colour, int count);

}  // namespace assetgen
