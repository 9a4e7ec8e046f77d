// A flood of touches into a level that already holds 10,000 spent miss labels (each miss leaves its label in
// the tree, as the level does): the cost of one event must not grow with the number of nodes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "shell/globals.h"
#include "bench/figure_table.h"
#include "bench/sessions.h"
#include "level/hidden_object_level.h"
#include "level/numbered_levels.h"

namespace bench {

namespace {

constexpr int kSpentLabels = 10'000;
constexpr int kFloodPairs = 20'000;

// Down/up pairs on a spot of level 1 that holds no object, no button and no panel: every pair is a miss.
void pushMisses(engine::Engine& engine, int pairs) {
  const engine::Vec2 view{400, 768 - 450};
  for (int i = 0; i < pairs; ++i) {
    engine.input().pushTouch(engine::TouchPhase::Began, 0, view);
    engine.input().pushTouch(engine::TouchPhase::Ended, 0, view);
  }
}

void BM_TouchFlood(benchmark::State& state) {
  MUSIC = 0;
  double wall = 0;
  long events = 0;
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessSession session;
    session.driver.start(buildLevelScene(session.engine, 1));
    pushMisses(session.engine, kSpentLabels);
    session.driver.seconds(1);  // the labels rise and are spent
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    pushMisses(session.engine, kFloodPairs);
    session.driver.frame();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    events += 2L * kFloodPairs;
    auto* level = session.driver.screenAs<HiddenObjectLevel>();
    if (!level || level->levelScore != -5 * (kSpentLabels + kFloodPairs)) {
      state.SkipWithError("not every pair of the flood was a miss");
      return;
    }
  }
  MUSIC = 1;
  const double perSecond = events / wall;
  state.counters["events_per_s"] = perSecond;
  char note[160];
  std::snprintf(note, sizeof note,
                "%d down/up pairs in one frame of level 1 holding %d spent miss labels (each pair one more)",
                kFloodPairs, kSpentLabels);
  figures().set("9", {"touch flood, events per second", perSecond, "/s", atLeast(100000, ">= 100000"), note, true,
                      kNothingDrawn});
}
BENCHMARK(BM_TouchFlood)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
