#pragma once
// The figures the benchmarks set, each with its goal. A run of the bench program takes every figure in several
// processes of its own (bench/case_runner.h); the table gathers the runs of each figure and prints its median,
// the spread of the runs and whether the median meets the goal.

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// What a figure must come to. Reported figures have no goal: they are printed for the reader.
struct Goal {
  enum class Kind { AtMost, AtLeast, Reported };
  Kind kind = Kind::Reported;
  double limit = 0;
  std::string text;  // as printed, e.g. "<= 1.10"

  bool metBy(double value) const;
};

// The goal "value <= limit" ("<= limit" unless `text` says otherwise, e.g. "0" for a count that must be none).
Goal atMost(double limit, std::string text = "");
Goal atLeast(double limit, std::string text = "");
Goal reported();

struct Figure {
  std::string what;  // what was measured, e.g. "engine frame / bare SDL replay (median)"
  double value = 0;
  std::string unit;  // "", "ms", "MiB", "x", ...
  Goal goal;
  std::string note;  // what this run saw beside the value: the worst level, the figures it came from
  // False when the run could not take the figure at all (no valgrind, a build that does not count): the note
  // says why, and the figure does not count as met.
  bool measured = true;
  // What drew the frames the figure measures (which drawing, which renderer, which video driver), or that none
  // were drawn.
  std::string drawnBy = {};
};

// The figures one process took, by key ("1a", "1b", "2", ...).
class FigureTable {
 public:
  // Sets (or replaces) the figure under `key`.
  void set(const std::string& key, Figure figure) { figures_[key] = std::move(figure); }
  bool empty() const { return figures_.empty(); }
  const std::map<std::string, Figure>& all() const { return figures_; }

 private:
  std::map<std::string, Figure> figures_;
};

// The table every benchmark of the process writes to.
FigureTable& figures();

// One figure as one line of text ("figure", then tab-separated fields), for a child process to hand its figures
// to the parent; tabs and line breaks inside the texts become spaces.
std::string figureLine(const std::string& key, const Figure& figure);
// The key and figure of a line figureLine wrote; nothing for any other line.
std::optional<std::pair<std::string, Figure>> parseFigureLine(const std::string& line);

// A figure over its runs: the median run's value and note, the spread of the values.
struct FigureSummary {
  Figure median;  // the run whose value is the median (the lower middle one of an even count)
  double lowest = 0, highest = 0;
  int runs = 0;      // runs that measured the figure
  bool met = false;  // the median meets the goal
};

// Gathers the figures of several runs of the cases and prints the one table.
class FigureRuns {
 public:
  // Adds the figures of one run of a case.
  void add(const FigureTable& run);
  void add(const std::string& key, const Figure& figure);
  // A key's runs so far; nothing for a key no run set.
  std::optional<FigureSummary> summary(const std::string& key) const;
  bool empty() const { return runs_.empty(); }

  // One row per figure: key, what, what drew it, median value and unit, spread and runs, goal, met or MISSED, note.
  void print(std::ostream& out) const;

 private:
  std::map<std::string, std::vector<Figure>> runs_;
};

// A value as the table prints it: three decimals, none from 100 on, three significant digits when very large
// or very small.
std::string formatNumber(double value);

}  // namespace bench
