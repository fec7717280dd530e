#include "platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <mutex>

namespace tw {

void giveLargeBlocksBackWhenFreed() {
#if defined(__GLIBC__)
    // The C library's initial threshold, 128 KiB, kept from moving.
    static const bool set = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;
    (void)set;
#endif
}

namespace {
std::mutex keepingLock;
int keeping = 0;
} // namespace

KeepFreedHeapForReuse::KeepFreedHeapForReuse() {
    const std::lock_guard<std::mutex> hold(keepingLock);
#if defined(__GLIBC__)
    if (keeping == 0)
        mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
    ++keeping;
}

KeepFreedHeapForReuse::~KeepFreedHeapForReuse() {
    const std::lock_guard<std::mutex> hold(keepingLock);
    --keeping;
#if defined(__GLIBC__)
    // The C library's default; the heap is trimmed down to it at the next free.
    if (keeping == 0)
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

} // namespace tw
