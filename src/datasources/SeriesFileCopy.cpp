#include "datasources/SeriesFileCopy.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size_t(size));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= put;
    }
    return true;
}

bool copyByReading(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!writeAll(to, buffer, got))
            return false;
    }
}

// The kernel copies (or shares the blocks, where the file system can) without the bytes
// passing through here; file systems that cannot are read and written plainly.
bool copyContent(int from, int to, off_t size) {
    off_t left = size;
    while (left > 0) {
        const ssize_t moved = ::copy_file_range(from, nullptr, to, nullptr, size_t(left), 0);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved < 0) {
            if (left != size || (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP))
                return false;
            return copyByReading(from, to);
        }
        if (moved == 0)
            break; // the file shrank meanwhile
        left -= moved;
    }
    // A file that grew meanwhile is copied to its end.
    return copyByReading(from, to);
}

} // namespace

SeriesCopy Copy_Regular_File(const QString& source, const QString& target) {
    // Non-blocking, so that opening a named pipe does not wait for a writer; the opened file is
    // checked, so a name switched to a pipe after a look cannot block either.
    const int from = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (from < 0)
        return SeriesCopy::Failed;
    struct stat status {};
    if (::fstat(from, &status) != 0) {
        ::close(from);
        return SeriesCopy::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(from);
        return SeriesCopy::Skipped;
    }
    const QByteArray targetName = QFile::encodeName(target);
    const int to = ::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (to < 0) {
        ::close(from);
        return SeriesCopy::Failed;
    }
    bool copied = copyContent(from, to, status.st_size);
    ::close(from);
    copied = ::close(to) == 0 && copied;
    if (!copied) {
        ::unlink(targetName.constData());
        return SeriesCopy::Failed;
    }
    return SeriesCopy::Copied;
}

bool Sync_Files_Below(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // One flush of the whole file system rather than one per file: each fsync waits for the disk.
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}
