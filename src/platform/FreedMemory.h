#pragma once
// Memory a replaced design held goes back to the system. The C library keeps freed blocks for
// reuse, and by default moves its threshold for giving large blocks a mapping of their own up to
// the largest block freed so far: after the first decoded picture is freed, every later one comes
// from the heap and stays there, so a program that opened a large design several times looks as
// large as the sum of them. A fixed threshold keeps every large block (a picture's pixels, a
// file's bytes) in a mapping of its own, returned when it is freed, at the cost of one system
// call per such block; trimming the whole heap after each open was measured to cost far more.
namespace tw {

// Gives large blocks allocated from now on a mapping of their own (glibc; nothing elsewhere).
// Cheap, and the same however often it is called: the program calls it at start and before a
// design is read.
void giveLargeBlocksBackWhenFreed();

// While one lives, blocks of up to 32 MiB come from the heap, which keeps up to 64 MiB of freed
// memory for reuse rather than handing it back at once. Qt's PDF writer compresses each page
// through two fresh 16 MiB buffers and a compressor of some 300 KiB, all freed at the page's end:
// each in a mapping of its own, every page maps, faults and unmaps them afresh, which cost a
// merged PDF of short pages a large part of its time. Only the pages a block touches take memory.
// Guards may overlap (on several threads too); the last one to go gives large blocks mappings of
// their own again, as the program keeps them (giveLargeBlocksBackWhenFreed), and the heap is
// trimmed at the next free.
class KeepFreedHeapForReuse {
  public:
    KeepFreedHeapForReuse();
    ~KeepFreedHeapForReuse();
    KeepFreedHeapForReuse(const KeepFreedHeapForReuse&) = delete;
    KeepFreedHeapForReuse& operator=(const KeepFreedHeapForReuse&) = delete;
};

} // namespace tw
