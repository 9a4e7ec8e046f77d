#pragma once
// Looking for a picture in the scene: where else does something look like this object, and does the panel's
// thumbnail pick out the object? A template is compared with every place of the scene, at a few sizes and
// turns, in two halves that count equally:
//   colour  the thing's own pixels against the place's: zero-mean normalised cross-correlation over the three
//           L*a*b* channels together, so 1 where the place shows the same pattern of light and colour (whatever
//           its overall brightness and tint) and 0 where the two are unrelated;
//   edges   the strength of the colour edges over the thing and a ring around it, correlated the same way: this
//           is what sees the outline, on whatever the thing stands against.
// A place too flat to show a pattern (under 2 ΔE of spread) scores 0 in colour, one without edges 0 in edges.
//
// The search is coarse to fine: every place, at three sizes and every 15 degrees of turn, by colour alone at a
// resolution where the template is 12 cells across; the best places then improve their pose there, and again at
// 32 cells across with both halves, in small steps of place, size and turn, which gives the scores. A picture only
// a few templates across (a thumbnail card) is searched at the fine resolution throughout.

#include <functional>
#include <memory>
#include <vector>

#include "tools/assetgen/measure/lab_image.h"
#include "tools/assetgen/measure/lab_sums.h"
#include "tools/assetgen/measure/pixel_mask.h"

namespace assetgen {

struct MatchTemplate {
  LabImage colours;
  PixelMask mask;     // the thing itself, whose colours are compared; the same size as colours
  PixelMask context;  // the thing and a ring around it, whose edges are compared; colours must be right over it
  double centreX = 0, centreY = 0;  // the template's point that a match's place is given for, in its pixels
  double pixelSize = 1;             // scene pixels per template pixel at scale 1
};

struct Match {
  double score = 0;
  double x = 0, y = 0;  // where the template's centre lies on the scene, in scene pixels
  double scale = 1;     // the template's size there (1 = its own size, times pixelSize)
  double degrees = 0;   // its turn there, clockwise
};

// 0, step, 2 step ... up to a whole turn (degrees).
std::vector<double> everyTurn(double step);

struct SearchOptions {
  std::vector<double> scales = {0.75, 1, 1.33};
  std::vector<double> turns = everyTurn(15);
  int count = 1;      // how many matches to give back, best first, each at least side / 2 from the better ones
  bool edges = true;  // false: the colour half alone (the template's context is not used)
  // Only places whose centre (scene pixels) lies within this rectangle are tried; all of the scene if empty.
  double left = 0, top = 0, right = 0, bottom = 0;
  // Which places count (for instance, none over the object itself); all if empty.
  std::function<bool(const Match&)> allowed = {};
};

// A scene, from its running sums, prepared for templates about `side` scene pixels across (which sets the
// resolutions searched).
class SceneSearch {
 public:
  SceneSearch(const LabSums& scene, double side);
  ~SceneSearch();
  SceneSearch(const SceneSearch&) = delete;
  SceneSearch& operator=(const SceneSearch&) = delete;

  // The best matches of `t`. Empty when the template shows no pattern at all.
  std::vector<Match> search(const MatchTemplate& t, const SearchOptions& options) const;
  // The score of `t` with its centre, size and turn as `pose` says (its score is not read); -2 where it does not
  // fit on the scene.
  double likenessAt(const MatchTemplate& t, const Match& pose, bool edges = true) const;

 private:
  struct Planes;
  double side_;
  std::unique_ptr<Planes> coarse_, fine_;
};

}  // namespace assetgen
