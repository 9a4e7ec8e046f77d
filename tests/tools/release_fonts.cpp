// Tests that draw let go of cairo's and fontconfig's fonts when they are done, as the generator does on exit,
// so the sanitizer build's leak check sees only real leaks.

#include <gtest/gtest.h>

#include "tools/assetgen/drawing/emoji.h"

namespace {

class ReleaseFonts : public ::testing::Environment {
 public:
  void TearDown() override { assetgen::releaseFonts(); }
};

[[maybe_unused]] ::testing::Environment* const kReleaseFonts = ::testing::AddGlobalTestEnvironment(new ReleaseFonts);

}  // namespace
