// Frame times over a scripted play-through of every level with every scene change, on a fresh game (so the
// first visit of each screen decodes its pictures), three times; and the draw calls the frames of each screen
// issued. HO_BENCH_FRAME_LOG=<file> writes every frame (run, number, ms, draw calls, screen) for a closer look.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/figure_table.h"
#include "bench/play_script.h"
#include "bench/sessions.h"
#include "bench/stats.h"
#include "engine/scene.h"

namespace bench {

namespace {

constexpr int kRuns = 3;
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

std::string listRuns(const std::vector<double>& values, const char* format) {
  std::string text;
  for (const double v : values) {
    char one[32];
    std::snprintf(one, sizeof one, format, v);
    text += (text.empty() ? "" : ", ") + std::string(one);
  }
  return text;
}

void BM_PlayThroughFrameTimes(benchmark::State& state) {
  std::vector<std::vector<FrameRecord>> runs;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      std::string error;
      auto session = SdlSession::open(error);
      if (!session) {
        state.SkipWithError(error.c_str());
        return;
      }
      std::vector<FrameRecord>& frames = runs.emplace_back();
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
  }
  if (const char* path = std::getenv("HO_BENCH_FRAME_LOG")) {
    if (std::FILE* log = std::fopen(path, "w")) {
      for (std::size_t r = 0; r < runs.size(); ++r)
        for (std::size_t i = 0; i < runs[r].size(); ++i)
          std::fprintf(log, "%zu %zu %.3f %zu %s\n", r, i, runs[r][i].ms, runs[r][i].drawCalls,
                       runs[r][i].screen.c_str());
      std::fclose(log);
    }
  }

  std::vector<double> p50s, p99s, worsts;
  std::map<std::string, int> overBudget;  // frames over 4 ms, by screen, over all runs
  std::string slowest;
  double slowestMs = 0;
  for (const std::vector<FrameRecord>& frames : runs) {
    std::vector<double> ms;
    double worst = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      ms.push_back(frames[i].ms);
      if (frames[i].ms > kFrameBudgetMs) ++overBudget[frames[i].screen];
      // The first frame is the game's launch, which row 5 measures: the main menu decoded before anything shows.
      if (i == 0) continue;
      worst = std::max(worst, frames[i].ms);
      if (frames[i].ms > slowestMs) {
        slowestMs = frames[i].ms;
        slowest = "frame " + std::to_string(i) + ", " + frames[i].screen;
      }
    }
    p50s.push_back(quantile(ms, 0.5));
    p99s.push_back(quantile(ms, 0.99));
    worsts.push_back(worst);
  }
  std::vector<std::pair<int, std::string>> byCount;
  for (const auto& [screen, count] : overBudget) byCount.push_back({count, screen});
  std::sort(byCount.rbegin(), byCount.rend());
  std::string mostOver;
  for (std::size_t i = 0; i < std::min<std::size_t>(3, byCount.size()); ++i)
    mostOver += (i ? "; " : "") + byCount[i].second + " " + std::to_string(byCount[i].first / kRuns);
  const double p99 = median(p99s), worst = median(worsts);
  state.counters["frames"] = runs.empty() ? 0 : static_cast<double>(runs.front().size());
  state.counters["p50_ms"] = median(p50s);
  state.counters["p99_ms"] = p99;
  state.counters["worst_ms"] = worst;
  char note[512];
  std::snprintf(note, sizeof note, "median of %d runs of %zu frames (%s ms); p50 %.2f ms; frames over 4 ms a run: %s",
                kRuns, runs.empty() ? std::size_t{0} : runs.front().size(), listRuns(p99s, "%.2f").c_str(),
                median(p50s), mostOver.empty() ? "none" : mostOver.c_str());
  figures().set("7a", {"frame time p99, play-through of all levels", p99, "ms", "<= 4", atMost(p99, 4), note});
  std::snprintf(note, sizeof note,
                "median of %d runs (%s ms), the launch's first frame left to row 5 (%.1f ms); the slowest: %.1f ms, %s",
                kRuns, listRuns(worsts, "%.1f").c_str(), runs.empty() ? 0.0 : runs.front().front().ms, slowestMs,
                slowest.c_str());
  figures().set("7b",
                {"frame time worst, play-through of all levels", worst, "ms", "<= 16.7", atMost(worst, 16.7), note});
}
BENCHMARK(BM_PlayThroughFrameTimes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
