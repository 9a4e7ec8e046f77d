// The bench program: runs the Google Benchmark cases (all, or those --benchmark_filter names), then prints the
// table of figures with the goal beside each. Under valgrind it is started again in its child mode for the
// instruction counts of the engine-overhead figure.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "bench/figure_table.h"
#include "bench/overhead_bench.h"

int main(int argc, char** argv) {
  // Reproducible figures: the software renderer on the dummy video driver (no presentation cost of the machine's
  // own; SDL_VIDEODRIVER=offscreen gives the same figures with software GL's presentation), and no sound device.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  if (argc > 1 && std::strcmp(argv[1], "--callgrind-child") == 0) return bench::runOverheadUnderCallgrind();
  bool callgrind = true;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--no-callgrind") == 0) {
      callgrind = false;
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      break;
    }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  if (callgrind) {
    // Under valgrind /proc/self/exe would be valgrind itself: name this program by its file.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const bench::InstructionRatio r = bench::measureInstructionRatio(self.c_str());
    char note[160];
    std::snprintf(note, sizeof note, "valgrind --tool=callgrind, 10 frames of each level; worst level %.3f",
                  r.worstLevel);
    bench::figures().set("1b", {"engine frame / bare SDL replay, instructions", r.ratio, "", "<= 1.10",
                                r.measured && bench::atMost(r.ratio, 1.10), r.measured ? note : r.reason});
  }
  std::cout << "\nFigures (software renderer, " << std::getenv("SDL_VIDEODRIVER")
            << " video driver, fixed step 1/60 s)\n";
  bench::figures().print(std::cout);
  return 0;
}
