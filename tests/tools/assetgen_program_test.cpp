// The asset generator run as the build runs it, on inputs it cannot use: each ends with a line that says why and
// status 1, never an abort or an uncaught error.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_files.h"

namespace {

struct Ended {
  int status = -1;  // -1 when it did not exit (a signal: an abort)
  std::string err;
};

// Runs `command` (the shell's words, assetgen's path first) with standard error kept.
Ended runCommand(const std::string& command, const testing_support::TempFolder& folder) {
  const std::string err = folder.file("err");
  const int result = std::system((command + " > /dev/null 2> '" + err + "'").c_str());
  return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, testing_support::readWholeFile(err)};
}

std::string quoted(const std::string& word) { return "'" + word + "'"; }

// A user id no account has, so that no process of anyone else counts towards its limit on processes.
uid_t unusedUserId() {
  for (uid_t id = 61000; id < 62000; ++id)
    if (!::getpwuid(id)) return id;
  return 0;
}

TEST(AssetgenProgram, AFileForAFolderIsALineAndStatus1) {
  testing_support::TempFolder folder;
  const std::string file = folder.write("plain", "not a folder");
  const std::string assetgen = quoted(HO_ASSETGEN);
  struct Case {
    std::string command;
    std::string said;
  };
  const Case cases[] = {
      {assetgen + " " + quoted(file) + " --only particle_hint.plist", "\"" + file + "\": Not a directory"},
      {assetgen + " " + quoted(file + "/below") + " --only particle_hint.plist",
       "\"" + file + "/below\": Not a directory"},
      {assetgen + " --contact-sheets " + quoted(file) + " --level 1", "\"" + file + "\": Not a directory"},
  };
  for (const Case& c : cases) {
    const Ended ran = runCommand(c.command, folder);
    EXPECT_EQ(ran.status, 1) << c.command << ": " << ran.err;
    EXPECT_NE(ran.err.find("assetgen: cannot make the folder " + c.said), std::string::npos) << ran.err;
    EXPECT_EQ(ran.err.find("terminate"), std::string::npos) << ran.err;
  }
}

// A thread the system will not start (`ulimit -u`) stops the run with the reason. The limit on processes binds
// only a user without the right to pass it: run as root, the generator runs as a user of no other processes,
// allowed four (itself and three threads), so that the fifth thread fails while three others run.
TEST(AssetgenProgram, AThreadThatCannotStartIsALineAndStatus1) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the generator as a user that has no other processes";
  const uid_t user = unusedUserId();
  if (user == 0 || !std::filesystem::exists("/usr/bin/setpriv") || !std::filesystem::exists("/usr/bin/prlimit"))
    GTEST_SKIP() << "no setpriv, prlimit or free user id to run the generator under a limit on processes";
  testing_support::TempFolder folder;
  std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
  // A copy the user may run, wherever the tree is built.
  const std::string assetgen = folder.file("assetgen");
  std::filesystem::copy_file(HO_ASSETGEN, assetgen);
  const std::string id = std::to_string(user);
  const std::string limited = "HOME=" + quoted(folder.path().string()) + " /usr/bin/setpriv --reuid=" + id +
                              " --regid=" + id + " --clear-groups -- /usr/bin/prlimit --nproc=4 " + quoted(assetgen);
  const Ended ran =
      runCommand(limited + " " + quoted(folder.file("out")) + " --threads 12 --only particle_hint.plist", folder);
  EXPECT_EQ(ran.status, 1) << ran.err;
  EXPECT_NE(ran.err.find("assetgen: cannot start thread 5 of 12: Resource temporarily unavailable"), std::string::npos)
      << ran.err;
  EXPECT_EQ(ran.err.find("terminate"), std::string::npos) << ran.err;
  // One thread needs no other: the same user, under the same limit, makes the file.
  const Ended alone =
      runCommand(limited + " " + quoted(folder.file("out")) + " --threads 1 --only particle_hint.plist", folder);
  EXPECT_EQ(alone.status, 0) << alone.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.file("out/particle_hint.plist")));
}

}  // namespace
