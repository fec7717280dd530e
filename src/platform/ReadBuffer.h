#pragma once
// A buffer that a large file is read into whole. Every large block has a mapping of its own
// (FreedMemory.h), so each read fills fresh memory and pays one page fault per 4 KiB page; in a
// virtual machine that is most of the time a read of a few megabytes takes. A buffer of 2 MiB or
// more is therefore laid out for transparent huge pages where the system offers them (one fault
// per 2 MiB); a smaller one is a plain allocation. Freed when the buffer goes.
#include <QtGlobal>

namespace tw {

class ReadBuffer {
  public:
    // `size` bytes, not initialised; data() is null when they cannot be had.
    explicit ReadBuffer(qsizetype size);
    ~ReadBuffer();
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;

    char* data() const { return data_; }
    qsizetype size() const { return data_ ? size_ : 0; }

  private:
    char* data_ = nullptr;
    qsizetype size_ = 0;
};

} // namespace tw
