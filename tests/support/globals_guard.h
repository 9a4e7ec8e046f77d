#pragma once
// MUSIC and HINTS are process globals that every screen reads and writes. A guard gives them their
// start-of-program values (sound on, no hints bought) when it is made and again when it goes, so that no test
// sees what an earlier one left behind.

namespace testing_support {

class ProgramGlobals {
 public:
  ProgramGlobals() { reset(); }
  ~ProgramGlobals() { reset(); }
  ProgramGlobals(const ProgramGlobals&) = delete;
  ProgramGlobals& operator=(const ProgramGlobals&) = delete;

  // Back to the start-of-program values, as a new process would have them.
  static void reset();
};

}  // namespace testing_support
