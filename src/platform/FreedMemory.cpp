#include "platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tw {

void giveLargeBlocksBackWhenFreed() {
#if defined(__GLIBC__)
    // The C library's initial threshold, 128 KiB, kept from moving.
    static const bool set = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;
    (void)set;
#endif
}

} // namespace tw
