/*
 * Overwrites both globals with fixed values, whatever they held before.
 */
#include "support/globals_guard.h"

#include "shell/globals.h"

namespace testing_support {

void ProgramGlobals::reset() {
  MUSIC = 1;
  HINTS = 0;
}

}  // namespace testing_support
