#include "platform/FreedMemory.h"

// Any standard header brings in the C library's feature macros; without one, __GLIBC__ is not
// yet defined below and the calls are compiled out.
#include <cstdlib>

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

#include <mutex>
#if defined(__linux__)
#include <malloc.h>
#endif

namespace tw {

namespace {
std::mutex keepingLock;
int keeping = 0;
} // namespace

KeepFreedHeapForReuse::KeepFreedHeapForReuse() {
    const std::lock_guard<std::mutex> hold(keepingLock);
#if defined(M_TRIM_THRESHOLD)
    if (keeping == 0) {
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024); // the largest the C library takes
    }
#endif
    ++keeping;
}

KeepFreedHeapForReuse::~KeepFreedHeapForReuse() {
    const std::lock_guard<std::mutex> hold(keepingLock);
    --keeping;
#if defined(M_TRIM_THRESHOLD)
    // The C library's defaults; the heap is trimmed down to it at the next free.
    if (keeping == 0) {
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    }
#endif
}

} // namespace tw
