/*
 * Allocates the buffer in one of two ways, both released by the same free().
 */
#include "platform/ReadBuffer.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tw {

namespace {

constexpr qsizetype kHugePage = qsizetype(2) * 1024 * 1024;

} // namespace

ReadBuffer::ReadBuffer(qsizetype size) : size_(size) {
    if (size <= 0)
        return;
#if defined(__linux__)
    if (size >= kHugePage) {
        // Rounded up because aligned_alloc expects a multiple of the alignment: 3 MiB takes 4 MiB,
        // while size() still reports the 3 MiB asked for.
        const qsizetype whole = (size + kHugePage - 1) / kHugePage * kHugePage;
        data_ = static_cast<char*>(std::aligned_alloc(size_t(kHugePage), size_t(whole)));
        // Only advice: without huge pages the buffer is ordinary memory.
        if (data_)
            madvise(data_, size_t(whole), MADV_HUGEPAGE);
        return;
    }
#endif
    data_ = static_cast<char*>(std::malloc(size_t(size)));
}

ReadBuffer::~ReadBuffer() {
    std::free(data_);
}

} // namespace tw
