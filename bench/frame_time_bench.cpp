// Frame times over a scripted play-through of every level with every scene change, on a fresh game (so the
// first visit of each screen decodes its pictures), and the draw calls each of those frames issued.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/figure_table.h"
#include "bench/play_script.h"
#include "bench/sessions.h"
#include "bench/stats.h"

namespace bench {

namespace {

// Maximal runs of quads of one texture and one blend mode: the fewest draw calls that can show the frame.
std::size_t sameTextureRuns(const engine::RenderQueue& queue) {
  std::size_t runs = 0;
  const engine::QuadRun* previous = nullptr;
  for (const engine::QuadRun& run : queue.runs()) {
    if (run.vertexCount == 0) continue;
    if (!previous || previous->texture != run.texture || previous->blend != run.blend) ++runs;
    previous = &run;
  }
  return runs;
}

void BM_PlayThroughFrameTimes(benchmark::State& state) {
  std::vector<double> frameMs;
  double drawCalls = 0, runs = 0, worstFrameRatio = 0;
  for (auto _ : state) {
    std::string error;
    auto session = SdlSession::open(error);
    if (!session) {
      state.SkipWithError(error.c_str());
      return;
    }
    session->driver.setFrameObserver([&](double seconds) {
      frameMs.push_back(seconds * 1000);
      const std::size_t frameRuns = sameTextureRuns(session->engine.director().lastFrame());
      const std::size_t calls = session->sdl->lastDrawCalls();
      drawCalls += static_cast<double>(calls);
      runs += static_cast<double>(frameRuns);
      if (frameRuns) worstFrameRatio = std::max(worstFrameRatio, static_cast<double>(calls) / frameRuns);
    });
    session->driver.startAtMainMenu();
    if (!playThroughEveryLevel(session->driver)) {
      state.SkipWithError("the play-through did not reach its end");
      return;
    }
  }
  const double p50 = quantile(frameMs, 0.5), p99 = quantile(frameMs, 0.99), worst = maximum(frameMs);
  state.counters["frames"] = static_cast<double>(frameMs.size());
  state.counters["p50_ms"] = p50;
  state.counters["p99_ms"] = p99;
  state.counters["worst_ms"] = worst;
  char note[160];
  std::snprintf(note, sizeof note, "%zu frames of a first play-through, update + draw + present; p50 %.3f ms",
                frameMs.size(), p50);
  figures().set("7a", {"frame time p99, play-through of all levels", p99, "ms", "<= 4", atMost(p99, 4), note});
  figures().set("7b", {"frame time worst, play-through of all levels", worst, "ms", "<= 16.7", atMost(worst, 16.7),
                       "the slowest frame: a screen built in a press handler"});
  const double ratio = runs > 0 ? drawCalls / runs : 0;
  state.counters["draw_calls_per_run"] = ratio;
  std::snprintf(note, sizeof note, "%.0f SDL_RenderGeometry calls for %.0f runs; worst frame %.3f", drawCalls, runs,
                worstFrameRatio);
  figures().set("2", {"draw calls / same-texture runs", ratio, "", "1.0", ratio <= 1.0 && ratio > 0, note});
}
BENCHMARK(BM_PlayThroughFrameTimes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
