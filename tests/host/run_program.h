#pragma once
// Runs the real program as a player or a script would, and keeps what it printed.

#include <string>
#include <vector>

#include "support/test_files.h"

namespace host_testing {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out;  // standard output
  std::string err;  // standard error
};

// The program built in this tree, with `args`; `input` is its standard input. The environment is this test's
// with SDL's dummy video and audio drivers and its software renderer, and each "NAME=value" of `env` over it.
ProgramRun runProgram(const std::vector<std::string>& args, const std::string& input = {},
                      const std::vector<std::string>& env = {});

// Where the program's standard input comes from and its standard output goes, instead of the usual files:
// e.g. a folder as standard input, or /dev/full as the output; and which program file runs (a copy of this
// tree's program put elsewhere, say). Empty keeps the usual one.
struct Redirects {
  std::string stdinFrom;
  std::string stdoutTo;
  std::string program = {};
};
ProgramRun runProgramRedirected(const std::vector<std::string>& args, const Redirects& redirects);

// Files in a fresh temporary folder that is removed with the object.
using testing_support::TempFolder;

}  // namespace host_testing
