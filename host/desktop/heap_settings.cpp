#include "host/desktop/heap_settings.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace host {

void keepFreedPictureMemory() {
#if defined(__GLIBC__)
  // 32 MB is the most glibc allows for its mapping threshold: a whole-window picture is 3 MB.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace host
