/*
 * Draws patterned furnishings and scenery straight onto the caller's cairo context, from wallpaper
 * and rugs to foliage and stones. The functions share no state but that context: each adds shapes
 * to its current path, sets a colour or gradient, then fills or strokes, which empties the path
 * for the next shape. Where a pattern must stop at an outline, a clip is set between a save and a
 * restore. Loops advance by sizes taken from the arguments, so areas, steps and bands must be
 * above zero. Functions given a Random draw from the caller's generator, so changing how often
 * they call it alters whatever is drawn with it later.
 */
#include "tools/assetgen/scenes/scene_patterns.h"
#include "tools/assetgen/maths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

// Strokes whatever path is current and empties it, so a shape to be both filled and outlined needs
// a preserving fill first. Colour, width and join stay set on the context afterwards unless the
// caller restores it.
void edge(cairo_t* cr, Rgba colour, double width) {
  setColor(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A flower of four pointed petals and four small leaves between them.
void damaskFlower(cairo_t* cr, double cx, double cy, double r) {
  // Only adds to the path, so the caller can paint many flowers with one fill. Restoring undoes
  // the turn but keeps the path, because cairo fixes points in place as they are added and does
  // not save the path with the state.
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, r * 0.45, -r * 0.25, r * 0.45, -r * 0.75, 0, -r);
    cairo_curve_to(cr, -r * 0.45, -r * 0.75, -r * 0.45, -r * 0.25, 0, 0);
    // A further 45 degrees puts the leaf, which runs from 0.35 r to 0.7 r, midway between two
    // petals.
    cairo_rotate(cr, kPi / 4);
    cairo_move_to(cr, 0, -r * 0.35);
    cairo_curve_to(cr, r * 0.18, -r * 0.45, r * 0.18, -r * 0.6, 0, -r * 0.7);
    cairo_curve_to(cr, -r * 0.18, -r * 0.6, -r * 0.18, -r * 0.45, 0, -r * 0.35);
    cairo_restore(cr);
  }
  // Without a new sub-path the arc would be joined by a line to the end of the last leaf.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r * 0.14, 0, 2 * kPi);
}

}  // namespace

void wallpaper(cairo_t* cr, Area a, Rgba ground, Rgba motif, double spacing) {
  cairo_save(cr);
  cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  cairo_clip(cr);
  setColor(cr, ground);
  cairo_paint(cr);
  setColor(cr, withAlpha(motif, motif.a * 0.6));
  // The loops here run past the far edges so that shapes the clip cuts through are still drawn.
  for (double x = a.x + spacing / 2; x < a.x + a.w + spacing; x += spacing) {
    cairo_rectangle(cr, x - 5, a.y, 2, a.h);
    cairo_rectangle(cr, x + 3, a.y, 2, a.h);
  }
  // The stripes must be filled before flowers join the path, or both would be painted together in
  // one colour.
  cairo_fill(cr);
  int row = 0;
  for (double y = a.y + spacing * 0.4; y < a.y + a.h + spacing; y += spacing * 0.8, ++row) {
    // With spacing 100, stripe pairs centre on 50, 150 and so on from the left; even rows put
    // flowers at 0 and 100, between the pairs, and odd rows at 50 and 150, over them.
    for (double x = a.x + (row % 2) * spacing / 2; x < a.x + a.w + spacing; x += spacing) {
      damaskFlower(cr, x, y, spacing * 0.3);
    }
  }
  setColor(cr, motif);
  cairo_fill(cr);
  cairo_restore(cr);
}

void patternedRug(cairo_t* cr, Area a, Rgba field, Rgba border, Rgba accent) {
  // Fringe.
  setColor(cr, lighter(accent, 0.3));
  cairo_set_line_width(cr, 2);
  // The fringe sticks out 10 pixels beyond the area at left and right.
  for (double y = a.y + 4; y < a.y + a.h - 2; y += 6) {
    cairo_move_to(cr, a.x - 10, y);
    cairo_line_to(cr, a.x, y);
    cairo_move_to(cr, a.x + a.w, y);
    cairo_line_to(cr, a.x + a.w + 10, y);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  setColor(cr, border);
  cairo_fill_preserve(cr);
  edge(cr, darker(border, 0.45), 2);
  // A zigzag band inside the border.
  const double inset = std::min(a.w, a.h) * 0.08;
  cairo_move_to(cr, a.x + inset, a.y + inset * 0.5);
  // A 400 by 200 rug has an inset of 16, so the teeth swing between 8 and 16 pixels from the edge.
  // The bound keeps the last tooth's end within the rug.
  for (double x = a.x + inset; x <= a.x + a.w - inset; x += inset) {
    cairo_line_to(cr, x + inset / 2, a.y + inset);
    cairo_line_to(cr, x + inset, a.y + inset * 0.5);
  }
  cairo_move_to(cr, a.x + inset, a.y + a.h - inset * 0.5);
  for (double x = a.x + inset; x <= a.x + a.w - inset; x += inset) {
    cairo_line_to(cr, x + inset / 2, a.y + a.h - inset);
    cairo_line_to(cr, x + inset, a.y + a.h - inset * 0.5);
  }
  edge(cr, accent, 3);
  // The field: a lattice of diamonds, each with a medallion.
  const Area f{a.x + inset * 1.5, a.y + inset * 1.5, a.w - inset * 3, a.h - inset * 3};
  cairo_save(cr);
  cairo_rectangle(cr, f.x, f.y, f.w, f.h);
  // The path is kept for the fill below, while the clip goes on to trim the lattice and
  // medallions.
  cairo_clip_preserve(cr);
  setColor(cr, field);
  cairo_fill(cr);
  // Each line falls or rises the full field height while moving as far sideways, so it runs at 45
  // degrees. With lines half a height apart, a field 152 high has a step of 76.
  const double step = f.h / 2;
  for (double x = f.x - step; x < f.x + f.w + step; x += step) {
    cairo_move_to(cr, x, f.y);
    cairo_line_to(cr, x + f.h, f.y + f.h);
    cairo_move_to(cr, x + f.h, f.y);
    cairo_line_to(cr, x, f.y + f.h);
  }
  edge(cr, withAlpha(border, 0.8), 3);
  for (double x = f.x + step / 2; x < f.x + f.w + step; x += step) {
    for (double y : {f.y, f.y + f.h / 2, f.y + f.h}) {
      // Medallions of the middle row sit in the centres of diamonds; those on the top and bottom
      // edges move half a step onto line crossings and are cut in half by the clip. The equality
      // test holds because the list is built from the same expression.
      const double mx = x + (y == f.y + f.h / 2 ? 0 : step / 2);
      star(cr, mx, y, step * 0.22, step * 0.1, 8);
    }
  }
  setColor(cr, accent);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline is drawn after the clip is lifted, so its full width shows.
  cairo_rectangle(cr, f.x, f.y, f.w, f.h);
  edge(cr, darker(border, 0.3), 2);
}

void checkedCloth(cairo_t* cr, Area a, Rgba ground, Rgba check, double step) {
  cairo_save(cr);
  cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  cairo_clip(cr);
  setColor(cr, ground);
  cairo_paint(cr);
  setColor(cr, check);
  // Bands both ways share one path and one fill, so a crossing is painted once and is no darker
  // than the bands, even in a see-through colour.
  for (double x = a.x; x < a.x + a.w; x += step) cairo_rectangle(cr, x, a.y, step / 2, a.h);
  for (double y = a.y; y < a.y + a.h; y += step) cairo_rectangle(cr, a.x, y, a.w, step / 2);
  cairo_fill(cr);
  cairo_restore(cr);
}

void gridLines(cairo_t* cr, Area a, double dx, double dy, Rgba colour, double width) {
  // Nothing is clipped, and a line falls on the far edge only when the step divides the side: 1024
  // wide at 96 apart gives lines from 0 to 960.
  for (double x = a.x; x <= a.x + a.w; x += dx) {
    cairo_move_to(cr, x, a.y);
    cairo_line_to(cr, x, a.y + a.h);
  }
  for (double y = a.y; y <= a.y + a.h; y += dy) {
    cairo_move_to(cr, a.x, y);
    cairo_line_to(cr, a.x + a.w, y);
  }
  setColor(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void cushion(cairo_t* cr, double cx, double cy, double w, double h, double degrees, Rgba colour, Rgba stripe,
             bool checked) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * kPi / 180);
  // Puffed sides: each edge bows inward between the corners.
  cairo_move_to(cr, -w / 2, -h / 2);
  // The control points draw the middle of the side in to 0.44 h from the centre, against 0.5 h at
  // the corners.
  cairo_curve_to(cr, -w / 4, -h * 0.42, w / 4, -h * 0.42, w / 2, -h / 2);
  cairo_curve_to(cr, w * 0.42, -h / 4, w * 0.42, h / 4, w / 2, h / 2);
  cairo_curve_to(cr, w / 4, h * 0.42, -w / 4, h * 0.42, -w / 2, h / 2);
  cairo_curve_to(cr, -w * 0.42, h / 4, -w * 0.42, -h / 4, -w / 2, -h / 2);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  setColor(cr, colour);
  cairo_fill(cr);
  setColor(cr, stripe);
  // Sevenths make four stripes with three gaps, so a stripe lies along both sides.
  const double band = w / 7;
  for (double x = -w / 2; x < w / 2; x += band * 2) cairo_rectangle(cr, x, -h / 2, band, h);
  if (checked) {
    for (double y = -h / 2; y < h / 2; y += band * 2) cairo_rectangle(cr, -w / 2, y, w, band);
    // This replaces the stripe colour before the single fill, so the bands both ways come out
    // fainter when checked.
    setColor(cr, withAlpha(stripe, stripe.a * 0.6));
  }
  cairo_fill(cr);
  cairo_restore(cr);
  edge(cr, darker(colour, 0.5), 2);
  cairo_restore(cr);
}

void stripedCloth(cairo_t* cr, Area a, double degrees, const Rgba* colours, int count, double band) {
  cairo_save(cr);
  cairo_translate(cr, a.x + a.w / 2, a.y + a.h / 2);
  cairo_rotate(cr, degrees * kPi / 180);
  cairo_rectangle(cr, -a.w / 2, -a.h / 2, a.w, a.h);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // The clip already holds the cloth's shape; left in the path, the rectangle would be filled
  // whole with the first band.
  cairo_new_path(cr);
  int i = 0;
  for (double x = -a.w / 2; x < a.w / 2; x += band, ++i) {
    // The extra half pixel runs under the next band and hides the seam between them.
    cairo_rectangle(cr, x, -a.h / 2, band + 0.5, a.h);
    setColor(cr, colours[i % count]);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  edge(cr, darker(colours[0], 0.5), 1.5);
  cairo_restore(cr);
}

void shelvesCase(cairo_t* cr, Area a, Rgba wood, const double* shelfTops, int shelves) {
  roundedRect(cr, a.x, a.y, a.w, a.h, 5);
  fillVertical(cr, a.y, a.y + a.h, lighter(wood, 0.1), darker(wood, 0.1), true);
  edge(cr, darker(wood, 0.5), 2);
  cairo_rectangle(cr, a.x + 12, a.y + 12, a.w - 24, a.h - 24);
  fillVertical(cr, a.y, a.y + a.h, darker(wood, 0.45), darker(wood, 0.3));
  // Grain on the back boards.
  setColor(cr, withAlpha(darker(wood, 0.6), 0.5));
  cairo_set_line_width(cr, 1);
  for (double x = a.x + 30; x < a.x + a.w - 12; x += 22) {
    cairo_move_to(cr, x, a.y + 12);
    cairo_line_to(cr, x, a.y + a.h - 12);
  }
  cairo_stroke(cr);
  for (int i = 0; i < shelves; ++i) {
    // Shelf tops are picture heights, not offsets from the case. Boards start 6 pixels in, so they
    // overlap the 12 pixel sides.
    cairo_rectangle(cr, a.x + 6, shelfTops[i], a.w - 12, 12);
    fillVertical(cr, shelfTops[i], shelfTops[i] + 12, lighter(wood, 0.25), darker(wood, 0.15), true);
    edge(cr, darker(wood, 0.5), 1.5);
  }
}

void pegRail(cairo_t* cr, double x0, double x1, double y, Rgba wood, int pegs) {
  roundedRect(cr, x0, y - 8, x1 - x0, 16, 4);
  fillVertical(cr, y - 8, y + 8, lighter(wood, 0.2), darker(wood, 0.2), true);
  edge(cr, darker(wood, 0.5), 1.5);
  for (int i = 0; i < pegs; ++i) {
    // Each peg stands in the middle of its equal share: 5 pegs from 172 to 300 run from 184.8 to
    // 287.2.
    const double x = x0 + (x1 - x0) * (i + 0.5) / pegs;
    ellipse(cr, x, y, 5, 5);
    setColor(cr, darker(wood, 0.35));
    cairo_fill(cr);
  }
}

void bunting(cairo_t* cr, double x0, double x1, double y, double sag, const Rgba* colours, int count, double flag) {
  // A parabola that is zero at both ends and reaches the full sag halfway; a sag of 20 gives 15 at
  // a quarter of the way. The ends must differ, as their distance divides.
  auto at = [&](double x) {
    const double t = (x - x0) / (x1 - x0);
    return y + sag * 4 * t * (1 - t);
  };
  int k = 0;
  // A pennant is hung only if it fits whole: from 0 to 100 with flags of 20, they start at 2, 24,
  // 46 and 68.
  for (double x = x0 + flag * 0.1; x + flag < x1; x += flag * 1.1, ++k) {
    const double ya = at(x), yb = at(x + flag);
    cairo_move_to(cr, x, ya);
    cairo_line_to(cr, x + flag, yb);
    cairo_line_to(cr, x + flag / 2, (ya + yb) / 2 + flag * 1.1);
    cairo_close_path(cr);
    setColor(cr, colours[k % count]);
    cairo_fill_preserve(cr);
    edge(cr, darker(colours[k % count], 0.45), 1);
  }
  cairo_move_to(cr, x0, at(x0));
  for (double x = x0; x <= x1; x += 8) cairo_line_to(cr, x, at(x));
  edge(cr, hex(0x4A3A2A), 1.5);
}

void plateRow(cairo_t* cr, double x0, double x1, double baseY, double size, Rgba china, Rgba rim) {
  int k = 0;
  // Centres are 0.8 of a size apart, so each plate overlaps the one before it. At size 50 the
  // radii alternate between 23.75 and 27.5, with centres 40 apart.
  for (double x = x0 + size / 2; x + size / 2 <= x1; x += size * 0.8, ++k) {
    // Every other plate a little larger and a shade darker, so that the row reads as separate plates.
    const double r = size / 2 * (k % 2 ? 1.1 : 0.95);
    const Rgba c = k % 2 ? darker(china, 0.08) : china;
    // Raising the centre by the plate's own radius stands both sizes on the same shelf line.
    ellipse(cr, x, baseY - r, r, r);
    setColor(cr, c);
    cairo_fill_preserve(cr);
    edge(cr, darker(rim, 0.3), 1.5);
    ellipse(cr, x, baseY - r, r * 0.68, r * 0.68);
    edge(cr, withAlpha(rim, 0.8), r * 0.16);
  }
}

void fireplace(cairo_t* cr, Area a, double mantelTop, Rgba brick, Rgba mantel, Random& random) {
  bricks(cr, {a.x, mantelTop + 14, a.w, a.y + a.h - mantelTop - 14}, 34, 17, brick, darker(brick, 0.35), random);
  const double openX = a.x + a.w * 0.2, openW = a.w * 0.6, openTop = mantelTop + 60;
  cairo_move_to(cr, openX, a.y + a.h);
  cairo_line_to(cr, openX, openTop + openW / 2);
  // With y down, the arc from pi to 0 passes over the top, making a round arch whose radius is
  // half the opening's width. The area must reach below the arch's feet.
  cairo_arc(cr, openX + openW / 2, openTop + openW / 2, openW / 2, kPi, 0);
  cairo_line_to(cr, openX + openW, a.y + a.h);
  cairo_close_path(cr);
  fillVertical(cr, openTop, a.y + a.h, hex(0x1E1410), hex(0x3A2618));
  roundedRect(cr, a.x - 12, mantelTop, a.w + 24, 14, 3);
  fillVertical(cr, mantelTop, mantelTop + 14, lighter(mantel, 0.25), darker(mantel, 0.2), true);
  edge(cr, darker(mantel, 0.5), 1.5);
}

void foliage(cairo_t* cr, Area a, Rgba colour, Random& random, int clumps) {
  for (int i = 0; i < clumps; ++i) {
    // Only centres are kept within the area. Lobes reach up to 1.05 r sideways, so clumps bulge
    // past its edges.
    const double x = random.range(a.x, a.x + a.w), y = random.range(a.y, a.y + a.h);
    const double r = random.range(std::min(a.w, a.h) * 0.12, std::min(a.w, a.h) * 0.3);
    // Lower clumps are nearer and a little lighter; each has a lit top.
    const Rgba c = mix(darker(colour, 0.25), lighter(colour, 0.12), (y - a.y) / a.h * 0.6 + random.range(0, 0.4));
    cairo_new_path(cr);
    for (int lobe = 0; lobe < 5; ++lobe) {
      // The random turn of up to 1 radian, about 57 degrees, is less than the 72 between lobes, so
      // they keep their order around the clump.
      const double angle = lobe * 2 * kPi / 5 + random.range(0, 1);
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + std::cos(angle) * r * 0.45, y + std::sin(angle) * r * 0.35, r * random.range(0.45, 0.6), 0,
                2 * kPi);
    }
    fillVertical(cr, y - r, y + r, lighter(c, 0.12), darker(c, 0.15), true);
    edge(cr, withAlpha(darker(colour, 0.5), 0.35), 1);
  }
}

void stones(cairo_t* cr, Area a, Rgba colour, Random& random, int count, double minSize, double maxSize) {
  for (int i = 0; i < count; ++i) {
    const double x = random.range(a.x, a.x + a.w), y = random.range(a.y, a.y + a.h);
    // Sizes are widths, halved here to radii; the height is then 55 to 80 percent of the width, so
    // stones lie flat.
    const double r = random.range(minSize, maxSize) / 2;
    const Rgba c = mix(colour, random.uniform() < 0.5 ? hex(0xFFFFFF) : hex(0x000000), random.range(0, 0.2));
    ellipse(cr, x, y, r, r * random.range(0.55, 0.8));
    fillVertical(cr, y - r, y + r * 0.7, lighter(c, 0.2), darker(c, 0.25), true);
    edge(cr, darker(c, 0.5), 1.2);
  }
}

}  // namespace assetgen
