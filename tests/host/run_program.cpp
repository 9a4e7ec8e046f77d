/*
 * Runs a program as a child process for the tests, with a controlled environment, standard streams
 * tied to files, and its exit status and output handed back. The blocking calls go through
 * `runWith`, which spawns, waits and only then reads the files, so the output is complete.
 * `StartedProgram` uses the same spawn and wait steps but keeps the pid between calls, so a test
 * can look at the output or send a signal midway. Both keep their files in a temporary folder that
 * must outlive the last read.
 */
#include "host/run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace host_testing {

namespace {

// The test's environment with SDL's dummy drivers and `env` over it ("NAME" alone unsets NAME).
std::vector<std::string> environmentFor(const std::vector<std::string>& env) {
  // Never a real display or sound device, whatever the test runner passed on.
  std::vector<std::string> overrides{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"};
  if (const char* assets = std::getenv("HO_ASSETS")) overrides.push_back(std::string("HO_ASSETS=") + assets);
  // A name the caller mentions loses its default first, so no name is passed twice.
  // "SDL_VIDEODRIVER" alone drops the dummy entry here, then hides the inherited one below, and
  // the program sees no such variable.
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
  // A name without a value is only taken away.
  for (const auto& over : overrides)
    if (over.find('=') != std::string::npos) envStrings.push_back(over);
  return envStrings;
}

// The pointers lead into the strings' own buffers: `strings` must stay alive and unchanged until
// the spawn. The closing null ends the list, as argv and envp require.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts `program` (this tree's when empty) with standard input from `in`, output to `out` (or the pipe end `outFd`
// when >= 0) and errors to `err`; the pid, or -1.
pid_t spawnProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::string>& env, const std::string& in, const std::string& out, int outFd,
                   bool outExists, const std::string& err, bool outClosed = false) {
  std::vector<std::string> argStrings{program.empty() ? std::string(HO_PROGRAM) : program};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<std::string> envStrings = environmentFor(env);
  std::vector<char*> argv = pointersTo(argStrings), envp = pointersTo(envStrings);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
  // A closed output wins over a descriptor, and a descriptor over a path. An existing target is
  // opened without O_CREAT or O_TRUNC, so it is neither made nor emptied.
  if (outClosed)
    posix_spawn_file_actions_addclose(&files, 1);
  else if (outFd >= 0)
    posix_spawn_file_actions_adddup2(&files, outFd, 1);
  else
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), outExists ? O_WRONLY : O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // A test runner may ignore SIGPIPE, and an ignored signal stays ignored across exec: the program gets the
  // default a shell gives it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Without this flag the signal set above would be ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  const bool started = posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), envp.data()) == 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return started ? pid : -1;
}

int waitFor(pid_t pid) {
  int status = 0;
  // A failed spawn must stop here, as waitpid(-1) would wait for any child of the test. Death by a
  // signal also gives -1.
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProgramRun runWith(const std::vector<std::string>& args, const std::string& input, const std::vector<std::string>& env,
                   const Redirects& redirects) {
  TempFolder io("ho-host-");
  const std::string in = redirects.stdinFrom.empty() ? io.write("in", input) : redirects.stdinFrom;
  const std::string out = redirects.stdoutTo.empty() ? io.file("out") : redirects.stdoutTo, err = io.file("err");
  int closedPipe[2] = {-1, -1};
  // Close-on-exec keeps the original write end out of the program; the copy made on descriptor 1
  // does not carry the flag.
  if (redirects.stdoutClosedPipe && ::pipe2(closedPipe, O_CLOEXEC) == 0) ::close(closedPipe[0]);  // no reader
  ProgramRun run;
  run.status = waitFor(spawnProgram(redirects.program, args, env, in, out, closedPipe[1], !redirects.stdoutTo.empty(),
                                    err, redirects.stdoutClosed));
  if (closedPipe[1] >= 0) ::close(closedPipe[1]);
  // Output sent elsewhere is not read back, so `out` stays empty.
  if (redirects.stdoutTo.empty() && !redirects.stdoutClosedPipe && !redirects.stdoutClosed)
    run.out = testing_support::readWholeFile(out);
  run.err = testing_support::readWholeFile(err);
  return run;
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& args, const std::string& input,
                      const std::vector<std::string>& env) {
  return runWith(args, input, env, {});
}

ProgramRun runProgramRedirected(const std::vector<std::string>& args, const Redirects& redirects) {
  return runWith(args, {}, {}, redirects);
}

// `io_` is declared before `pid_`, so the folder exists when the spawn needs it.
StartedProgram::StartedProgram(const std::vector<std::string>& args, const std::string& input)
    : pid_(spawnProgram({}, args, {}, io_.write("in", input), io_.file("out"), -1, false, io_.file("err"))) {}

StartedProgram::~StartedProgram() {
  if (pid_ > 0) kill(SIGKILL);
}

std::string StartedProgram::outputSoFar() const { return testing_support::readWholeFile(io_.file("out")); }

void StartedProgram::kill(int signal) {
  // Given -1, ::kill would signal every process it may.
  if (pid_ <= 0) return;
  ::kill(pid_, signal);
  wait();
}

ProgramRun StartedProgram::wait() {
  if (pid_ > 0) {
    ended_.status = waitFor(pid_);
    // Once reaped, the pid may be reused by another process. Clearing it also makes later calls
    // return the stored result.
    pid_ = -1;
    ended_.out = testing_support::readWholeFile(io_.file("out"));
    ended_.err = testing_support::readWholeFile(io_.file("err"));
  }
  return ended_;
}

}  // namespace host_testing
