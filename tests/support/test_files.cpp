/*
 * Makes and removes temporary folders, and reads and writes files byte for byte.
 */
#include "support/test_files.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>

namespace testing_support {

TempFolder::TempFolder(const std::string& prefix) {
  static std::atomic<int> made{0};
  path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" + std::to_string(made++));
  // A folder left by an ended process whose id is reused would otherwise bring its old files
  // along.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error_code, a failed removal is not thrown out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(file(name), std::ios::binary) << bytes;
  return file(name);
}

std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
