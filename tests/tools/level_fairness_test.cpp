// Every object of every level is fair to look for: big enough, mostly visible, with an outline that can be told
// from the scene and a thumbnail that shows it more plainly than anything else in the scene resembles it. The
// levels are painted and composed here as the generator and the game make them, one level a test.
//
// Objects the current art does not yet make fair are listed with the check they fail; an entry goes as soon as
// its object passes (the test fails while it is still listed), and no other object may fail.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>

#include "content/level_content.h"
#include "tools/assetgen/findability.h"
#include "tools/assetgen/findability_report.h"
#include "tools/assetgen/level_objects.h"

namespace {

struct NotYetFair {
  int level, object;
  const char* check;
};

// None at present: every object of every level passes every check.
constexpr std::array<NotYetFair, 0> kNotYetFair{};

std::set<std::tuple<int, int, std::string>> expectedFailures(int level) {
  std::set<std::tuple<int, int, std::string>> expected;
  for (const NotYetFair& n : kNotYetFair) {
    if (n.level == level) expected.insert({n.level, n.object, n.check});
  }
  return expected;
}

class LevelFairness : public ::testing::TestWithParam<int> {};

TEST_P(LevelFairness, EveryObjectIsFair) {
  const int level = GetParam();
  const std::vector<assetgen::ObjectFindability> figures = assetgen::measureLevel(assetgen::composeLevel(level));
  ASSERT_EQ(figures.size(), static_cast<size_t>(kObjectsPerLevel));
  std::set<std::tuple<int, int, std::string>> failed;
  for (const assetgen::ObjectFindability& o : figures) {
    for (const std::string& failure : assetgen::fairnessFailures(o)) {
      const std::string check = failure.substr(0, failure.find(':'));
      failed.insert({level, o.number, check});
      EXPECT_TRUE(expectedFailures(level).count({level, o.number, check}))
          << "level " << level << " object " << o.number << " (" << assetgen::levelObject(level, o.number).name
          << ") is unfair: " << failure;
    }
  }
  for (const auto& [l, object, check] : expectedFailures(level)) {
    EXPECT_TRUE(failed.count({l, object, check}))
        << "level " << l << " object " << object << " (" << assetgen::levelObject(l, object).name << ") now passes the "
        << check << " check: take it out of kNotYetFair";
  }
  if (HasFailure()) assetgen::printLevelTable(stdout, figures);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelFairness, ::testing::Range(1, kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Level" + std::to_string(param.param);
                         });

}  // namespace
