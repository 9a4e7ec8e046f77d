// A whole level simulated headless at the fixed step: 120 s of game time with scripted taps, against the
// wall clock. Pictures are cached first: this is the speed of the simulation, not of decoding.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>

#include "bench/figure_table.h"
#include "bench/play_script.h"
#include "bench/sessions.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "level/numbered_levels.h"

namespace bench {

namespace {

constexpr double kGameSeconds = 120;

void BM_HeadlessLevel(benchmark::State& state) {
  // Google Benchmark calls a case several times while it settles on an iteration count; the last call counts.
  static std::map<int, double> speedOfLevel;
  const int n = static_cast<int>(state.range(0));
  HeadlessSession session;
  buildLevelScene(session.engine, n);
  double wall = 0;
  int runs = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    session.driver.start(buildLevelScene(session.engine, n));
    auto* level = session.driver.screenAs<HiddenObjectLevel>();
    if (!level) {
      state.SkipWithError("the level did not build");
      return;
    }
    playScripted(session.driver, *level, kGameSeconds);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ++runs;
  }
  const double speed = kGameSeconds * runs / wall;
  state.counters["x_real_time"] = speed;
  speedOfLevel[n] = speed;
  int slowestLevel = n;
  for (const auto& [level, s] : speedOfLevel)
    if (s < speedOfLevel[slowestLevel]) slowestLevel = level;
  const double slowest = speedOfLevel[slowestLevel];
  char note[128];
  std::snprintf(note, sizeof note, "slowest level %d; scene build and 7200 frames with finds, misses and hints",
                slowestLevel);
  figures().set("6", {"headless level, game time / wall time (slowest)", slowest, "x", atLeast(1000), note, true,
                      kNothingDrawn});
}
BENCHMARK(BM_HeadlessLevel)->DenseRange(1, 9)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
