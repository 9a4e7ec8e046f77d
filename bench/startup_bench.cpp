// Start-up: from starting the program to its first presented frame, the game against a bare SDL program that
// opens a window and presents one frame. Both are started as new processes, one after the other, several times.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/figure_table.h"
#include "bench/stats.h"

extern char** environ;

namespace bench {

namespace {

constexpr int kRounds = 9;

// Seconds from spawning `program` to its line on standard output; negative when it fails.
double secondsToFirstPresent(const std::string& program) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  double seconds = -1;
  if (spawned == 0) {
    char c = 0;
    while (read(out[0], &c, 1) == 1)
      if (c == '\n') {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        break;
      }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  close(out[0]);
  return seconds;
}

void BM_StartUp(benchmark::State& state) {
  const std::string game = std::string(HO_BENCH_BIN_DIR) + "/ho_start_game";
  const std::string bare = std::string(HO_BENCH_BIN_DIR) + "/ho_start_bare";
  std::vector<double> ratios, gameMs, bareMs;
  for (auto _ : state) {
    secondsToFirstPresent(game);  // the libraries and assets into the page cache
    secondsToFirstPresent(bare);
    for (int r = 0; r < kRounds; ++r) {
      const double g = secondsToFirstPresent(game);
      const double b = secondsToFirstPresent(bare);
      if (g <= 0 || b <= 0) {
        state.SkipWithError("a start-up program failed");
        return;
      }
      ratios.push_back(g / b);
      gameMs.push_back(1000 * g);
      bareMs.push_back(1000 * b);
    }
  }
  const double ratio = median(ratios);
  state.counters["median_ratio"] = ratio;
  state.counters["game_ms"] = median(gameMs);
  state.counters["bare_ms"] = median(bareMs);
  char note[160];
  std::snprintf(note, sizeof note, "median of %d: game %.1f ms, bare SDL %.1f ms to the first present", kRounds,
                median(gameMs), median(bareMs));
  figures().set("5", {"start-up to first present / bare SDL program", ratio, "", "<= 2.0", atMost(ratio, 2.0), note});
}
BENCHMARK(BM_StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
