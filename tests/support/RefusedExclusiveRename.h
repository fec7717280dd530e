#pragma once
// A file system without the exclusive rename (NFS, many FUSE file systems, ecryptfs home
// folders): while one of these lives, renameat2 with RENAME_NOREPLACE fails with EINVAL in the
// whole test binary and on every thread, as those file systems answer it; every other rename
// works as before. The binary is linked with RefusedExclusiveRename.cpp, whose renameat2 takes
// the place of the C library's for the program's libraries too.
class ScopedRefusedExclusiveRename {
  public:
    ScopedRefusedExclusiveRename();
    ~ScopedRefusedExclusiveRename();
    ScopedRefusedExclusiveRename(const ScopedRefusedExclusiveRename&) = delete;
    ScopedRefusedExclusiveRename& operator=(const ScopedRefusedExclusiveRename&) = delete;
    // How many exclusive renames were refused meanwhile: a test sees that its road was taken.
    int refused() const;
};
