// Building a level's scene: cold (nothing cached: every picture decoded and uploaded) against decoding the
// same picture files with SDL_image alone, interleaved; and warm (every picture cached).

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>

#include "bench/figure_table.h"
#include "bench/sessions.h"
#include "bench/stats.h"
#include "level/numbered_levels.h"

namespace bench {

namespace {

constexpr int kColdRounds = 5;

double secondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// A fresh engine (empty caches) over the session's window, building level n once; seconds taken.
double buildCold(SdlSession& session, int levelNumber) {
  engine::Engine fresh(session.pictures.roles(), engine::EngineConfig{.assetRoot = assetFolder()});
  fresh.sharedGLView().setFrameSize(1024, 768);
  fresh.director().setOpenGLView(&fresh.sharedGLView());
  const auto begin = std::chrono::steady_clock::now();
  auto scene = buildLevelScene(fresh, levelNumber);
  const double seconds = secondsSince(begin);
  benchmark::DoNotOptimize(scene.get());
  return seconds;
}

double decodeBare(const std::vector<std::string>& paths) {
  const auto begin = std::chrono::steady_clock::now();
  for (const std::string& path : paths) SDL_FreeSurface(IMG_Load(path.c_str()));
  return secondsSince(begin);
}

void BM_LevelBuildCold(benchmark::State& state) {
  std::vector<double> ratios, perLevel;
  double coldSeconds = 0;
  std::size_t pictures = 0;
  std::string drawnBy;
  for (auto _ : state) {
    std::string error;
    auto session = SdlSession::open(error, false);
    if (!session) {
      state.SkipWithError(error.c_str());
      return;
    }
    drawnBy = builtFor(*session->sdl);
    session->pictures.setRecordDecodedPaths(true);
    for (int n = 1; n <= 9; ++n) {
      session->pictures.clearDecodedPaths();
      buildCold(*session, n);  // learns the level's files and warms the disk cache
      const std::vector<std::string> paths = session->pictures.decodedPaths();
      pictures += paths.size();
      std::vector<double> levelRatios;
      for (int r = 0; r < kColdRounds; ++r) {
        const double cold = buildCold(*session, n);
        const double bare = decodeBare(paths);
        levelRatios.push_back(cold / bare);
        coldSeconds += cold;
      }
      ratios.insert(ratios.end(), levelRatios.begin(), levelRatios.end());
      perLevel.push_back(median(levelRatios));
    }
  }
  const double ratio = median(ratios);
  state.counters["median_ratio"] = ratio;
  state.counters["cold_ms"] = 1000 * coldSeconds / (9 * kColdRounds);
  char note[160];
  std::snprintf(note, sizeof note, "%zu pictures a level; cold build %.2f ms on average; worst level %.3f",
                pictures / 9, 1000 * coldSeconds / (9 * kColdRounds), maximum(perLevel));
  figures().set("4a", {"level build cold / SDL_image decode alone (median)", ratio, "", atMost(1.3), note, true,
                       drawnBy});
}
BENCHMARK(BM_LevelBuildCold)->Iterations(1)->Unit(benchmark::kMillisecond);

// One level per run; the table keeps the slowest.
void BM_LevelBuildWarm(benchmark::State& state) {
  // Google Benchmark calls a case several times while it settles on an iteration count; the last call counts.
  static std::map<int, double> msOfLevel;
  const int n = static_cast<int>(state.range(0));
  std::string error;
  auto session = SdlSession::open(error, false);
  if (!session) {
    state.SkipWithError(error.c_str());
    return;
  }
  buildLevelScene(session->engine, n);  // everything cached from here on
  double total = 0;
  std::int64_t builds = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    auto scene = buildLevelScene(session->engine, n);
    total += secondsSince(begin);
    ++builds;
    benchmark::DoNotOptimize(scene.get());
  }
  const double ms = 1000 * total / static_cast<double>(builds);
  state.counters["warm_build_ms"] = ms;
  msOfLevel[n] = ms;
  int slowestLevel = n;
  for (const auto& [level, m] : msOfLevel)
    if (m > msOfLevel[slowestLevel]) slowestLevel = level;
  const double slowest = msOfLevel[slowestLevel];
  figures().set("4b", {"level build warm (pictures cached), slowest level", slowest, "ms", atMost(1),
                       "level " + std::to_string(slowestLevel) + "; the scene alone, its three labels set in SDL_ttf",
                       true, builtFor(*session->sdl)});
}
BENCHMARK(BM_LevelBuildWarm)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace bench
