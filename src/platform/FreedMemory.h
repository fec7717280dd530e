#pragma once
// Memory a large piece of work freed (a replaced design with its pictures) handed back to the
// system. The C library keeps freed blocks for reuse, so without this a program that opened a
// large design several times looks as large as the sum of them.
namespace tw {

// Returns free memory the allocator holds to the system where it can (glibc); nothing elsewhere.
void giveBackFreedMemory();

} // namespace tw
