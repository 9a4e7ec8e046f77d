// Start-up: from starting the program to its first presented frame, the game against a bare SDL program that
// opens a window and presents one frame. Both are started as new processes, one after the other, several times.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/figure_table.h"
#include "bench/stats.h"

extern char** environ;

namespace bench {

namespace {

constexpr int kRounds = 9;

// Seconds from spawning `program` to its line on standard output, which goes to `line`; negative when it fails.
double secondsToFirstPresent(const std::string& program, std::string& line) {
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
    line.clear();
    while (read(out[0], &c, 1) == 1) {
      if (c == '\n') {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        break;
      }
      line += c;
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
  // Both programs open a window the way a player's desktop would, through GL (the offscreen driver): on the
  // dummy driver the bare program's first present costs nearly nothing, and the ratio would measure only that.
  const std::string driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string gameLine, bareLine;
  for (auto _ : state) {
    secondsToFirstPresent(game, gameLine);  // the libraries and assets into the page cache
    secondsToFirstPresent(bare, bareLine);
    for (int r = 0; r < kRounds; ++r) {
      const double g = secondsToFirstPresent(game, gameLine);
      const double b = secondsToFirstPresent(bare, bareLine);
      if (g <= 0 || b <= 0) {
        state.SkipWithError("a start-up program failed");
        return;
      }
      ratios.push_back(g / b);
      gameMs.push_back(1000 * g);
      bareMs.push_back(1000 * b);
    }
  }
  setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
  const double ratio = median(ratios);
  state.counters["median_ratio"] = ratio;
  state.counters["game_ms"] = median(gameMs);
  state.counters["bare_ms"] = median(bareMs);
  char note[160];
  std::snprintf(note, sizeof note,
                "median of %d (offscreen driver): game %.1f ms (%.1f to %.1f), bare SDL %.1f ms to the first present",
                kRounds, median(gameMs), *std::min_element(gameMs.begin(), gameMs.end()),
                *std::max_element(gameMs.begin(), gameMs.end()), median(bareMs));
  // Each program's line is "presented" and what drew the frame.
  const auto drawn = [](const std::string& line) { return line.size() > 10 ? line.substr(10) : line; };
  figures().set("5", {"start-up to first present / bare SDL program", ratio, "", atMost(2.0, "<= 2.0"), note, true,
                      "game " + drawn(gameLine) + "; bare " + drawn(bareLine) + "; offscreen driver"});
}
BENCHMARK(BM_StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
