// Heap allocations on the frames of every screen once it has settled, counted by the program's allocation
// hook (tools/allocation_counter). A screen's steady state still has its clock ticking and its effects running.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

#include "bench/figure_table.h"
#include "bench/play_script.h"
#include "bench/sessions.h"
#include "bench/stats.h"
#include "level/numbered_levels.h"
#include "levelselect/level_selection.h"
#include "menu/hello_world.h"
#include "tools/allocation_counter/allocation_counter.h"

namespace bench {

namespace {

// Most of the warm-up is not drawn, to keep the run short; the drawn part fills the backend's buffers.
constexpr double kWarmUpSeconds = 2.5;
constexpr double kDrawnWarmUpSeconds = 0.5;
// Also the divisor of the per-frame averages and the denominator in the notes' lists of allocating
// frames.
constexpr int kCountedFrames = 240;

// One row of the results. Averages alone can't tell a burst from a steady trickle: 240 calls in
// one frame and one call in each of 240 frames both average 1, and the frame counts separate them.
struct ScreenAllocations {
  std::string screen;
  double perFrame = 0;
  std::uint64_t worstFrame = 0;
  int framesThatAllocate = 0;
  double cPerFrame = 0;  // malloc, calloc and realloc called from the program's own code
  int framesThatMalloc = 0;
  double libraryCPerFrame = 0;  // called inside the shared libraries: SDL, the GL driver, the C++ runtime
  int framesLibrariesMalloc = 0;
  double drawCalls = 0;  // the median of the counted frames
};

// Warms the running screen up, then measures kCountedFrames frames one at a time. The caller must
// have started the screen already; the name only labels the row.
ScreenAllocations countSteadyFrames(SdlSession& session, const std::string& screen) {
  session.presenting = false;
  session.driver.seconds(kWarmUpSeconds);
  session.presenting = true;
  session.driver.seconds(kDrawnWarmUpSeconds);
  ScreenAllocations result{.screen = screen};
  std::uint64_t total = 0, cTotal = 0, libraryTotal = 0;
  std::vector<double> calls;
  calls.reserve(kCountedFrames);
  for (int i = 0; i < kCountedFrames; ++i) {
    // A fresh window per frame, read before the push_back and the sums below, keeps this
    // function's own bookkeeping out of the counts.
    const allocation_counter::AllocationWindow window;
    session.driver.frame();
    // cCount includes the program's own calls, so subtracting them leaves the libraries' share: 7
    // in all with 2 own leaves 5.
    const std::uint64_t n = window.count(), c = window.ownCCount(), library = window.cCount() - c;
    calls.push_back(static_cast<double>(session.sdl->lastDrawCalls()));
    cTotal += c;
    result.framesThatMalloc += c > 0 ? 1 : 0;
    libraryTotal += library;
    result.framesLibrariesMalloc += library > 0 ? 1 : 0;
    total += n;
    result.worstFrame = std::max(result.worstFrame, n);
    result.framesThatAllocate += n > 0 ? 1 : 0;
  }
  // Twelve allocations over 240 frames give 0.05, so even a rare one keeps the average above zero.
  result.perFrame = static_cast<double>(total) / kCountedFrames;
  result.cPerFrame = static_cast<double>(cTotal) / kCountedFrames;
  result.libraryCPerFrame = static_cast<double>(libraryTotal) / kCountedFrames;
  result.drawCalls = median(calls);
  return result;
}

// Visits the main menu, level selection, the nine levels, a completed level and the pause popup in
// one session, then boils the rows down to figures 3, 3b, 3c and 2, with the details in their
// notes.
void BM_SteadyFrameAllocations(benchmark::State& state) {
  std::vector<ScreenAllocations> screens;
  std::string drawnBy;
  for (auto _ : state) {
    // One iteration is registered; with more, clearing would leave the rows of the last one.
    screens.clear();
    std::string error;
    auto session = SdlSession::open(error);
    if (!session) {
      // Leaving here also skips every figure below, and keeps screens.front() from being called on
      // an empty vector.
      state.SkipWithError(error.c_str());
      return;
    }
    drawnBy = drawingOf(*session->sdl);
    GameDriver& d = session->driver;
    d.start(HelloWorld::scene(session->engine));
    screens.push_back(countSteadyFrames(*session, "HelloWorld"));
    d.start(LevelScene::scene(session->engine));
    screens.push_back(countSteadyFrames(*session, "LevelScene"));
    for (int n = 1; n <= 9; ++n) {
      d.start(buildLevelScene(session->engine, n));
      screens.push_back(countSteadyFrames(*session, "LevelScene" + std::to_string(n)));
    }
    d.start(buildLevelScene(session->engine, 1));
    // Recorded only if the level's type matches and findAllObjects succeeds; otherwise the row is
    // left out and the run goes on.
    if (auto* level = d.screenAs<HiddenObjectLevel>(); level && findAllObjects(d, *level))
      screens.push_back(countSteadyFrames(*session, "completion board"));
    d.start(buildLevelScene(session->engine, 2));
    // The popup takes two taps with one second run between them, and counts as open only once its
    // continue button is found.
    if (const engine::Node* pause = d.findPicture("setting_btn.png")) {
      d.tapNode(*pause);
      d.seconds(1.0);
      if (const engine::Node* item = d.findPicture("pause_btn.png")) d.tapNode(*item);
      if (d.findPicture("continue_btn.png")) screens.push_back(countSteadyFrames(*session, "pause popup"));
    }
  }
  const ScreenAllocations* worst = &screens.front();
  std::string allocating;
  for (const ScreenAllocations& s : screens) {
    state.counters[s.screen] = s.perFrame;
    // Strictly greater, so on a tie the earlier screen is named, and with all at zero that is
    // HelloWorld.
    if (s.perFrame > worst->perFrame) worst = &s;
    if (s.framesThatAllocate > 0)
      allocating += (allocating.empty() ? "" : ", ") + s.screen + " " + std::to_string(s.framesThatAllocate) + "/" +
                    std::to_string(kCountedFrames);
  }
  char note[512];
  std::snprintf(note, sizeof note, "worst %s (max %llu in a frame); frames that allocate: %s", worst->screen.c_str(),
                static_cast<unsigned long long>(worst->worstFrame), allocating.empty() ? "none" : allocating.c_str());
  figures().set("3", {"heap allocations per steady frame, worst screen", worst->perFrame, "", atMost(0, "0"), note,
                      true, drawnBy});

  // The program's own C allocations are held to none; what SDL and the drivers allocate inside their calls is
  // theirs, and only reported.
  const auto worstBy = [&](double ScreenAllocations::*perFrame, int ScreenAllocations::*frames, std::string& which) {
    // The pointers to members let one search serve both C figures. The text in which is appended
    // to, so it must come in empty.
    const ScreenAllocations* w = &screens.front();
    for (const ScreenAllocations& s : screens) {
      if (s.*perFrame > w->*perFrame) w = &s;
      if (s.*frames > 0)
        which += (which.empty() ? "" : ", ") + s.screen + " " + std::to_string(s.*frames) + "/" +
                 std::to_string(kCountedFrames);
    }
    return w;
  };
  // Without C counting the notes say so, and this flag goes into figures 3b and 3c in the place
  // where 3 and 2 pass true.
  const bool counted = allocation_counter::countsCAllocations();
  std::string mallocing, librariesMallocing;
  const ScreenAllocations* worstC = worstBy(&ScreenAllocations::cPerFrame, &ScreenAllocations::framesThatMalloc,
                                            mallocing);
  const ScreenAllocations* worstLibraries = worstBy(
      &ScreenAllocations::libraryCPerFrame, &ScreenAllocations::framesLibrariesMalloc, librariesMallocing);
  std::snprintf(note, sizeof note, "%s; worst %s; frames that call them: %s",
                counted ? "game thread, called from the program's code" : "NOT COUNTED in this build",
                worstC->screen.c_str(), mallocing.empty() ? "none" : mallocing.c_str());
  figures().set("3b", {"malloc/calloc/realloc calls of the game and engine per steady frame, worst screen",
                       worstC->cPerFrame, "", atMost(0, "0"), note, counted, drawnBy});
  std::snprintf(note, sizeof note, "%s; worst %s; frames that call them: %s",
                counted ? "game thread, called inside the shared libraries" : "NOT COUNTED in this build",
                worstLibraries->screen.c_str(), librariesMallocing.empty() ? "none" : librariesMallocing.c_str());
  figures().set("3c", {"malloc/calloc/realloc calls inside SDL and the drivers per steady frame, worst screen",
                       worstLibraries->libraryCPerFrame, "", reported(), note, counted, drawnBy});

  // Batching: the draw calls of a steady frame of each screen; a level is the figure.
  double worstLevel = 0;
  std::string perScreen;
  for (const ScreenAllocations& s : screens) {
    // Names longer than the ten letters of "LevelScene" are the levels proper: "LevelScene1" has
    // eleven, while level selection's bare name is passed over.
    if (s.screen.rfind("LevelScene", 0) == 0 && s.screen.size() > 10) worstLevel = std::max(worstLevel, s.drawCalls);
    // The cast drops any fraction in the list; the figure itself keeps it.
    perScreen += (perScreen.empty() ? "" : ", ") + s.screen + " " + std::to_string(static_cast<int>(s.drawCalls));
  }
  std::snprintf(note, sizeof note,
                "median of %d steady frames: %s",
                kCountedFrames, perScreen.c_str());
  figures().set("2", {"draw calls per steady frame, worst level", worstLevel, "", atMost(8), note, true, drawnBy});
}
BENCHMARK(BM_SteadyFrameAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
