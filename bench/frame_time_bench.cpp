// Frame times over a scripted play-through of every level with every scene change, on a fresh game (so the
// first visit of each screen decodes its pictures); the bench program makes it once in each of its runs.
// HO_BENCH_FRAME_LOG=<file> writes every frame (run, number, ms, draw calls, screen) for a closer look: the first
// run starts the file, the others add to it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/case_runner.h"
#include "bench/figure_table.h"
#include "bench/play_script.h"
#include "bench/sessions.h"
#include "bench/stats.h"
#include "engine/scene.h"

namespace bench {

namespace {

constexpr double kFrameBudgetMs = 4.0;

struct FrameRecord {
  double ms;
  std::size_t drawCalls;
  std::string screen;  // the running scene, and "> next" while it fades into another
};

std::string screenOf(const engine::Director& director) {
  const engine::Scene* running = director.runningScene();
  std::string name = running ? std::string(running->className()) : "-";
  if (const engine::Scene* incoming = director.incomingScene()) name += " > " + std::string(incoming->className());
  return name;
}

void BM_PlayThroughFrameTimes(benchmark::State& state) {
  std::vector<FrameRecord> frames;
  std::string drawnBy;
  for (auto _ : state) {
    frames.clear();
    std::string error;
    auto session = SdlSession::open(error);
    if (!session) {
      state.SkipWithError(error.c_str());
      return;
    }
    drawnBy = drawingOf(*session->sdl);
    frames.reserve(12000);
    session->driver.setFrameObserver([&](double seconds) {
      frames.push_back({seconds * 1000, session->sdl->lastDrawCalls(), screenOf(session->engine.director())});
    });
    session->driver.startAtMainMenu();
    if (!playThroughEveryLevel(session->driver)) {
      state.SkipWithError("the play-through did not reach its end");
      return;
    }
  }
  if (frames.empty()) return;
  if (const char* path = std::getenv("HO_BENCH_FRAME_LOG")) {
    const char* runText = std::getenv(kRunNumberVariable);
    const int run = runText ? std::atoi(runText) : 1;
    if (std::FILE* log = std::fopen(path, run <= 1 ? "w" : "a")) {
      for (std::size_t i = 0; i < frames.size(); ++i)
        std::fprintf(log, "%d %zu %.3f %zu %s\n", run, i, frames[i].ms, frames[i].drawCalls, frames[i].screen.c_str());
      std::fclose(log);
    }
  }

  std::vector<double> ms;
  std::map<std::string, int> overBudget;  // frames over 4 ms, by screen
  std::string slowest;
  double worst = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    ms.push_back(frames[i].ms);
    if (frames[i].ms > kFrameBudgetMs) ++overBudget[frames[i].screen];
    // The first frame is the game's launch, which row 5 measures: the main menu decoded before anything shows.
    if (i == 0 || frames[i].ms <= worst) continue;
    worst = frames[i].ms;
    slowest = "frame " + std::to_string(i) + ", " + frames[i].screen;
  }
  std::vector<std::pair<int, std::string>> byCount;
  for (const auto& [screen, count] : overBudget) byCount.push_back({count, screen});
  std::sort(byCount.rbegin(), byCount.rend());
  std::string mostOver;
  for (std::size_t i = 0; i < std::min<std::size_t>(3, byCount.size()); ++i)
    mostOver += (i ? "; " : "") + byCount[i].second + " " + std::to_string(byCount[i].first);
  const double p50 = quantile(ms, 0.5), p99 = quantile(ms, 0.99);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["p50_ms"] = p50;
  state.counters["p99_ms"] = p99;
  state.counters["worst_ms"] = worst;
  char note[512];
  std::snprintf(note, sizeof note, "%zu frames; p50 %.2f ms; frames over 4 ms: %s", frames.size(), p50,
                mostOver.empty() ? "none" : mostOver.c_str());
  figures().set("7a", {"frame time p99, play-through of all levels", p99, "ms", atMost(4), note, true, drawnBy});
  std::snprintf(note, sizeof note, "the launch's first frame left to row 5 (%.1f ms); the slowest: %s",
                frames.front().ms, slowest.c_str());
  figures().set("7b", {"frame time worst, play-through of all levels", worst, "ms", atMost(16.7), note, true, drawnBy});
}
BENCHMARK(BM_PlayThroughFrameTimes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
