#pragma once
// Furniture and scenery for the level scenes, in picture pixels (1024 x 768, y down). Every piece is flat
// shapes with gradients and a darker edge, so the emoji objects on top read clearly against them.

#include <cairo.h>

#include <vector>

#include "tools/assetgen/level_objects.h"
#include "tools/assetgen/object_layout.h"
#include "tools/assetgen/paint.h"
#include "tools/assetgen/random.h"

namespace assetgen {

struct Area {
  double x, y, w, h;
};

// What a scene painter draws with: the context, its own random numbers, and where the level's objects go
// (in pixels), so that clutter keeps out of their way.
struct SceneContext {
  cairo_t* cr;
  Random random;
  std::vector<Box> objectBoxes;
  std::vector<Box> decoyBoxes;
};

// Walls and floors.
void wallGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
void wallStripes(cairo_t* cr, double y0, double y1, double spacing, Rgba colour);
void wallDots(SceneContext& s, double y0, double y1, double spacing, Rgba colour);
void bricks(cairo_t* cr, Area area, double brickW, double brickH, Rgba base, Rgba mortar, Random& random);
void floorPlanks(cairo_t* cr, double y0, Rgba light, Rgba dark, Random& random);
void floorTiles(cairo_t* cr, double y0, double tile, Rgba a, Rgba b);
void skirting(cairo_t* cr, double y, Rgba colour);

// Furniture.
void window(cairo_t* cr, Area area, Rgba skyTop, Rgba skyBottom, Rgba frame, Rgba curtain);
void shelf(cairo_t* cr, double x, double y, double w, Rgba wood);
void bookcase(SceneContext& s, Area area, Rgba wood, int rows);
void table(cairo_t* cr, Area top, double legHeight, Rgba wood);
void sofa(cairo_t* cr, Area area, Rgba fabric);
void rug(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba outer, Rgba inner);
void pictureFrame(cairo_t* cr, Area area, Rgba frame, Rgba skyTop, Rgba ground);
void cabinet(cairo_t* cr, Area area, Rgba body, int doors);
void lampStand(cairo_t* cr, double x, double floorY, double height, Rgba shade);

// Outdoors.
void sky(cairo_t* cr, double y1, Rgba top, Rgba bottom);
void cloud(cairo_t* cr, double cx, double cy, double size, Rgba colour);
void hills(cairo_t* cr, double baseY, double height, Rgba colour, Random& random, double waves);
void tree(cairo_t* cr, double x, double groundY, double height, Rgba trunk, Rgba leaves);
void pine(cairo_t* cr, double x, double groundY, double height, Rgba colour);
void grassBlades(SceneContext& s, Area area, Rgba colour, int count);

// Clutter: emoji from the level's decoys in the areas, each kept clear of the objects and of other decoys.
void scatterDecoys(SceneContext& s, int level, const std::vector<Area>& areas, int count, double minSize,
                   double maxSize);

}  // namespace assetgen
