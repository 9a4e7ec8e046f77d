#pragma once
// The figures the benchmarks set and the goal beside each, printed as one table at the end of a run.

#include <map>
#include <ostream>
#include <string>

namespace bench {

struct Figure {
  std::string what;  // what was measured, e.g. "engine frame / bare SDL replay (median)"
  double value = 0;
  std::string unit;  // "", "ms", "MiB", "x real time", ...
  std::string goal;  // the goal as printed, e.g. "<= 1.10"
  bool met = false;
  std::string note;  // how it was measured, or what holds it back
};

inline bool atMost(double value, double limit) { return value <= limit; }
inline bool atLeast(double value, double limit) { return value >= limit; }

class FigureTable {
 public:
  // Sets (or replaces) the figure under `key`; keys sort the table ("1a", "1b", "2", ...).
  void set(const std::string& key, Figure figure) { figures_[key] = std::move(figure); }
  bool empty() const { return figures_.empty(); }
  // One row per figure: key, what, value and unit, goal, met or MISSED, note.
  void print(std::ostream& out) const;

 private:
  std::map<std::string, Figure> figures_;
};

// The table every benchmark of the program writes to.
FigureTable& figures();

}  // namespace bench
