// Under LeakSanitizer (the sanitizer tree), the leak check is off for the runs on SDL's GL renderer: the GL driver
// leaves allocations of its own behind and is unloaded before the check, so that they cannot be told from the
// program's by their module. Memory errors are still caught there, and every leak check of the same cases drawn in
// software stays on.

#include <cstdlib>

namespace {
// Read once the program has started (LeakSanitizer asks at exit, and wants the same answer throughout).
const bool drawnByGl = std::getenv("HO_TEST_RENDERER") != nullptr;
}  // namespace

extern "C" int __lsan_is_turned_off() { return drawnByGl ? 1 : 0; }
