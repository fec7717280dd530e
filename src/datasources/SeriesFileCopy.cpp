#include "datasources/SeriesFileCopy.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<int> flushFailure{0};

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

enum class Copied { Whole, Failed, TooLarge };

// Reads to the file's end, or until more than `left` bytes came (a negative `left`: no bound).
Copied copyByReading(int from, int to, qint64 left) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Copied::Failed;
        if (got == 0)
            return Copied::Whole;
        if (left >= 0 && got > left)
            return Copied::TooLarge;
        if (!writeAll(to, buffer, got))
            return Copied::Failed;
        if (left >= 0)
            left -= got;
    }
}

// The kernel copies (or shares the blocks, where the file system can) without the bytes
// passing through here; file systems that cannot are read and written plainly.
Copied copyContent(int from, int to, off_t size, qint64 maxBytes) {
    off_t left = maxBytes >= 0 ? std::min<off_t>(size, maxBytes) : size;
    const off_t wanted = left;
    while (left > 0) {
        const ssize_t moved = ::copy_file_range(from, nullptr, to, nullptr, size_t(left), 0);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved < 0) {
            if (left != wanted || (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP))
                return Copied::Failed;
            break;
        }
        if (moved == 0)
            break; // the file shrank meanwhile
        left -= moved;
    }
    // The rest read plainly: all of it where the kernel could not copy, and whatever a file that
    // grew meanwhile gained, up to the bound.
    const off_t done = wanted - left;
    return copyByReading(from, to, maxBytes >= 0 ? maxBytes - done : -1);
}

} // namespace

SeriesCopy Copy_Regular_File(const QString& source, const QString& target, qint64 maxBytes) {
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
    if (maxBytes >= 0 && status.st_size > maxBytes) {
        ::close(from);
        return SeriesCopy::TooLarge;
    }
    const QByteArray targetName = QFile::encodeName(target);
    const int to = ::open(targetName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (to < 0) {
        ::close(from);
        return SeriesCopy::Failed;
    }
    const Copied content = copyContent(from, to, status.st_size, maxBytes);
    ::close(from);
    const bool closed = ::close(to) == 0;
    if (content != Copied::Whole || !closed) {
        ::unlink(targetName.constData());
        return content == Copied::TooLarge ? SeriesCopy::TooLarge : SeriesCopy::Failed;
    }
    return SeriesCopy::Copied;
}

bool Sync_Files_Below(const QString& folder, QString* error) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool synced = fd >= 0;
    if (synced) {
        // One flush of the whole file system rather than one per file: each fsync waits for the disk.
        const int failing = flushFailure.load();
        synced = failing == 0 && ::syncfs(fd) == 0;
        if (failing != 0)
            errno = failing;
    }
    const int reason = errno;
    if (fd >= 0)
        ::close(fd);
    if (!synced && error)
        *error = QString::fromLocal8Bit(std::strerror(reason));
    return synced;
}

void Set_Files_Flush_Failure(int reason) { flushFailure.store(reason); }
