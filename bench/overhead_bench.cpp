/*
 * Times a busy level's engine frames against a replay of their recorded render queues through SDL
 * alone, and reduces the pairs to one ratio. Two routes share the block measurement: the
 * registered benchmark reads wall time in this process, while the counting route starts the
 * program again under valgrind and parses the dumps it leaves. Either way a session is opened,
 * brought to a busy level and warmed with a two-frame block before its blocks count. The dump
 * names the child writes are the keys the parent looks up, so the two must change together.
 */
#include "bench/overhead_bench.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "bench/figure_table.h"
#include "bench/play_script.h"
#include "bench/sdl_replay.h"
#include "bench/stats.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "levelselect/level_selection.h"

extern char** environ;

namespace bench {

namespace {
constexpr int kBlockFrames = 20;
// Over nine levels this gives 9 x 12 = 108 block ratios, from 2160 engine frames and as many
// replayed ones.
constexpr int kBlocksPerLevel = 12;
constexpr int kCallgrindBlockFrames = 10;

double secondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

HiddenObjectLevel* openBusyLevel(SdlSession& session, int levelNumber) {
  session.presenting = false;
  // Set before the scene starts, because the keeper stores pixels only at creation: a texture made
  // earlier would have none to hand to the replay.
  session.pictures.setKeepPixels(true);
  GameDriver& d = session.driver;
  d.start(LevelScene::scene(session.engine));
  HiddenObjectLevel* level = openLevel(d, levelNumber);
  if (!level) return nullptr;
  d.seconds(2.0);
  d.tap(level->objects[0]->position());
  d.tap(level->objects[1]->position());
  d.tap(level->hintButton->position());
  d.tap({500, 700});
  // Kept short so that the effects of the taps are still running when measuring starts.
  d.seconds(0.2);
  session.presenting = true;
  return level;
}

// Only the frame and replay calls are timed; copying the queues, adding textures and preparing
// frames fall outside both clocks. The engine half must run first, since it produces the queues
// that are replayed.
OverheadSample measureOverheadBlock(SdlSession& session, SdlReplay& replay, int frames, const char* callgrindLabel) {
  OverheadSample sample;
  std::vector<engine::RenderQueue> recorded;
  recorded.reserve(static_cast<std::size_t>(frames));
  // Drops what was counted before the block, such as start-up, opening the level and the warming
  // block.
  if (callgrindLabel) CALLGRIND_ZERO_STATS;
  for (int i = 0; i < frames; ++i) {
    const auto begin = std::chrono::steady_clock::now();
    session.driver.frame();
    sample.engineSeconds += secondsSince(begin);
    // The toggle flips collection, so the two calls must stay paired around the copy; a lone one
    // would invert what is counted from then on.
    if (callgrindLabel) CALLGRIND_TOGGLE_COLLECT;
    recorded.push_back(session.engine.director().lastFrame());
    if (callgrindLabel) CALLGRIND_TOGGLE_COLLECT;
  }
  if (callgrindLabel) CALLGRIND_DUMP_STATS_AT((std::string(callgrindLabel) + "-engine").c_str());

  // Done for every block, so that textures created during its frames are known before they are
  // prepared.
  for (const auto& [id, image] : session.pictures.textures()) replay.addTexture(id, image);
  std::vector<SdlReplay::Frame> prepared;
  for (const auto& queue : recorded) prepared.push_back(replay.prepare(queue, session.engine.director().winSize()));

  // Clears the cost of adding textures and preparing frames, which would otherwise count as
  // replay.
  if (callgrindLabel) CALLGRIND_ZERO_STATS;
  for (const auto& frame : prepared) {
    const auto begin = std::chrono::steady_clock::now();
    replay.replay(frame);
    sample.replaySeconds += secondsSince(begin);
  }
  if (callgrindLabel) CALLGRIND_DUMP_STATS_AT((std::string(callgrindLabel) + "-replay").c_str());
  sample.frames = frames;
  return sample;
}

int runOverheadUnderCallgrind() {
  for (int n = 1; n <= 9; ++n) {
    std::string error;
    auto session = SdlSession::open(error);
    if (!session || !openBusyLevel(*session, n)) return 1;
    SdlReplay replay(SDL_GetRenderer(session->sdl->window()));
    measureOverheadBlock(*session, replay, 2);  // warm: textures copied, caches of the renderer filled
    measureOverheadBlock(*session, replay, kCallgrindBlockFrames, ("level" + std::to_string(n)).c_str());
  }
  return 0;
}

InstructionCount startInstructionCount(const std::string& self) {
  static int runs = 0;
  InstructionCount run;
  // Process id and counter together keep the folders apart: process 4120 gets ho-callgrind-4120-1,
  // then ho-callgrind-4120-2.
  run.dumps = std::filesystem::temp_directory_path() /
              ("ho-callgrind-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
  std::filesystem::create_directories(run.dumps);
  const std::string outFile = "--callgrind-out-file=" + (run.dumps / "cg.out").string();
  const char* argv[] = {"valgrind", "--tool=callgrind", "--quiet", outFile.c_str(), self.c_str(), "--callgrind-child",
                        nullptr};
  if (posix_spawnp(&run.pid, "valgrind", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) run.pid = 0;
  return run;
}

// Call once per run: it reaps the child and deletes the dump folder. Without `measured`,
// `worstLevel` may still hold a value from the levels before the one that failed.
InstructionRatio finishInstructionCount(const InstructionCount& run) {
  InstructionRatio result;
  if (run.pid == 0) {
    std::filesystem::remove_all(run.dumps);
    result.reason = "valgrind is not installed";
    return result;
  }
  int status = 0;
  waitpid(run.pid, &status, 0);
  const std::filesystem::path& dir = run.dumps;
  // Each dump is one file: "desc: Trigger: Client Request: levelN-engine" and a "totals:" line, the collected
  // instructions (the copies of each frame for the replay are not collected).
  std::map<std::string, double> counts;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path());
    std::string line, trigger;
    double total = 0;
    while (std::getline(in, line)) {
      // The prefix is 31 characters long, so "desc: Trigger: Client Request: level3-engine" leaves
      // "level3-engine".
      if (line.rfind("desc: Trigger: Client Request: ", 0) == 0) trigger = line.substr(31);
      if (line.rfind("totals: ", 0) == 0) total = std::stod(line.substr(8));
    }
    // Files without a client request, like the dump callgrind writes at exit, are passed over.
    if (!trigger.empty()) counts[trigger] += total;
  }
  std::filesystem::remove_all(dir);
  double engineTotal = 0, replayTotal = 0;
  for (int n = 1; n <= 9; ++n) {
    const std::string level = "level" + std::to_string(n);
    // A missing key reads as 0, so a level the child never reached ends in the failure below, not
    // in a division by zero.
    const double e = counts[level + "-engine"], r = counts[level + "-replay"];
    if (e <= 0 || r <= 0) {
      result.reason = "callgrind gave no counts for " + level;
      return result;
    }
    engineTotal += e;
    replayTotal += r;
    result.worstLevel = std::max(result.worstLevel, e / r);
  }
  result.measured = true;
  // Totals weigh levels by their work: engine 110 and 330 against replay 100 and 320 give 440 /
  // 420 = 1.048, with 1.10 as the worst level.
  result.ratio = engineTotal / replayTotal;
  return result;
}

namespace {

void BM_EngineOverhead(benchmark::State& state) {
  std::vector<double> ratios, perLevel;
  double engineSeconds = 0, replaySeconds = 0;
  int frames = 0;
  std::string drawnBy;
  for (auto _ : state) {
    for (int n = 1; n <= 9; ++n) {
      std::string error;
      auto session = SdlSession::open(error);
      if (!session) {
        state.SkipWithError(error.c_str());
        return;
      }
      if (!openBusyLevel(*session, n)) {
        state.SkipWithError("a level did not open");
        return;
      }
      SdlReplay replay(SDL_GetRenderer(session->sdl->window()));
      drawnBy = "engine " + drawingOf(*session->sdl) + "; replay SDL's " + session->sdl->rendererName() + " renderer";
      measureOverheadBlock(*session, replay, 2);
      std::vector<double> levelRatios;
      for (int b = 0; b < kBlocksPerLevel; ++b) {
        const OverheadSample s = measureOverheadBlock(*session, replay, kBlockFrames);
        levelRatios.push_back(s.engineSeconds / s.replaySeconds);
        engineSeconds += s.engineSeconds;
        replaySeconds += s.replaySeconds;
        frames += s.frames;
      }
      ratios.insert(ratios.end(), levelRatios.begin(), levelRatios.end());
      perLevel.push_back(median(levelRatios));
    }
  }
  // The median over all blocks keeps a few disturbed ones from moving the figure, unlike the
  // per-frame milliseconds, which are plain averages.
  const double ratio = median(ratios);
  state.counters["median_ratio"] = ratio;
  state.counters["worst_level_ratio"] = maximum(perLevel);
  state.counters["engine_ms_per_frame"] = 1000 * engineSeconds / frames;
  state.counters["replay_ms_per_frame"] = 1000 * replaySeconds / frames;
  char note[160];
  std::snprintf(note, sizeof note, "9 levels x %d blocks of %d frames; worst level %.3f; %.3f ms vs %.3f ms a frame",
                kBlocksPerLevel, kBlockFrames, maximum(perLevel), 1000 * engineSeconds / frames,
                1000 * replaySeconds / frames);
  figures().set("1a", {"engine frame / bare SDL replay, wall (median)", ratio, "", atMost(1.10, "<= 1.10"), note,
                       true, drawnBy});
}
BENCHMARK(BM_EngineOverhead)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
