// The bench program. Run plainly, it lists the Google Benchmark cases (all, or those --benchmark_filter names),
// runs each family of cases in a child process of its own, three times round (--runs=N for another count), counts
// the engine's instructions under valgrind, and prints one table: each figure's median over the runs, their
// spread, and whether the median meets the goal. A child ("--figures-to=<file>" first) runs the cases its filter
// names and writes their figures to the file; under valgrind the program runs in its callgrind child mode.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "bench/case_runner.h"
#include "bench/figure_table.h"
#include "bench/overhead_bench.h"
#include "host/desktop/heap_settings.h"

namespace {

constexpr int kDefaultRuns = 3;

int runAsChild(int argc, char** argv) {
  const std::string figuresFile = argv[1] + std::strlen(bench::kFiguresToFlag);
  argv[1] = argv[0];
  --argc;
  ++argv;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return bench::writeFigures(figuresFile) ? 0 : 1;
}

void countInstructions(const std::string& self, int runs, bench::FigureRuns& table) {
  std::cerr << "counting instructions under valgrind: " << runs << " runs at once\n";
  std::vector<bench::InstructionCount> started;
  for (int r = 0; r < runs; ++r) started.push_back(bench::startInstructionCount(self));
  for (const bench::InstructionCount& run : started) {
    const bench::InstructionRatio r = bench::finishInstructionCount(run);
    char note[160];
    std::snprintf(note, sizeof note, "valgrind --tool=callgrind, 10 frames of each level; worst level %.3f",
                  r.worstLevel);
    // The children under valgrind draw as the ones that took 1a.
    const auto wall = table.summary("1a");
    table.add("1b", {"engine frame / bare SDL replay, instructions", r.ratio, "", bench::atMost(1.10, "<= 1.10"),
                     r.measured ? note : r.reason, r.measured, wall ? wall->median.drawnBy : ""});
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The heap as the desktop program sets it: the game is measured as it runs.
  host::keepFreedPictureMemory();
  // Reproducible figures: the dummy video driver (no presentation cost of the machine's own), whose only renderer,
  // SDL's software renderer, makes the game draw in software; and no sound device. SDL_VIDEODRIVER=offscreen with
  // SDL_RENDER_DRIVER=opengl gives the figures of the GL renderer, HO_SOFTWARE_DRAWING=0 those of SDL's software
  // renderer drawing the quads itself. Each row says what drew it.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  if (argc > 1 && std::strcmp(argv[1], "--callgrind-child") == 0) return bench::runOverheadUnderCallgrind();
  if (argc > 1 && std::strncmp(argv[1], bench::kFiguresToFlag, std::strlen(bench::kFiguresToFlag)) == 0)
    return runAsChild(argc, argv);

  bool callgrind = true;
  int runs = kDefaultRuns;
  std::vector<std::string> benchmarkArgs;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-callgrind") == 0)
      callgrind = false;
    else if (std::strncmp(argv[i], "--runs=", 7) == 0 && std::atoi(argv[i] + 7) > 0)
      runs = std::atoi(argv[i] + 7);
    else
      benchmarkArgs.push_back(argv[i]);
  }

  // Under valgrind /proc/self/exe would be valgrind itself: name this program by its file.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::string error;
  const std::vector<std::string> cases = bench::listCases(self, benchmarkArgs, error);
  if (cases.empty()) {
    std::cerr << "ho_bench: " << error << "\n";
    return 1;
  }
  const std::vector<bench::CaseFamily> families = bench::groupCases(cases);
  bench::FigureRuns table;
  int failures = 0;
  // Round by round, so that a spell of load on the machine spreads over the figures instead of landing on all
  // the runs of one.
  for (int run = 1; run <= runs; ++run)
    for (const bench::CaseFamily& family : families) {
      std::cerr << "run " << run << " of " << runs << ": " << family.name << "\n";
      bench::FigureTable figures;
      if (!bench::runCasesInChild(self, benchmarkArgs, family.cases, run, figures, error)) {
        std::cerr << "ho_bench: " << family.name << ", run " << run << ": " << error << "\n";
        ++failures;
      }
      table.add(figures);
    }
  if (callgrind) countInstructions(self, runs, table);

  std::cout << "\nFigures (fixed step 1/60 s): each the median of " << runs << (runs == 1 ? " run" : " runs")
            << ", every case in a process of its own\n";
  table.print(std::cout);
  return failures == 0 ? 0 : 1;
}
