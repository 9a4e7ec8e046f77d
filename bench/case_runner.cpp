/*
 * Starts this same program again as a child process and collects what it prints or writes.
 * listCases captures a child's standard output to learn the case names, and groupCases gathers
 * such names into families. runCasesInChild has a child run the chosen cases, then merges the
 * lines it left in a temporary file into the caller's table; writeFigures produces lines of that
 * form. Both launches go through runSelf, which blocks until the child ends.
 */
#include "bench/case_runner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

extern char** environ;

namespace bench {

namespace {

// Spawns `self` with `args` and waits for it; with `output`, its standard output is read into it. The exit
// status, or -1 when it could not start or did not exit.
int runSelf(const std::string& self, const std::vector<std::string>& args, std::string* output) {
  std::vector<char*> argv{const_cast<char*>(self.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output) {
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
  }
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (output) {
    // The parent's copy of the write end must be closed before reading: while it is open, read
    // never reports end of file and the loop would hang after the child exits.
    close(out[1]);
    char buffer[4096];
    // The pipe is drained before waitpid, because a child that fills it blocks until someone reads
    // and so would never exit.
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
      output->append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
  }
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

std::vector<CaseFamily> groupCases(const std::vector<std::string>& names) {
  std::vector<CaseFamily> families;
  for (const std::string& name : names) {
    if (name.empty()) continue;
    // Without a '/', find gives npos and substr keeps the whole name, so such a case is a family
    // of its own.
    const std::string family = name.substr(0, name.find('/'));
    auto found = std::find_if(families.begin(), families.end(), [&](const CaseFamily& f) { return f.name == family; });
    if (found == families.end()) found = families.insert(families.end(), CaseFamily{family, {}});
    found->cases.push_back(name);
  }
  return families;
}

std::string filterFor(const std::vector<std::string>& cases) {
  std::string filter = "^(";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    if (i) filter += '|';
    for (const char c : cases[i]) {
      // Escapes regex characters so that they match literally: the single case "a.b" gives
      // "^(a\.b)$", which does not match "axb".
      if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) filter += '\\';
      filter += c;
    }
  }
  return filter + ")$";
}

std::vector<std::string> listCases(const std::string& self, const std::vector<std::string>& args, std::string& error) {
  std::vector<std::string> childArgs{std::string(kFiguresToFlag) + "/dev/null", "--benchmark_list_tests=true"};
  childArgs.insert(childArgs.end(), args.begin(), args.end());
  std::string listed;
  if (runSelf(self, childArgs, &listed) != 0) {
    error = "listing the cases failed";
    return {};
  }
  std::vector<std::string> names;
  std::size_t begin = 0;
  for (std::size_t end; (end = listed.find('\n', begin)) != std::string::npos; begin = end + 1)
    if (end > begin) names.push_back(listed.substr(begin, end - begin));
  if (names.empty()) error = "no case matches the filter";
  return names;
}

bool runCasesInChild(const std::string& self, const std::vector<std::string>& args,
                     const std::vector<std::string>& cases, int runNumber, FigureTable& table, std::string& error) {
  static int children = 0;
  // The process id separates concurrent parents and the counter separates this parent's children:
  // the second child of process 4200 uses "ho-bench-4200-2".
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("ho-bench-" + std::to_string(getpid()) + "-" + std::to_string(++children));
  std::vector<std::string> childArgs{kFiguresToFlag + file.string()};
  childArgs.insert(childArgs.end(), args.begin(), args.end());
  // Comes after `args`, which may hold a filter of their own; Google Benchmark keeps the last one
  // given.
  childArgs.push_back("--benchmark_filter=" + filterFor(cases));
  // Reaches the child through `environ` in runSelf, so it must be set before the launch.
  setenv(kRunNumberVariable, std::to_string(runNumber).c_str(), 1);
  const int status = runSelf(self, childArgs, nullptr);
  unsetenv(kRunNumberVariable);
  std::ifstream in(file);
  // Read whatever the status was, so figures written before a failure still count; a file that was
  // never created yields no lines.
  for (std::string line; std::getline(in, line);)
    if (auto figure = parseFigureLine(line)) table.set(figure->first, std::move(figure->second));
  in.close();
  std::filesystem::remove(file);
  if (status != 0) error = status < 0 ? "the child did not exit" : "the child exited with " + std::to_string(status);
  return status == 0;
}

bool writeFigures(const std::string& path) {
  std::ofstream out(path);
  for (const auto& [key, figure] : figures().all()) out << figureLine(key, figure) << "\n";
  return static_cast<bool>(out);
}

}  // namespace bench
