#pragma once
// Files for tests: a fresh temporary folder that goes with its owner, and a file's whole contents.

#include <filesystem>
#include <string>

namespace testing_support {

// A new, empty folder under the system's temporary folder, named `prefix`, the process and a count (so that
// tests running at once never share one); it is removed with everything in it when the object goes.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "ho-test-");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // Writes `bytes` to the file and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// The bytes of a file; empty when it cannot be read.
std::string readWholeFile(const std::filesystem::path& path);

}  // namespace testing_support
