/*
 * Reports a misuse and aborts, flushing first because abort need not flush streams.
 */
#include "engine/misuse.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void stopOnMisuse(const char* what, const char* file, int line) {
  std::fprintf(stderr, "engine misuse: %s (%s:%d)\n", what, file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
