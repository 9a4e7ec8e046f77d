// The seeded monkey over the whole game: a few thousand events here; the soak runs a million.
// HO_MONKEY_SEED and HO_MONKEY_EVENTS replay a reported failure.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "reliability/game_monkey.h"
#include "support/headless_game.h"
#include "support/test_files.h"

namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

struct MonkeyRun {
  std::uint64_t seed;
  std::uint64_t events;
};

class Monkey : public ::testing::TestWithParam<MonkeyRun> {};

// Short runs still have to get past the menus: a monkey that never reaches a level proves nothing.
TEST_P(Monkey, EveryRuleHoldsOverTheWholeGame) {
  const std::uint64_t seed = fromEnvironment("HO_MONKEY_SEED", GetParam().seed);
  const std::uint64_t events = fromEnvironment("HO_MONKEY_EVENTS", GetParam().events);
  GameMonkey monkey(seed, testing_support::generatedAssets());
  const std::string broken = monkey.play(events);
  const MonkeyStats& stats = monkey.stats();
  EXPECT_EQ(broken, "") << "seed " << seed;
  std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed), stats.summary().c_str());
  EXPECT_EQ(stats.events, events);
  EXPECT_GT(stats.levels, 0u) << stats.summary();
  EXPECT_GT(stats.pausePopups + stats.homePopups + stats.completionBoards + stats.gameOverBoards, 0u)
      << stats.summary();
}

// The README's replay command run from another folder, or before the build made the assets, must say so.
TEST(MonkeyAssets, AFolderWithoutTheGamesAssetsIsSaidBeforeAnyEvent) {
  testing_support::TempFolder empty;
  struct Case {
    std::filesystem::path folder;
    std::string said;
  };
  const Case cases[] = {
      {empty.path() / "build/assets",
       "the asset folder \"" + (empty.path() / "build/assets").string() + "\" does not exist"},
      {empty.path(), "the asset folder \"" + empty.path().string() + "\" lacks "},
  };
  for (const Case& c : cases) {
    GameMonkey monkey(1, c.folder);
    const std::string broken = monkey.play(100);
    EXPECT_NE(broken.find(c.said), std::string::npos) << broken;
    EXPECT_EQ(monkey.stats().events, 0u);
  }
}

// The sanitizer build runs some thirty times slower; its short run is shorter to match.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kShortRun = 500;
#else
constexpr std::uint64_t kShortRun = 2500;
#endif

INSTANTIATE_TEST_SUITE_P(Short, Monkey, ::testing::Values(MonkeyRun{1, kShortRun}, MonkeyRun{2, kShortRun}));

}  // namespace
