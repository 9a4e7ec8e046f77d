/*
 * Stores benchmark figures, carries them between processes as text, and reduces repeated runs to
 * one printed table. figureLine and parseFigureLine are two halves of one format, so a change to
 * the field order or count must be made in both. FigureRuns keeps every run under its key; summary
 * picks the median run from them on demand, and print builds its rows from those summaries.
 */
#include "bench/figure_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace bench {

FigureTable& figures() {
  static FigureTable table;
  return table;
}

// Both limits are inclusive. A NaN value fails either comparison and so meets only a Reported
// goal.
bool Goal::metBy(double value) const {
  switch (kind) {
    case Kind::AtMost: return value <= limit;
    case Kind::AtLeast: return value >= limit;
    case Kind::Reported: return true;
  }
  return false;
}

namespace {

// %g keeps six significant digits and drops trailing zeros: 1.10 gives "1.1", 1000 gives "1000".
std::string shortest(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// An unknown name falls back to Reported, so parseFigureLine does not reject a line for its goal
// kind.
Goal::Kind kindNamed(const std::string& name) {
  if (name == "at-most") return Goal::Kind::AtMost;
  if (name == "at-least") return Goal::Kind::AtLeast;
  return Goal::Kind::Reported;
}

const char* nameOf(Goal::Kind kind) {
  switch (kind) {
    case Goal::Kind::AtMost: return "at-most";
    case Goal::Kind::AtLeast: return "at-least";
    case Goal::Kind::Reported: return "reported";
  }
  return "reported";
}

// A tab or line break inside a text would shift the fields or split the line for parseFigureLine.
std::string oneLine(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

std::string withUnit(const std::string& number, const std::string& unit) {
  return unit.empty() ? number : number + " " + unit;
}

}  // namespace

Goal atMost(double limit, std::string text) {
  return {Goal::Kind::AtMost, limit, text.empty() ? "<= " + shortest(limit) : std::move(text)};
}
Goal atLeast(double limit, std::string text) {
  return {Goal::Kind::AtLeast, limit, text.empty() ? ">= " + shortest(limit) : std::move(text)};
}
Goal reported() { return {Goal::Kind::Reported, 0, "(reported)"}; }

std::string formatNumber(double v) {
  char text[64];
  const double size = v < 0 ? -v : v;
  // Zero is kept out of the exponent-capable format and prints as "0.000". Otherwise 12345 gives
  // "1.23e+04", 0.00123 gives "0.00123", 150.4 gives "150" and 3.14159 gives "3.142".
  if (v != 0 && (size >= 10000 || size < 0.01))
    std::snprintf(text, sizeof text, "%.3g", v);
  else
    std::snprintf(text, sizeof text, size >= 100 ? "%.0f" : "%.3f", v);
  return text;
}

std::string figureLine(const std::string& key, const Figure& f) {
  char value[40], limit[40];
  // Seventeen significant digits let strtod recover exactly the same finite double in the parent.
  std::snprintf(value, sizeof value, "%.17g", f.value);
  std::snprintf(limit, sizeof limit, "%.17g", f.goal.limit);
  std::string line = "figure";
  for (const std::string& field : {oneLine(key), oneLine(f.what), std::string(value), oneLine(f.unit),
                                   std::string(nameOf(f.goal.kind)), std::string(limit), oneLine(f.goal.text),
                                   std::string(f.measured ? "1" : "0"), oneLine(f.drawnBy), oneLine(f.note)})
    line += "\t" + field;
  return line;
}

std::optional<std::pair<std::string, Figure>> parseFigureLine(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  // getline reports no empty field after a final tab, so a line with an empty note would come out
  // one field short of the eleven required.
  if (!line.empty() && line.back() == '\t') fields.emplace_back();  // an empty note
  if (fields.size() != 11 || fields[0] != "figure" || fields[1].empty()) return std::nullopt;
  auto number = [](const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole field must be consumed: "1.5" passes, while "1.5x" and an empty field fail.
    return !text.empty() && end == text.c_str() + text.size();
  };
  Figure f;
  f.what = fields[2];
  f.unit = fields[4];
  f.goal.kind = kindNamed(fields[5]);
  f.goal.text = fields[7];
  f.drawnBy = fields[9];
  f.note = fields[10];
  if (!number(fields[3], f.value) || !number(fields[6], f.goal.limit)) return std::nullopt;
  if (fields[8] != "0" && fields[8] != "1") return std::nullopt;
  f.measured = fields[8] == "1";
  return std::make_pair(fields[1], std::move(f));
}

void FigureRuns::add(const FigureTable& run) {
  for (const auto& [key, figure] : run.all()) add(key, figure);
}

void FigureRuns::add(const std::string& key, const Figure& figure) { runs_[key].push_back(figure); }

std::optional<FigureSummary> FigureRuns::summary(const std::string& key) const {
  const auto found = runs_.find(key);
  if (found == runs_.end() || found->second.empty()) return std::nullopt;
  std::vector<const Figure*> measured;
  for (const Figure& f : found->second)
    if (f.measured) measured.push_back(&f);
  FigureSummary s;
  // With no measured run, the latest one stands in so that its note can say why; `runs` stays 0
  // and `met` stays false.
  if (measured.empty()) {
    s.median = found->second.back();
    return s;
  }
  std::stable_sort(measured.begin(), measured.end(), [](const Figure* a, const Figure* b) { return a->value < b->value; });
  // Rounds down to a real run, never an average, so value and note belong together: values 2, 5, 9
  // pick index 1 (5), and 2, 5, 7, 9 also pick index 1.
  s.median = *measured[(measured.size() - 1) / 2];
  s.lowest = measured.front()->value;
  s.highest = measured.back()->value;
  s.runs = static_cast<int>(measured.size());
  s.met = s.median.goal.metBy(s.median.value);
  return s;
}

void FigureRuns::print(std::ostream& out) const {
  constexpr int kColumns = 7;  // and the note after them
  struct Row {
    std::string key, what, drawnBy, value, spread, goal, verdict, note;
  };
  std::vector<Row> rows;
  for (const auto& [key, runs] : runs_) {
    // Dereferencing is sound because add creates a key only together with its first figure.
    const FigureSummary s = *summary(key);
    const Figure& f = s.median;
    // The row starts as an unmeasured one: value "-" and verdict "MISSED", which stays even for a
    // Reported goal unless some run measured it.
    Row row{key, f.what, f.drawnBy, "-", "", f.goal.text, "MISSED", f.note};
    if (s.runs > 0) {
      row.value = withUnit(formatNumber(f.value), f.unit);
      row.spread = s.runs == 1 ? "1 run" : formatNumber(s.lowest) + " to " + formatNumber(s.highest) + ", " +
                                               std::to_string(s.runs) + " runs";
      row.verdict = f.goal.kind == Goal::Kind::Reported ? "" : s.met ? "met" : "MISSED";
    } else {
      row.spread = "not measured";
    }
    // Counts runs that gave no value: three runs with two measured append " (1 not measured)".
    if (static_cast<std::size_t>(s.runs) < runs.size())
      row.spread += " (" + std::to_string(runs.size() - static_cast<std::size_t>(s.runs)) + " not measured)";
    rows.push_back(std::move(row));
  }
  // Added before the widths are taken, so that the headings count towards them too.
  rows.insert(rows.begin(),
              Row{"#", "what", "drawn by", "median", "spread of the runs", "goal", "", "note (of the median run)"});
  std::size_t widths[kColumns] = {};
  // The note is left out because it is printed last and unpadded; a long one then widens no
  // column.
  const auto cellsOf = [](const Row& r) {
    return std::array<const std::string*, kColumns>{&r.key, &r.what, &r.drawnBy, &r.value, &r.spread, &r.goal,
                                                    &r.verdict};
  };
  for (const Row& r : rows) {
    const auto cells = cellsOf(r);
    for (int i = 0; i < kColumns; ++i) widths[i] = std::max(widths[i], cells[i]->size());
  }
  auto pad = [](const std::string& s, std::size_t w) { return s + std::string(w > s.size() ? w - s.size() : 0, ' '); };
  for (const Row& r : rows) {
    const auto cells = cellsOf(r);
    for (int i = 0; i < kColumns; ++i) out << pad(*cells[i], widths[i]) << "  ";
    out << r.note << "\n";
  }
}

}  // namespace bench
