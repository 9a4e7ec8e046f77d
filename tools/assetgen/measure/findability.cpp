/*
 * Measures how well each object of a composed level can be seen and told apart, and turns the
 * figures into fairness failures. measureLevel prepares what depends on the scene alone (colours,
 * sums, edges, decoy colours) and hands it to measureObject for one object after another. That
 * compares the object with its surroundings, its decoys, the rest of the scene and its thumbnail
 * card. fairnessFailures then only reads the finished figures, so it needs no pictures.
 */
#include "tools/assetgen/measure/findability.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/scenes/scene_clutter.h"

namespace assetgen {
namespace {

// The rectangle may reach beyond the image: there the nearest border pixel is repeated, so column
// 1285 of an image 1280 wide reads column 1279.
LabImage cropped(const LabImage& image, const PixelRect& r) {
  LabImage out(r.width, r.height);
  for (int y = 0; y < r.height; ++y) {
    for (int x = 0; x < r.width; ++x) {
      const int sx = std::clamp(r.left + x, 0, image.width - 1), sy = std::clamp(r.top + y, 0, image.height - 1);
      out.set(x, y, image.at(sx, sy));
    }
  }
  return out;
}

// A rectangle from -5 that is 50 wide becomes one from 0 that is 45 wide. It has to touch the
// image, or the size comes out negative.
PixelRect clipped(const PixelRect& r, int width, int height) {
  const int left = std::max(0, r.left), top = std::max(0, r.top);
  return {left, top, std::min(width, r.right()) - left, std::min(height, r.bottom()) - top};
}

// The match is taken as a square of `side` times its scale around its point. Touching does not
// count: beside a box from 100 to 200, a match of side 100 centred at 250 begins at 200 and is
// clear of it.
bool overlaps(const PixelRect& box, const Match& m, double side) {
  const double half = side * m.scale / 2;
  return m.x + half > box.left && m.x - half < box.right() && m.y + half > box.top && m.y - half < box.bottom();
}

// A format may use only the first number, as printf ignores arguments left over. The parameters
// are doubles so that whole numbers passed in suit %f too. Text beyond 159 bytes is cut.
std::string figure(const char* format, double a, double b = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// The colour of a card's ground: the mean of the square ring an eighth of the way in from its edges, inside any
// frame and clear of the thing drawn in the middle.
Rgba cardGround(cairo_surface_t* card) {
  cairo_surface_flush(card);
  const int w = cairo_image_surface_get_width(card), h = cairo_image_surface_get_height(card);
  const int stride = cairo_image_surface_get_stride(card);
  const unsigned char* data = cairo_image_surface_get_data(card);
  // For a card 96 wide the ring runs from 12 to 83.
  const int x0 = w / 8, x1 = w - 1 - w / 8, y0 = h / 8, y1 = h - 1 - h / 8;
  double r = 0, g = 0, b = 0, n = 0;
  auto add = [&](int x, int y) {
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
    r += ((p >> 16) & 0xFF) / 255.0, g += ((p >> 8) & 0xFF) / 255.0, b += (p & 0xFF) / 255.0, n += 1;
  };
  for (int x = x0; x <= x1; ++x) add(x, y0), add(x, y1);
  // Leaves out the first and last row, whose corners the loop above has already counted.
  for (int y = y0 + 1; y < y1; ++y) add(x0, y), add(x1, y);
  return {r / n, g / n, b / n, 1};
}

// The picture drawn over a plain ground of `ground`.
Canvas overGround(const Canvas& picture, Rgba ground) {
  Canvas out(picture.width(), picture.height());
  setColor(out.cr(), ground);
  cairo_paint(out.cr());
  cairo_set_source_surface(out.cr(), picture.surface(), 0, 0);
  cairo_paint(out.cr());
  cairo_surface_flush(out.surface());
  return out;
}

// Holds references only, so it must not outlive the locals of measureLevel that it points to.
struct LevelFields {
  const LabImage& scene;
  const LabSums& sums;
  const PixelMask& edges;
  const std::vector<ComposedDecoy>& decoys;
};

// The nearest of the decoys of `object` that `counts` accepts, in mean colour.
template <typename Counts>
ClosestDecoy closestOf(const std::vector<ComposedDecoy>& decoys, const std::vector<MeanColours>& colours, int object,
                       const MeanColours& own, Counts counts) {
  // The two differences are the least found for each way of seeing and may come from different
  // decoys, while the position is that of the decoy nearest in either. With decoys at 12 and 4,
  // then 6 and 9 (normal, deuteranope), the result is 6 and 4 at the first one's place.
  ClosestDecoy closest;
  for (size_t i = 0; i < decoys.size(); ++i) {
    if (decoys[i].object != object || !counts(decoys[i]) || colours[i].pixels == 0) continue;
    const ColourDifference d = meanColourDifference(own, colours[i]);
    const double nearest = std::min(d.normal, d.deuteranope);
    // Comes before the two updates below, which would otherwise already hold this decoy's own
    // figures, and it would never count as nearer.
    if (closest.count == 0 || nearest < std::min(closest.difference.normal, closest.difference.deuteranope))
      closest.x = decoys[i].cx, closest.y = decoys[i].cy;
    if (closest.count == 0 || d.normal < closest.difference.normal) closest.difference.normal = d.normal;
    if (closest.count == 0 || d.deuteranope < closest.difference.deuteranope)
      closest.difference.deuteranope = d.deuteranope;
    // Raised last, because a count of 0 marks the first decoy in the tests above.
    ++closest.count;
  }
  return closest;
}

// Fills in the figures in the order they depend on one another: the visible pixels first, then the
// colours around them, then the two searches, which need a visible part to look for.
ObjectFindability measureObject(const LevelFields& level, const std::vector<MeanColours>& decoyColours, int levelNumber,
                                const ComposedObject& object) {
  ObjectFindability f;
  f.level = levelNumber, f.number = object.number, f.place = object.place;
  const PixelRect& box = object.place;
  const ObjectPixels pixels = objectPixels(object.picture, object.alone);
  const long own = pixels.own.count();
  f.visibleShare = own ? static_cast<double>(pixels.visible.count()) / static_cast<double>(own) : 0;
  f.visibleExtent = extentOf(pixels.visible);
  f.fillShare = fillShareOf(pixels, static_cast<long>(box.width) * box.height);
  const MeanColours ownColours = meanColoursOf(object.alone.surface());
  f.closestDecoy =
      closestOf(level.decoys, decoyColours, object.number, ownColours, [](const ComposedDecoy&) { return true; });
  f.closestCopy = closestOf(level.decoys, decoyColours, object.number, ownColours,
                            [](const ComposedDecoy& d) { return d.ownGlyph; });

  // At least 3 pixels, so that a small box still has surroundings to compare with.
  const int ring = std::max(3, static_cast<int>(std::lround(kSurroundRing * box.width)));
  // The colour figures look no further than the ring: they are taken on that corner of the scene.
  const PixelRect near =
      clipped({box.left - ring - 4, box.top - ring - 4, box.width + 2 * ring + 8, box.height + 2 * ring + 8},
              level.scene.width, level.scene.height);
  const LabImage nearScene = cropped(level.scene, near);
  // The mask moves into the coordinates of the crop. With a ring of 20, a box at 100 sits 24 in; a
  // box at 10 sits only 10 in, because the crop was clipped at the scene's edge.
  const PixelMask visible = placed(pixels.visible, box.left - near.left, box.top - near.top, near.width, near.height);
  f.surroundDeltaE = surroundDeltaE(nearScene, visible, ring);
  f.saliency = saliencyOf(level.sums, box);
  f.clutter = clutterAround(level.scene, level.edges, box);
  // Needs the three figures above it.
  f.conspicuity = conspicuityOf(f.surroundDeltaE, f.saliency.rank, f.clutter);
  f.outline = outlineContrast(nearScene, visible, kOutlineDeltaE);
  // With nothing showing there is no shape to search for, so the look-alike and the thumbnail
  // likeness keep their initial values.
  if (f.visibleExtent.width == 0) return f;

  // The object as it shows in the scene, its smoothed edge left out, with the narrow band whose edges draw its
  // outline: looked for outside its own box, and on its thumbnail card.
  const double side = std::max(f.visibleExtent.width, f.visibleExtent.height);
  const int band = std::max(1, static_cast<int>(std::lround(kOutlineBand * side)));
  // Not clipped to the scene, unlike the rectangle above: cropped fills in what lies beyond, and
  // the object always sits band + 2 pixels in.
  const PixelRect around{box.left - band - 2, box.top - band - 2, box.width + 2 * band + 4, box.height + 2 * band + 4};
  const PixelMask shown =
      placed(pixels.visible, box.left - around.left, box.top - around.top, around.width, around.height);
  // Taking a pixel off all round can leave nothing of a thin part; the whole visible mask is then
  // used instead.
  const PixelMask inner = eroded(shown, 1);
  const MatchTemplate self{cropped(level.scene, around),
                           inner.count() ? inner : shown,
                           dilated(shown, band),
                           box.left - around.left + f.visibleExtent.left + f.visibleExtent.width / 2.0,
                           box.top - around.top + f.visibleExtent.top + f.visibleExtent.height / 2.0,
                           1};
  // Without this the object would find itself as its own best likeness.
  auto elsewhere = [&](const Match& m) { return !overlaps(box, m, box.width); };
  const std::vector<Match> alike = SceneSearch(level.sums, side).search(self, {.allowed = elsewhere});
  if (!alike.empty()) f.lookAlike = alike.front();

  // On its card the thing is drawn whole on a plain ground, not in the scene with its cover and clutter: the
  // object alone, on the card's own ground, is looked for there. The card draws it smaller than the scene does,
  // anywhere from half its size to its own (the second look reaches a fifth beyond the sizes tried first).
  const LabImage card = labImageOf(object.thumbnail.surface());
  const Canvas onGround = overGround(object.alone, cardGround(object.thumbnail.surface()));
  const MaskExtent whole = extentOf(pixels.own);
  // Uses all the object's own pixels, covered or not, since the card hides nothing. The masks and
  // the picture share the object's own coordinates, so nothing has to be moved.
  const MatchTemplate drawn{labImageOf(onGround.surface()), eroded(pixels.own, 1),          dilated(pixels.own, band),
                            whole.left + whole.width / 2.0, whole.top + whole.height / 2.0, 1};
  // The sums made here last only until the end of the statement, so the search is chained on
  // within it.
  const std::vector<Match> onCard = SceneSearch(LabSums(card), std::max(whole.width, whole.height))
                                        .search(drawn, {.scales = {0.55, 0.7, 0.85}, .allowed = {}});
  if (!onCard.empty()) f.thumbnail = onCard.front().score;
  return f;
}

}  // namespace

// An object pixel counts as visible where the picture still shows nearly what the object alone
// would, so cover drawn over it takes it out. The visible pixels are a subset of the object's own,
// which keeps the visible share at 1 or below.
ObjectPixels objectPixels(const Canvas& picture, const Canvas& alone) {
  ObjectPixels pixels{opaqueMask(alone.surface()), PixelMask(alone.width(), alone.height())};
  cairo_surface_flush(picture.surface());
  const unsigned char* shown = cairo_image_surface_get_data(picture.surface());
  const unsigned char* own = cairo_image_surface_get_data(alone.surface());
  const int shownStride = cairo_image_surface_get_stride(picture.surface());
  const int ownStride = cairo_image_surface_get_stride(alone.surface());
  for (int y = 0; y < pixels.own.height; ++y) {
    for (int x = 0; x < pixels.own.width; ++x) {
      // Object pixels beyond the picture's edge stay hidden.
      if (!pixels.own.at(x, y) || x >= picture.width() || y >= picture.height()) continue;
      const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(shown + y * shownStride)[x];
      const std::uint32_t q = reinterpret_cast<const std::uint32_t*>(own + y * ownStride)[x];
      bool same = true;
      for (int shift = 0; shift < 32; shift += 8) {
        // Opacity is compared along with the colours. A stored 200 against 230 still passes, 200
        // against 233 does not.
        same = same && std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) <= 32;
      }
      pixels.visible.set(x, y, same);
    }
  }
  return pixels;
}

// The mean of three parts, each capped at 1, so that no one figure can outweigh the rest. Full
// contrast, half of kOrdinaryRank and a half-busy ring give (1 + 0.5 + 0.5) / 3, about 0.67.
double conspicuityOf(double surroundDeltaE, double saliencyRank, const Clutter& clutter) {
  const double contrast = std::min(1.0, surroundDeltaE / kConspicuousDeltaE);
  const double prominence = 1 - std::min(1.0, saliencyRank / kOrdinaryRank);
  const double busy =
      (std::min(1.0, clutter.edgeDensity / kBusyEdges) + std::min(1.0, clutter.colours / kBusyColours)) / 2;
  return (contrast + prominence + (1 - busy)) / 3;
}

double fillShareOf(const ObjectPixels& pixels, long boxArea) {
  return boxArea > 0 ? static_cast<double>(pixels.visible.count()) / static_cast<double>(boxArea) : 0;
}

// The checks do not depend on one another, so one object can collect several messages; an empty
// list means it passed them all.
std::vector<std::string> fairnessFailures(const ObjectFindability& o) {
  std::vector<std::string> failures;
  const int shorter = std::min(o.visibleExtent.width, o.visibleExtent.height);
  if (shorter < kLeastSide) {
    failures.push_back(
        figure("size: the visible part is %.0f points on its shorter side, under %.0f", shorter, kLeastSide));
  }
  // The message rounds to whole per cents, so a share just under the limit can print as the limit
  // itself.
  if (o.visibleShare < kLeastVisibleShare) {
    failures.push_back(
        figure("visible: %.0f%% of the object shows, under %.0f%%", 100 * o.visibleShare, 100 * kLeastVisibleShare));
  }
  if (o.outline.shareAtLeast < kOutlineShare) {
    failures.push_back(figure("outline: %.0f%% of the outline has at least 5 ΔE across, under %.0f%%",
                              100 * o.outline.shareAtLeast, 100 * kOutlineShare));
  }
  // Being as alike as the look-alike is not enough: the card has to lead by kThumbnailMargin.
  if (o.thumbnail < o.lookAlike.score + kThumbnailMargin) {
    failures.push_back(
        figure("thumbnail: its likeness to the object is %.2f, not clearly more than the look-alike's %.2f",
               o.thumbnail, o.lookAlike.score) +
        figure(" (at %.0f, %.0f)", o.lookAlike.x, o.lookAlike.y));
  }
  const ClosestDecoy& copy = o.closestCopy;
  // The way of seeing with the smaller difference decides: 12 normally but 4 for a deuteranope is
  // judged as 4. Without a copy the differences were never set, hence the count first.
  // closestDecoy, which takes in other glyphs, causes no failure.
  if (copy.count > 0 && std::min(copy.difference.normal, copy.difference.deuteranope) < kTellableDifference) {
    failures.push_back(figure("decoy: a copy of its own glyph differs by %.1f dE in mean colour, %.1f dE as a "
                              "deuteranope sees it",
                              copy.difference.normal, copy.difference.deuteranope) +
                       figure(", under %.0f", kTellableDifference) +
                       figure(" (the nearest at %.0f, %.0f)", copy.x, copy.y));
  }
  return failures;
}

std::vector<ObjectFindability> measureLevel(const ComposedLevel& level) {
  const LabImage scene = labImageOf(level.scene.surface());
  const LabSums sums(scene);
  const PixelMask edges = edgePixels(scene);
  std::vector<MeanColours> decoyColours;
  // Kept in the order of level.decoys, because closestOf reads both lists with one index.
  for (const ComposedDecoy& decoy : level.decoys) decoyColours.push_back(meanColoursOf(decoy.picture.surface()));
  std::vector<ObjectFindability> figures;
  for (const ComposedObject& object : level.objects)
    figures.push_back(measureObject({scene, sums, edges, level.decoys}, decoyColours, level.level, object));
  return figures;
}

}  // namespace assetgen
