#include "host/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace host_testing {

namespace {
ProgramRun spawnProgram(const std::vector<std::string>& args, const std::string& input,
                        const std::vector<std::string>& env, const Redirects& redirects);
}  // namespace

ProgramRun runProgram(const std::vector<std::string>& args, const std::string& input,
                      const std::vector<std::string>& env) {
  return spawnProgram(args, input, env, {});
}

ProgramRun runProgramRedirected(const std::vector<std::string>& args, const Redirects& redirects) {
  return spawnProgram(args, {}, {}, redirects);
}

namespace {
ProgramRun spawnProgram(const std::vector<std::string>& args, const std::string& input,
                        const std::vector<std::string>& env, const Redirects& redirects) {
  TempFolder io("ho-host-");
  const std::string in = redirects.stdinFrom.empty() ? io.write("in", input) : redirects.stdinFrom;
  const std::string out = redirects.stdoutTo.empty() ? io.file("out") : redirects.stdoutTo, err = io.file("err");

  std::vector<std::string> argStrings{redirects.program.empty() ? std::string(HO_PROGRAM) : redirects.program};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Never a real display or sound device, whatever the test runner passed on.
  std::vector<std::string> overrides{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"};
  if (const char* assets = std::getenv("HO_ASSETS")) overrides.push_back(std::string("HO_ASSETS=") + assets);
  for (const auto& over : env) {
    const std::string name = over.substr(0, over.find('='));
    std::erase_if(overrides, [&](const std::string& o) { return o.substr(0, o.find('=')) == name; });
  }
  overrides.insert(overrides.end(), env.begin(), env.end());

  std::vector<std::string> envStrings;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& over : overrides) replaced = replaced || over.substr(0, over.find('=')) == name;
    if (!replaced) envStrings.push_back(entry);
  }
  envStrings.insert(envStrings.end(), overrides.begin(), overrides.end());
  std::vector<char*> envp;
  for (auto& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(),
                                   redirects.stdoutTo.empty() ? O_WRONLY | O_CREAT | O_TRUNC : O_WRONLY, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  ProgramRun run;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&files);
  if (redirects.stdoutTo.empty()) run.out = testing_support::readWholeFile(out);
  run.err = testing_support::readWholeFile(err);
  return run;
}
}  // namespace

}  // namespace host_testing
