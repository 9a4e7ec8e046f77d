#pragma once
// Small picture files for engine tests, written into a fresh temporary folder.

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/test_files.h"

namespace testing_support {

class TestPictures {
 public:
  const std::filesystem::path& folder() const { return folder_.path(); }
  // A PNG of one colour (RGBA) and the given size; returns its file name.
  std::string write(const std::string& name, int width, int height, std::uint32_t rgba = 0xffffffffu);
  // Any bytes under a name, for damaged files.
  void writeBytes(const std::string& name, const std::string& bytes);

 private:
  TempFolder folder_{"ho-test-"};
};

}  // namespace testing_support
