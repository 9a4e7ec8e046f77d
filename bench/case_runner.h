#pragma once
// Runs the benchmark cases in child processes of this program, one case at a time, so that a figure does not
// depend on what ran before it (the resident size, the heap, the allocator's caches, the threads left behind).
// A child runs the cases its --benchmark_filter names and writes the figures they set to a file, one
// figureLine each; the parent reads them back.

#include <string>
#include <vector>

#include "bench/figure_table.h"

namespace bench {

// The first argument that makes the program a child: "--figures-to=<file>".
inline constexpr const char* kFiguresToFlag = "--figures-to=";
// The child's number among the runs of its case (1, 2, 3), in its environment, for logs that name the run.
inline constexpr const char* kRunNumberVariable = "HO_BENCH_RUN";

// A family of cases that share their figures (the nine levels of a "BM_HeadlessLevel/<n>" set one row between
// them) and run in one process: its name and the names of its cases that were chosen.
struct CaseFamily {
  std::string name;
  std::vector<std::string> cases;
};

// The names Google Benchmark lists ("BM_HeadlessLevel/1", "BM_StartUp/iterations:1"), grouped by the part before
// the first '/', in the order listed.
std::vector<CaseFamily> groupCases(const std::vector<std::string>& names);
// A --benchmark_filter value that chooses exactly these cases.
std::string filterFor(const std::vector<std::string>& cases);

// The cases the arguments choose (a --benchmark_filter among them), as this program in a child lists them;
// empty, with the reason in `error`, when the child fails.
std::vector<std::string> listCases(const std::string& self, const std::vector<std::string>& args, std::string& error);

// Runs this program once as a child on `cases` and adds the figures it set to `table`; false, with the reason in
// `error`, when the child did not finish (its figures so far are kept).
bool runCasesInChild(const std::string& self, const std::vector<std::string>& args,
                     const std::vector<std::string>& cases, int runNumber, FigureTable& table, std::string& error);

// The child's side: writes every figure of figures() to the file, one line each.
bool writeFigures(const std::string& path);

}  // namespace bench
