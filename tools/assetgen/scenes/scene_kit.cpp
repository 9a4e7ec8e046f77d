/*
 * Paints the large plain parts of a scene, such as walls, floors, furniture, sky and grass, as
 * cairo shapes on a canvas 1024 wide and 768 high, and measures the upright box that a placed
 * emoji takes up. Later shapes cover earlier ones, so the order of calls, and of steps inside each
 * function, decides what is in front. Solid pieces mostly go through one helper that fills a
 * rounded box and then strokes its edge. Functions that take a random source advance the caller's,
 * so adding or dropping a draw changes whatever is drawn from it afterwards.
 */
#include "tools/assetgen/scenes/scene_kit.h"
#include "tools/assetgen/maths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

// Gives the smallest upright box round the turned glyph rectangle, centred on the thing's own
// centre. Mirroring is not looked at, since it leaves a centred rectangle's size unchanged.
Area extentOf(const PlacedThing& thing) {
  // The glyph is drawn centred, its longer side `size`; turned, its rectangle's corners sweep a larger upright box.
  const double aspect = emojiAspect(thing.emoji);  // height over width
  // The longer side gets the full size whichever way the glyph is shaped: at size 60, an aspect of
  // 0.5 gives 60 by 30 and an aspect of 2 gives 30 by 60.
  const double w = thing.size / std::max(1.0, aspect), h = thing.size * std::min(1.0, aspect);
  const double turn = thing.look.degrees * std::numbers::pi / 180;
  // Absolute values make turns to the left and right, and past 90 degrees, give positive lengths.
  // A 60 by 30 glyph turned by 90 degrees has c near 0 and sn 1, so its box becomes 30 by 60.
  const double c = std::abs(std::cos(turn)), sn = std::abs(std::sin(turn));
  const double boxW = w * c + h * sn, boxH = w * sn + h * c;
  return {thing.cx - boxW / 2, thing.cy - boxH / 2, boxW, boxH};
}
namespace {

// Strokes the path already on the context and uses it up, so the fill before it has to keep the
// path. The colour, width and round joins stay set afterwards.
void outline(cairo_t* cr, Rgba colour, double width = 2) {
  setColor(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void fillBox(cairo_t* cr, Area a, Rgba top, Rgba bottom, Rgba edge, double radius = 4) {
  roundedRect(cr, a.x, a.y, a.w, a.h, radius);
  // The last argument keeps the path after filling, so that the outline has something to stroke.
  fillVertical(cr, a.y, a.y + a.h, top, bottom, true);
  outline(cr, edge);
}

}  // namespace

void wallGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
  cairo_rectangle(cr, 0, y0, 1024, y1 - y0);
  fillVertical(cr, y0, y1, top, bottom);
}

// Both brick sides must be more than 4, which leaves a face inside the joints; a side of zero
// would also keep the loops from ending.
void bricks(cairo_t* cr, Area area, double brickW, double brickH, Rgba base, Rgba mortar, Random& random) {
  cairo_save(cr);
  cairo_rectangle(cr, area.x, area.y, area.w, area.h);
  cairo_clip(cr);
  setColor(cr, mortar);
  // Mortar covers the whole clipped area first and shows wherever no brick is painted over it.
  cairo_paint(cr);
  int row = 0;
  for (double y = area.y; y < area.y + area.h; y += brickH, ++row) {
    // Odd rows start half a brick to the left, which staggers the joints and still fills the left
    // edge. With bricks 40 wide they start 20 before the area, and the clip cuts off what sticks
    // out.
    for (double x = area.x - (row % 2) * brickW / 2; x < area.x + area.w; x += brickW) {
      const Rgba c = mix(base, random.uniform() < 0.5 ? hex(0xFFFFFF) : hex(0x000000), random.range(0, 0.14));
      // An inset of 2 on every side leaves joints 4 wide between neighbouring bricks.
      roundedRect(cr, x + 2, y + 2, brickW - 4, brickH - 4, 3);
      fillVertical(cr, y, y + brickH, lighter(c, 0.08), darker(c, 0.08));
    }
  }
  cairo_restore(cr);
}

void floorPlanks(cairo_t* cr, double y0, Rgba light, Rgba dark, Random& random) {
  cairo_rectangle(cr, 0, y0, 1024, 768 - y0);
  fillVertical(cr, y0, 768, light, dark);
  // Boards run away from the viewer towards a point above the middle of the room.
  const double vx = 512, vy = y0 - 900;
  setColor(cr, darker(dark, 0.35));
  cairo_set_line_width(cr, 2);
  for (int i = -14; i <= 14; ++i) {
    const double bx = 512 + i * 90;
    // The share of the way from the vanishing point to the front edge at which the floor begins.
    // For y0 = 468 it is 900 / 1200 = 0.75, so the seam that ends at x = 872 in front starts at
    // 512 + 360 * 0.75 = 782.
    const double t0 = (y0 - vy) / (768 - vy);
    cairo_move_to(cr, vx + (bx - vx) * t0, y0);
    cairo_line_to(cr, bx, 768);
  }
  cairo_stroke(cr);
  setColor(cr, withAlpha(darker(dark, 0.3), 0.5));
  for (int i = 0; i < 40; ++i) {
    const double y = random.range(y0 + 10, 768), x = random.range(0, 1024);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + random.range(-6, 6), y + random.range(14, 30));
  }
  cairo_set_line_width(cr, 1.5);
  // All the short marks go into one stroke, so the half-transparent colour does not darken where
  // they cross.
  cairo_stroke(cr);
}

void floorTiles(cairo_t* cr, double y0, double tile, Rgba a, Rgba b) {
  // The last row and column can run past the canvas or the floor's end, and the clip trims them.
  // The tile size must be above zero for the loops to end.
  cairo_save(cr);
  cairo_rectangle(cr, 0, y0, 1024, 768 - y0);
  cairo_clip(cr);
  int row = 0;
  for (double y = y0; y < 768; y += tile, ++row) {
    int col = 0;
    for (double x = 0; x < 1024; x += tile, ++col) {
      cairo_rectangle(cr, x, y, tile, tile);
      setColor(cr, (row + col) % 2 ? a : b);
      cairo_fill(cr);
    }
  }
  cairo_rectangle(cr, 0, y0, 1024, 768 - y0);
  // A shadow over the finished tiles, strongest at the wall and gone at the front edge.
  fillVertical(cr, y0, 768, hex(0x000000, 0.15), hex(0x000000, 0.0));
  cairo_restore(cr);
}

// Here y is the bottom of the board, where wall and floor meet; the board rises 18 above it.
void skirting(cairo_t* cr, double y, Rgba colour) {
  cairo_rectangle(cr, 0, y - 18, 1024, 18);
  fillVertical(cr, y - 18, y, lighter(colour, 0.25), darker(colour, 0.2));
  cairo_rectangle(cr, 0, y - 18, 1024, 3);
  setColor(cr, lighter(colour, 0.5));
  cairo_fill(cr);
}

// The area is the glass alone: the frame reaches 10 beyond it, the curtains 30 and the rod 50 to
// each side.
void window(cairo_t* cr, Area a, Rgba skyTop, Rgba skyBottom, Rgba frame, Rgba curtain) {
  fillBox(cr, {a.x - 10, a.y - 10, a.w + 20, a.h + 20}, lighter(frame, 0.2), frame, darker(frame, 0.4), 6);
  cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  fillVertical(cr, a.y, a.y + a.h, skyTop, skyBottom);
  // Nothing clips the cloud. It rises about 0.13 of the width above its centre, so it stays within
  // the glass as long as the window is not much more than twice as wide as it is high.
  cloud(cr, a.x + a.w * 0.3, a.y + a.h * 0.3, a.w * 0.25, hex(0xFFFFFF, 0.9));
  cairo_rectangle(cr, a.x + a.w / 2 - 4, a.y, 8, a.h);
  cairo_rectangle(cr, a.x, a.y + a.h / 2 - 4, a.w, 8);
  setColor(cr, frame);
  cairo_fill(cr);
  // Curtains gathered at both sides, and a rod.
  for (double side : {0.0, 1.0}) {
    // x0 is the outer edge and x1 the inner one. For the right curtain x1 - x0 is negative, so the
    // same formulas mirror the shape: with a.x = 100 and a.w = 200 the curtains span 70 to 144 and
    // 330 to 256.
    const double x0 = side == 0 ? a.x - 30 : a.x + a.w + 30;
    const double x1 = side == 0 ? a.x + a.w * 0.22 : a.x + a.w * 0.78;
    cairo_move_to(cr, x0, a.y - 24);
    cairo_line_to(cr, x1, a.y - 24);
    cairo_curve_to(cr, (x0 + x1) / 2, a.y + a.h * 0.5, x1, a.y + a.h * 0.8, x0 + (x1 - x0) * 0.4, a.y + a.h + 30);
    cairo_line_to(cr, x0, a.y + a.h + 30);
    cairo_close_path(cr);
    fillVertical(cr, a.y - 24, a.y + a.h + 30, lighter(curtain, 0.15), darker(curtain, 0.2), true);
    outline(cr, darker(curtain, 0.45));
  }
  // Drawn last, so that the rod covers the top edges of the curtains.
  roundedRect(cr, a.x - 50, a.y - 32, a.w + 100, 10, 5);
  fillVertical(cr, a.y - 32, a.y - 22, hex(0xE8C070), hex(0x8A5A20), true);
  outline(cr, hex(0x4A3010), 1.5);
}

// The board's upper face is at y. The brackets come first and start 2 above its lower edge, so the
// board hides the join.
void shelf(cairo_t* cr, double x, double y, double w, Rgba wood) {
  for (double bx : {x + 20, x + w - 32}) {
    cairo_move_to(cr, bx, y + 12);
    cairo_line_to(cr, bx + 12, y + 12);
    cairo_line_to(cr, bx + 12, y + 34);
    cairo_close_path(cr);
    setColor(cr, darker(wood, 0.35));
    cairo_fill(cr);
  }
  fillBox(cr, {x, y, w, 14}, lighter(wood, 0.2), darker(wood, 0.15), darker(wood, 0.5), 3);
}

// Books stand on baseY and fill the row from left to right until less than 14 is left; a wide last
// book can pass x1 by a few units.
void bookRow(SceneContext& s, double x0, double x1, double baseY, double tallest) {
  cairo_t* cr = s.cr;
  // Books of differing heights and colours, with a gap now and then.
  double x = x0;
  while (x < x1 - 14) {
    const double bw = s.random.range(9, 18), bh = tallest * s.random.range(0.62, 1.0);
    if (s.random.uniform() < 0.12) {
      x += bw * 2;
      continue;
    }
    const Rgba spines[] = {hex(0xC0392B), hex(0x2E86C1), hex(0x27AE60), hex(0xF1C40F),
                           hex(0x8E44AD), hex(0xE67E22), hex(0x16A085), hex(0xECF0F1)};
    // The bound of the draw must match the number of spine colours. Mixing in a quarter of brown
    // mutes them.
    const Rgba c = mix(spines[s.random.below(8)], hex(0x806040), 0.25);
    cairo_rectangle(cr, x, baseY - bh, bw - 1.5, bh);
    fillVertical(cr, baseY - bh, baseY, lighter(c, 0.15), darker(c, 0.2), true);
    outline(cr, darker(c, 0.5), 1);
    cairo_rectangle(cr, x + 1, baseY - bh * 0.8, bw - 3.5, 3);
    setColor(cr, hex(0xFFFFFF, 0.35));
    cairo_fill(cr);
    x += bw;
  }
}

void table(cairo_t* cr, Area top, double legHeight, Rgba wood) {
  for (double lx : {top.x + 14, top.x + top.w - 30}) {
    fillBox(cr, {lx, top.y + top.h, 16, legHeight}, darker(wood, 0.1), darker(wood, 0.35), darker(wood, 0.6), 3);
  }
  fillBox(cr, top, lighter(wood, 0.2), darker(wood, 0.1), darker(wood, 0.5), 6);
  cairo_rectangle(cr, top.x + 6, top.y + 3, top.w - 12, 3);
  setColor(cr, hex(0xFFFFFF, 0.3));
  cairo_fill(cr);
}

// Built from back to front: backrest, seat, arms, cushions, feet. The arms stick out 6 beyond the
// area on both sides.
void sofa(cairo_t* cr, Area a, Rgba fabric) {
  const Rgba edge = darker(fabric, 0.45);
  fillBox(cr, {a.x + 20, a.y, a.w - 40, a.h * 0.6}, lighter(fabric, 0.15), fabric, edge, 18);
  fillBox(cr, {a.x, a.y + a.h * 0.35, a.w, a.h * 0.5}, fabric, darker(fabric, 0.15), edge, 16);
  for (double ax : {a.x - 6, a.x + a.w - 44}) {
    fillBox(cr, {ax, a.y + a.h * 0.25, 50, a.h * 0.65}, lighter(fabric, 0.1), darker(fabric, 0.2), edge, 20);
  }
  for (int i = 0; i < 2; ++i) {
    // Two cushions share the width between the arms, with a gap of 6: for a.w = 300 they are 94
    // wide and start 100 apart.
    fillBox(cr, {a.x + 50 + i * (a.w - 100) / 2, a.y + a.h * 0.3, (a.w - 100) / 2 - 6, a.h * 0.22},
            lighter(fabric, 0.25), fabric, edge, 10);
  }
  for (double fx : {a.x + 20, a.x + a.w - 34}) {
    fillBox(cr, {fx, a.y + a.h * 0.85, 14, a.h * 0.15}, hex(0x5A3A1A), hex(0x3A200A), hex(0x20100A), 2);
  }
}

void pictureFrame(cairo_t* cr, Area a, Rgba frame, Rgba skyTop, Rgba ground) {
  fillBox(cr, a, lighter(frame, 0.3), darker(frame, 0.2), darker(frame, 0.5), 3);
  const Area in{a.x + 8, a.y + 8, a.w - 16, a.h - 16};
  cairo_rectangle(cr, in.x, in.y, in.w, in.h);
  fillVertical(cr, in.y, in.y + in.h, skyTop, lighter(skyTop, 0.5));
  cairo_move_to(cr, in.x, in.y + in.h * 0.7);
  // The control points keep the hill below 0.45 of the height, and the sun ends at 0.40, so the
  // two never touch.
  cairo_curve_to(cr, in.x + in.w * 0.3, in.y + in.h * 0.45, in.x + in.w * 0.6, in.y + in.h * 0.8, in.x + in.w,
                 in.y + in.h * 0.55);
  cairo_line_to(cr, in.x + in.w, in.y + in.h);
  cairo_line_to(cr, in.x, in.y + in.h);
  cairo_close_path(cr);
  setColor(cr, ground);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, in.x + in.w * 0.75, in.y + in.h * 0.28, in.h * 0.12, 0, 2 * kPi);
  setColor(cr, hex(0xFFE27A));
  cairo_fill(cr);
}

void cabinet(cairo_t* cr, Area a, Rgba body, int doors) {
  fillBox(cr, a, lighter(body, 0.1), darker(body, 0.1), darker(body, 0.45), 5);
  const double dw = (a.w - 12) / doors;
  for (int d = 0; d < doors; ++d) {
    const Area door{a.x + 6 + d * dw + 3, a.y + 8, dw - 6, a.h - 16};
    fillBox(cr, door, lighter(body, 0.2), body, darker(body, 0.35), 4);
    // Even doors have the knob at the right and odd ones at the left, so that each pair opens from
    // its middle.
    const double kx = d % 2 ? door.x + 10 : door.x + door.w - 10;
    ellipse(cr, kx, door.y + door.h * 0.5, 4, 4);
    setColor(cr, hex(0xD9B45A));
    cairo_fill(cr);
  }
}

void sky(cairo_t* cr, double y1, Rgba top, Rgba bottom) { wallGradient(cr, 0, y1, top, bottom); }

void cloud(cairo_t* cr, double cx, double cy, double size, Rgba colour) {
  setColor(cr, colour);
  const double parts[][3] = {
      {-0.5, 0.1, 0.3}, {-0.15, -0.15, 0.38}, {0.25, -0.05, 0.33}, {0.55, 0.12, 0.25}, {0.05, 0.15, 0.3}};
  for (const auto& p : parts) {
    // Without a new sub-path, cairo would join each circle to the one before with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + p[0] * size, cy + p[1] * size, p[2] * size, 0, 2 * kPi);
  }
  // One fill for all five circles keeps a translucent cloud even where they overlap.
  cairo_fill(cr);
}

// The area bounds the roots; tips rise up to 20 above it and lean up to 6 to either side. The
// round line cap stays set on the context afterwards.
void grassBlades(SceneContext& s, Area a, Rgba colour, int count) {
  cairo_set_line_cap(s.cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double x = s.random.range(a.x, a.x + a.w), y = s.random.range(a.y, a.y + a.h);
    const double h = s.random.range(8, 20), lean = s.random.range(-6, 6);
    cairo_move_to(s.cr, x, y);
    cairo_curve_to(s.cr, x, y - h * 0.5, x + lean * 0.5, y - h * 0.8, x + lean, y - h);
    setColor(s.cr, mix(colour, darker(colour, 0.4), s.random.uniform()));
    cairo_set_line_width(s.cr, 2.5);
    // Each blade is stroked by itself because each has its own shade.
    cairo_stroke(s.cr);
  }
}

}  // namespace assetgen
