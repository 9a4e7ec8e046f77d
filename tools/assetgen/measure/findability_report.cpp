/*
 * Turns measured figures into fixed-width text. printFindability is the way in: it measures the
 * levels in parallel, and once that is done prints from one thread, first the level tables, then
 * the summary, then a line per failed check. Both tables take their verdict from fairnessFailures
 * through unfair(), so the "NO" rows, the unfair counts and the closing lines agree. The summary
 * reduces the same objects to medians, least decoy differences and counts.
 */
#include "tools/assetgen/measure/findability_report.h"

#include <algorithm>
#include <string>

#include "tools/assetgen/parallel.h"
#include "tools/assetgen/scenes/level_objects.h"

namespace assetgen {
namespace {

// Takes its values by copy, so sorting leaves the caller's order alone. An even count gives the
// mean of the middle two: 9, 1, 5, 3 sorts to 1, 3, 5, 9 and gives (3 + 5) / 2 = 4. An empty list
// gives 0, which in print looks like a real figure of 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// `figure` picks one number out of an object; whole-number figures have to come back as double, or
// the caller casts them, so that a median between two objects keeps its half.
template <typename Figure>
double medianOf(const std::vector<ObjectFindability>& objects, Figure figure) {
  std::vector<double> values;
  for (const ObjectFindability& o : objects) values.push_back(figure(o));
  return median(values);
}

int countOf(const std::vector<ObjectFindability>& objects, bool (*test)(const ObjectFindability&)) {
  return static_cast<int>(std::count_if(objects.begin(), objects.end(), test));
}

bool withoutLookAlike(const ObjectFindability& o) { return o.lookAlike.score < kLookAlikeScore; }
bool closeToSurround(const ObjectFindability& o) { return o.surroundDeltaE < 10; }
bool unfair(const ObjectFindability& o) { return !fairnessFailures(o).empty(); }

// A decoy's ΔE to one decimal, or a dash where there is none (negative).
std::string decoyFigure(double deltaE) {
  if (deltaE < 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", deltaE);
  return text;
}
// A count of 0 means the difference was never measured, so it is swapped for -1, which prints as a
// dash instead of a misleading 0.0.
std::string decoyFigure(const ClosestDecoy& closest, double deltaE) { return decoyFigure(closest.count ? deltaE : -1); }

// The least of a figure over the objects that have a decoy; -1 where none has.
double leastDecoyFigure(const std::vector<ObjectFindability>& objects, double ColourDifference::*figure) {
  // Here -1 stands for "none yet", which is why the test below is on the sign: a true difference
  // of 0 replaces it and then stays the least.
  double least = -1;
  for (const ObjectFindability& o : objects) {
    if (o.closestDecoy.count == 0) continue;
    const double d = o.closestDecoy.difference.*figure;
    if (least < 0 || d < least) least = d;
  }
  return least;
}

}  // namespace

void printLevelTable(std::FILE* out, const std::vector<ObjectFindability>& level) {
  // front() below needs at least one object.
  if (level.empty()) return;
  std::fprintf(out, "level %d, %s\n", level.front().level, levelPlaceName(level.front().level));
  std::fprintf(out, "%3s %-16s %4s | %6s %6s %-20s %5s %4s %5s | %4s %5s %5s %5s | %4s %5s %6s %5s | %s\n", "#",
               "object", "box", "dE", "salnt", "look-alike at (x,y)", "edges", "cols", "consp", "fill", "decoy", "deut",
               "n", "side", "shown", "outln", "thumb", "fair");
  for (const ObjectFindability& o : level) {
    char alike[32];
    std::snprintf(alike, sizeof alike, "%.2f (%4.0f,%4.0f)", o.lookAlike.score, o.lookAlike.x, o.lookAlike.y);
    // Shares are held as 0 to 1 and printed as percentages, so a saliency rank of 0.05 reads 5.0%.
    // The box column shows the width alone, which is enough because objectPlace gives square
    // boxes. The order of the arguments must follow the format and the headings above, column for
    // column.
    std::fprintf(
        out,
        "%3d %-16s %4d | %6.1f %5.1f%% %-20s %5.3f %4d %5.2f | %3.0f%% %5s %5s %5d | %4d %4.0f%% %5.0f%% %5.2f | "
        "%s\n",
        o.number, levelObject(o.level, o.number).name, o.place.width, o.surroundDeltaE, 100 * o.saliency.rank, alike,
        o.clutter.edgeDensity, o.clutter.colours, o.conspicuity, 100 * o.fillShare,
        decoyFigure(o.closestDecoy, o.closestDecoy.difference.normal).c_str(),
        decoyFigure(o.closestDecoy, o.closestDecoy.difference.deuteranope).c_str(), o.closestDecoy.count,
        std::min(o.visibleExtent.width, o.visibleExtent.height), 100 * o.visibleShare, 100 * o.outline.shareAtLeast,
        o.thumbnail, unfair(o) ? "NO" : "yes");
  }
  std::fprintf(out, "\n");
}

void printSummary(std::FILE* out, const std::vector<std::vector<ObjectFindability>>& levels) {
  std::fprintf(out,
               "medians per level; decoy, deut: the least closest-decoy dE of the level's objects, as most players "
               "and as a deuteranope see; no-alk: objects without a look-alike scoring %.1f or more, close: surround "
               "under 10 dE, unfair: failing a fairness check\n",
               kLookAlikeScore);
  std::fprintf(out, "%5s | %6s %6s %6s %6s %5s %5s | %5s %5s %5s | %6s %6s %6s\n", "level", "dE", "salnt", "alike",
               "edges", "cols", "consp", "fill", "decoy", "deut", "no-alk", "close", "unfair");
  std::vector<ObjectFindability> all;
  // Prints one line for whatever set of objects it is given, so a single level and the pooled set
  // go through the same sums. The two decoy figures are sought separately and may come from
  // different objects.
  auto row = [&](const std::string& name, const std::vector<ObjectFindability>& objects) {
    const double decoy = leastDecoyFigure(objects, &ColourDifference::normal);
    const double deut = leastDecoyFigure(objects, &ColourDifference::deuteranope);
    std::fprintf(out, "%5s | %6.1f %5.1f%% %6.2f %6.3f %5.0f %5.2f | %4.0f%% %5s %5s | %3d/%-2zu %3d/%-2zu %3d/%-2zu\n",
                 name.c_str(), medianOf(objects, [](const ObjectFindability& o) { return o.surroundDeltaE; }),
                 100 * medianOf(objects, [](const ObjectFindability& o) { return o.saliency.rank; }),
                 medianOf(objects, [](const ObjectFindability& o) { return o.lookAlike.score; }),
                 medianOf(objects, [](const ObjectFindability& o) { return o.clutter.edgeDensity; }),
                 medianOf(objects, [](const ObjectFindability& o) { return static_cast<double>(o.clutter.colours); }),
                 medianOf(objects, [](const ObjectFindability& o) { return o.conspicuity; }),
                 100 * medianOf(objects, [](const ObjectFindability& o) { return o.fillShare; }),
                 decoyFigure(decoy).c_str(), decoyFigure(deut).c_str(), countOf(objects, withoutLookAlike),
                 objects.size(), countOf(objects, closeToSurround), objects.size(), countOf(objects, unfair),
                 objects.size());
  };
  for (const std::vector<ObjectFindability>& level : levels) {
    if (level.empty()) continue;
    row(std::to_string(level.front().level), level);
    // Pooling the objects makes the last row a median over objects, not a median of the level
    // medians: levels holding 1, 2, 9 and 3, 4, 5 have medians 2 and 4, but together give 3.5.
    all.insert(all.end(), level.begin(), level.end());
  }
  // With a single level this row would repeat the one above it.
  if (levels.size() > 1) row("all", all);
}

int printFindability(std::FILE* out, const std::vector<int>& levels, unsigned threads) {
  // Sized before the jobs start, so each job writes its own slot without a lock or a reallocation,
  // and the output follows the order of `levels` whichever job ends first.
  std::vector<std::vector<ObjectFindability>> figures(levels.size());
  // Composing and measuring run for several levels at once, so neither may change state shared
  // between levels without guarding it. The composed pictures are a temporary of the job and are
  // freed once its figures are taken.
  runInParallel(levels.size(), threads, [&](std::size_t i) { figures[i] = measureLevel(composeLevel(levels[i])); });
  for (const std::vector<ObjectFindability>& level : figures) printLevelTable(out, level);
  printSummary(out, figures);
  int failed = 0;
  for (const std::vector<ObjectFindability>& level : figures) {
    for (const ObjectFindability& o : level) {
      for (const std::string& failure : fairnessFailures(o)) {
        std::fprintf(out, "unfair: level %d object %d (%s) %s\n", o.level, o.number,
                     levelObject(o.level, o.number).name, failure.c_str());
        // Counts checks, not objects: one object failing two checks prints two lines and adds 2.
        ++failed;
      }
    }
  }
  return failed;
}

}  // namespace assetgen
