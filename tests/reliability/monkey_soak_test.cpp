// The long monkey: a million events over eight seeds (run in parallel by ctest), or one seed and length given by
// HO_MONKEY_SEED and HO_MONKEY_EVENTS. Every kind of board and popup must have been reached.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "reliability/game_monkey.h"
#include "support/headless_game.h"

namespace {

constexpr std::uint64_t kEventsPerSeed = 125000;

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

class MonkeySoak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeySoak, EveryRuleHoldsForAHundredThousandEventsAndMore) {
  const std::uint64_t seed = fromEnvironment("HO_MONKEY_SEED", GetParam());
  const std::uint64_t events = fromEnvironment("HO_MONKEY_EVENTS", kEventsPerSeed);
  GameMonkey monkey(seed, testing_support::generatedAssets());
  const std::string broken = monkey.play(events);
  const MonkeyStats& stats = monkey.stats();
  std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed), stats.summary().c_str());
  ASSERT_EQ(broken, "");
  EXPECT_EQ(stats.events, events);
  EXPECT_GT(stats.completionBoards, 0u) << stats.summary();
  EXPECT_GT(stats.gameOverBoards, 0u) << stats.summary();
  EXPECT_GT(stats.pausePopups, 0u) << stats.summary();
  EXPECT_GT(stats.homePopups, 0u) << stats.summary();
  EXPECT_GT(stats.surfacesRecreated, 0u) << stats.summary();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoak, ::testing::Range<std::uint64_t>(101, 109));

}  // namespace
