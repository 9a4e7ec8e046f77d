/*
 * Chooses how many threads decode pictures, and keeps pictures only when there are such threads.
 */
#include "host/desktop/texture_loading.h"

#include <cstdlib>
#include <string>

namespace host {

engine::TextureLoading textureLoading(bool windowed) {
  int threads = windowed ? 2 : 0;
  if (const char* value = std::getenv("HO_DECODE_THREADS")) {
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    // Empty text, trailing characters or a number outside 0 to 16 leave the default.
    if (end != value && *end == '\0' && n >= 0 && n <= 16) threads = static_cast<int>(n);
  }
  return {.decodeThreads = threads, .keptBytes = threads > 0 ? kKeptPictureBytes : 0};
}

}  // namespace host
