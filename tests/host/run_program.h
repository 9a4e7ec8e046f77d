#pragma once
// Runs the real program as a player or a script would, and keeps what it printed.

#include <string>
#include <vector>

#include "support/test_files.h"

namespace host_testing {

// Files in a fresh temporary folder that is removed with the object.
using testing_support::TempFolder;

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out;  // standard output
  std::string err;  // standard error
};

// The program built in this tree, with `args`; `input` is its standard input. The environment is this test's
// with SDL's dummy video and audio drivers and its software renderer, and each "NAME=value" of `env` over it
// ("NAME" alone takes NAME away, a dummy driver's too).
ProgramRun runProgram(const std::vector<std::string>& args, const std::string& input = {},
                      const std::vector<std::string>& env = {});

// Where the program's standard input comes from and its standard output goes, instead of the usual files:
// e.g. a folder as standard input, or /dev/full as the output; and which program file runs (a copy of this
// tree's program put elsewhere, say). Empty keeps the usual one. With `stdoutClosedPipe` the output is a pipe
// whose reader has gone (`| head -c 10` once head is done), and SIGPIPE has its default action in the program, as
// a shell gives it; with `stdoutClosed` the program starts with no standard output at all (`>&-`).
struct Redirects {
  std::string stdinFrom;
  std::string stdoutTo;
  std::string program = {};
  bool stdoutClosedPipe = false;
  bool stdoutClosed = false;
};
ProgramRun runProgramRedirected(const std::vector<std::string>& args, const Redirects& redirects);

// The program started in the background, its standard output and error going to files of its own; it is killed
// (by its pid) when the object goes, unless it was waited for.
class StartedProgram {
 public:
  StartedProgram(const std::vector<std::string>& args, const std::string& input = {});
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // What it has written to its standard output so far.
  std::string outputSoFar() const;
  // Kills it with `signal` (SIGKILL: a crash that nothing can catch) and waits for it.
  void kill(int signal);
  // Waits for it to end: its status and what it printed.
  ProgramRun wait();

 private:
  TempFolder io_{"ho-started-"};
  int pid_ = -1;
  ProgramRun ended_;
};

}  // namespace host_testing
