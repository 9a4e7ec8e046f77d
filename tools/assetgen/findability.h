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
// Fairness (each must hold for every object):
//   size          the shorter side of its visible part's extent, at least kLeastSide design points
//   visible       at least kLeastVisibleShare of its own opaque pixels not covered
//   outline       at least kOutlineDeltaE across at least kOutlineShare of its outline's length
//   thumbnail     the object's likeness on its thumbnail card beats its likeness to its best look-alike by at
//                 least kThumbnailMargin: the card shows it more plainly than anything in the scene resembles it

#include <string>
#include <vector>

#include "tools/assetgen/clutter.h"
#include "tools/assetgen/level_composite.h"
#include "tools/assetgen/pixel_mask.h"
#include "tools/assetgen/saliency.h"
#include "tools/assetgen/surround_contrast.h"
#include "tools/assetgen/template_match.h"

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

struct ObjectFindability {
  int level = 0, number = 0;
  PixelRect place;
  // Hiding.
  double surroundDeltaE = 0;
  Saliency saliency;
  Match lookAlike;  // score 0 when nothing shows a pattern like it
  Clutter clutter;
  // Fairness.
  MaskExtent visibleExtent;  // in the object's picture
  double visibleShare = 0;
  OutlineContrast outline;
  double thumbnail = 0;  // the object's best likeness on its thumbnail card
};

// The checks the object fails, each as the check's name and the figures that fail it; empty when it is fair.
std::vector<std::string> fairnessFailures(const ObjectFindability& object);

// The figures of every object of a composed level, in object order.
std::vector<ObjectFindability> measureLevel(const ComposedLevel& level);

}  // namespace assetgen
