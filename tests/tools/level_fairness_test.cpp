// Every object of every level is fair to look for: big enough, mostly visible, with an outline that can be told
// from the scene and a thumbnail that shows it more plainly than anything else in the scene resembles it. The
// levels are painted and composed here as the generator and the game make them, one level a test.

#include <gtest/gtest.h>

#include <string>

#include "content/level_content.h"
#include "tools/assetgen/measure/findability.h"
#include "tools/assetgen/measure/findability_report.h"
#include "tools/assetgen/scenes/level_objects.h"

namespace {

class LevelFairness : public ::testing::TestWithParam<int> {};

TEST_P(LevelFairness, EveryObjectIsFair) {
  const int level = GetParam();
  const std::vector<assetgen::ObjectFindability> figures = assetgen::measureLevel(assetgen::composeLevel(level));
  ASSERT_EQ(figures.size(), static_cast<size_t>(kObjectsPerLevel));
  for (const assetgen::ObjectFindability& o : figures) {
    for (const std::string& failure : assetgen::fairnessFailures(o)) {
      ADD_FAILURE() << "level " << level << " object " << o.number << " ("
                    << assetgen::levelObject(level, o.number).name << ") is unfair: " << failure;
    }
  }
  if (HasFailure()) assetgen::printLevelTable(stdout, figures);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelFairness, ::testing::Range(1, kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Level" + std::to_string(param.param);
                         });

}  // namespace
