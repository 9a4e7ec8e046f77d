#include "bench/figure_table.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

FigureTable& figures() {
  static FigureTable table;
  return table;
}

namespace {
std::string formatValue(const Figure& f) {
  char text[64];
  const double v = f.value;
  if (v != 0 && (v >= 10000 || v < 0.01))
    std::snprintf(text, sizeof text, "%.3g", v);
  else
    std::snprintf(text, sizeof text, v >= 100 ? "%.0f" : "%.3f", v);
  return f.unit.empty() ? text : std::string(text) + " " + f.unit;
}
}  // namespace

void FigureTable::print(std::ostream& out) const {
  std::size_t whatWidth = 4, valueWidth = 5, goalWidth = 4;
  for (const auto& [key, f] : figures_) {
    whatWidth = std::max(whatWidth, f.what.size());
    valueWidth = std::max(valueWidth, formatValue(f).size());
    goalWidth = std::max(goalWidth, f.goal.size());
  }
  auto pad = [](std::string s, std::size_t w) { return s.size() < w ? s + std::string(w - s.size(), ' ') : s; };
  out << pad("#", 4) << "  " << pad("what", whatWidth) << "  " << pad("value", valueWidth) << "  "
      << pad("goal", goalWidth) << "  " << pad("", 6) << "  note\n";
  for (const auto& [key, f] : figures_) {
    out << pad(key, 4) << "  " << pad(f.what, whatWidth) << "  " << pad(formatValue(f), valueWidth) << "  "
        << pad(f.goal, goalWidth) << "  " << pad(f.met ? "met" : "MISSED", 6) << "  " << f.note << "\n";
  }
}

}  // namespace bench
