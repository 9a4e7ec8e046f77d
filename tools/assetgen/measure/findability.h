#pragma once
// How findable each object of a level is, measured on the scene with its ten objects drawn over it as the game
// draws them: the figures that say how well it hides, and the checks that keep the hiding fair.
//
// Hiding (higher hides less, except where said):
//   surround ΔE   its mean colour against the ring of scene around it (CIE76; under 5 reads as one colour)
//   saliency      the share of the scene's places of its size at least as eye-catching as its own (lower is more
//                 conspicuous: 0.05 means it is among the 5% most salient places)
//   look-alike    the best likeness to it anywhere outside its own box (0 to 1: higher hides it better)
//   clutter       edge density and colour count of the ring out to twice its box (higher hides it better)
//   conspicuity   the three above in one figure, 0 to 1 (see conspicuityOf): how much it stands out
//   fill          the share of its box its visible pixels fill (the box is its tap area: the closer to what the
//                 player sees, the better)
//   closest decoy the least difference of mean colour between it and any thing of the scene that could be taken
//                 for it (its own glyph recoloured, or a kin), as most players see and as a deuteranope sees
// Fairness (each must hold for every object):
//   size          the shorter side of its visible part's extent, at least kLeastSide design points
//   visible       at least kLeastVisibleShare of its own opaque pixels not covered
//   outline       at least kOutlineDeltaE across at least kOutlineShare of its outline's length
//   thumbnail     the object's likeness on its thumbnail card beats its likeness to its best look-alike by at
//                 least kThumbnailMargin: the card shows it more plainly than anything in the scene resembles it
//   decoy         every recoloured copy of its own glyph differs from it by at least kTellableDifference in mean
//                 colour, both as most players and as a deuteranope sees it (kin of another shape are told apart
//                 by their shape)

#include <string>
#include <vector>

#include "tools/assetgen/measure/clutter.h"
#include "tools/assetgen/measure/colour_vision.h"
#include "tools/assetgen/measure/level_composite.h"
#include "tools/assetgen/measure/pixel_mask.h"
#include "tools/assetgen/measure/saliency.h"
#include "tools/assetgen/measure/surround_contrast.h"
#include "tools/assetgen/measure/template_match.h"

namespace assetgen {

inline constexpr double kLeastSide = 40;  // design points, which the scene's pixels are
inline constexpr double kLeastVisibleShare = 0.7;
inline constexpr double kOutlineDeltaE = 5;
inline constexpr double kOutlineShare = 0.75;
inline constexpr double kThumbnailMargin = 0.1;
// A place that scores this much against an object looks like it (used for the summary, not a check).
inline constexpr double kLookAlikeScore = 0.7;

// The ring around an object's outline, for its surround ΔE, is this share of its box's side wide; the band around
// it whose edges the likeness compares (its outline) is this share of the object's longer side.
inline constexpr double kSurroundRing = 0.15;
inline constexpr double kOutlineBand = 0.05;

// An object's pixels: its own (opaque in the object alone) and of those the ones the picture still shows (where
// the picture differs, by more than an eighth in any channel, something covers it).
struct ObjectPixels {
  PixelMask own;
  PixelMask visible;
};
ObjectPixels objectPixels(const Canvas& picture, const Canvas& alone);

// The nearest of an object's decoys in mean colour, each way of seeing on its own (they may be two decoys).
struct ClosestDecoy {
  int count = 0;  // decoys compared; the figures below mean nothing when 0
  ColourDifference difference;
  double x = 0, y = 0;  // the centre of the one nearest in either way of seeing
};

struct ObjectFindability {
  int level = 0, number = 0;
  PixelRect place;
  // Hiding.
  double surroundDeltaE = 0;
  Saliency saliency;
  Match lookAlike;  // score 0 when nothing shows a pattern like it
  Clutter clutter;
  double conspicuity = 0;
  double fillShare = 0;       // visible pixels over the box's area
  ClosestDecoy closestDecoy;  // of all its decoys
  ClosestDecoy closestCopy;   // of the copies of its own glyph, which only colour tells apart
  // Fairness.
  MaskExtent visibleExtent;  // in the object's picture
  double visibleShare = 0;
  OutlineContrast outline;
  double thumbnail = 0;  // the object's best likeness on its thumbnail card
};

// How much an object stands out, 0 (lost in its surround) to 1 (found at once): the mean of three parts, each
// 0 to 1 —
//   contrast     its surround ΔE over kConspicuousDeltaE (at most 1): colour that sets it apart
//   prominence   1 less its saliency rank over kOrdinaryRank (at least 0): a place among the most eye-catching
//                scores near 1, an ordinary place or a quieter one 0
//   plainness    1 less the clutter round it: the mean of its edge density over kBusyEdges and its colour count
//                over kBusyColours (each at most 1)
inline constexpr double kConspicuousDeltaE = 40;
inline constexpr double kOrdinaryRank = 0.5;
inline constexpr double kBusyEdges = 0.25;
inline constexpr double kBusyColours = 25;
double conspicuityOf(double surroundDeltaE, double saliencyRank, const Clutter& clutter);

// The checks the object fails, each as the check's name and the figures that fail it; empty when it is fair.
std::vector<std::string> fairnessFailures(const ObjectFindability& object);

// The share of a box of `boxArea` pixels that an object's visible pixels fill.
double fillShareOf(const ObjectPixels& pixels, long boxArea);

// The figures of every object of a composed level, in object order.
std::vector<ObjectFindability> measureLevel(const ComposedLevel& level);

}  // namespace assetgen
