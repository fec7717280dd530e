#include "support/RefusedExclusiveRename.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
std::atomic<bool> refusing{false};
std::atomic<int> refusals{0};
} // namespace

// Stands in for the C library's wrapper, which is the system call itself.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
    if ((flags & RENAME_NOREPLACE) != 0 && refusing.load()) {
        ++refusals;
        errno = EINVAL;
        return -1;
    }
    return int(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

ScopedRefusedExclusiveRename::ScopedRefusedExclusiveRename() {
    refusals = 0;
    refusing = true;
}

ScopedRefusedExclusiveRename::~ScopedRefusedExclusiveRename() { refusing = false; }

int ScopedRefusedExclusiveRename::refused() const { return refusals.load(); }
