// A thousand level visits hold their memory: after the pictures of all nine levels are loaded, the heap grows
// by at most 1 MiB. Under the sanitizers LeakSanitizer checks at exit that nothing was lost on the way.

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/scene.h"
#include "levelselect/level_selection.h"
#include "reliability/heap_in_use.h"
#include "reliability/level_visits.h"
#include "support/globals_guard.h"
#include "support/headless_game.h"

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

TEST(LongRun, AThousandLevelVisitsGrowTheHeapByAtMostOneMebibyte) {
  {
    const testing_support::ProgramGlobals globals;
    testing_support::HeadlessGame game;
    game.engine.log().setKeepLines(false);
    game.director().runWithScene(LevelScene::scene(game.engine));
    visitLevels(game, 27);  // every level's pictures are in the cache now
    const std::size_t before = heapInUse();
    EXPECT_EQ(visitLevels(game, 1000), 1000);
    const std::size_t after = heapInUse();
    const long long growth = static_cast<long long>(after) - static_cast<long long>(before);
    std::printf("1000 level visits: heap %zu -> %zu bytes (growth %lld), peak resident %zu bytes\n", before, after,
                growth, peakResident());
    EXPECT_LE(growth, static_cast<long long>(kMiB));
  }
}

}  // namespace
