// All nine levels played to both boards and both popups on each of the eight windows.

#include "reliability/window_fixture.h"

namespace {

using EveryLevelOnEveryWindow = WindowSizes;

TEST_P(EveryLevelOnEveryWindow, PlacedByTheRuleAndPlayedToBothBoards) {
  for (int n = 1; n <= 9; ++n) placeLevel(n, true);
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryLevelOnEveryWindow, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Window>& param) {
                           return std::to_string(static_cast<int>(param.param.width)) + "x" +
                                  std::to_string(static_cast<int>(param.param.height));
                         });

}  // namespace
