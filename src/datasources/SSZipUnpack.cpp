// Unpacking. Every folder and file is made relative to an open folder descriptor with
// O_NOFOLLOW, so neither a hostile entry name nor a link already in the destination can
// lead a write outside it.
#include "datasources/SSZipArchive.h"

#include "model/FileHelpers.h"

#include <QFile>
#include <QStringDecoder>
#include <minizip/unzip.h>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Shared by the copy to disk and the inflate into memory. Each block is checked against the limits
// before it is kept, so an entry can run past its limit by less than one block in memory and not
// at all in the output.
constexpr int kReadBuffer = 4096;

// Carries the reason for a stop from the entry code up to the public functions, which turn it into
// an SSZipError. It means something only when the call that took it returned false.
struct Failure {
    int code = 0;
    QString description;
};

// Sole owner of a file descriptor, -1 standing for none. It can be moved but not copied, as two
// owners would close the same number twice, the second time perhaps after the system had given it
// to another file.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    Fd& operator=(Fd&& o) noexcept {
        // Without this test a self-assignment would close the descriptor and then keep its dead
        // number.
        if (this != &o) {
            reset();
            fd_ = o.fd_;
            o.fd_ = -1;
        }
        return *this;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The entry name split into safe components, or empty when the name must be refused:
// absolute, with a ".." component (either separator), empty, or with a NUL byte.
QStringList safeComponents(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QChar(0)))
        return {};
    QStringList out;
    // Empty pieces and "." are dropped, so "a//./b" gives a and b. A name made only of those, such
    // as "./", leaves nothing and so reads as refused too.
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return {};
        out.append(part);
    }
    return out;
}

// Opens (making it when missing) the folder `name` inside `parent`; a link there is refused.
Fd openChildFolder(int parent, const QByteArray& name) {
    // EEXIST is let through because mkdirat does not say what is there. The openat below settles
    // it: O_DIRECTORY turns away a plain file and O_NOFOLLOW a link.
    if (::mkdirat(parent, name.constData(), 0700) != 0 && errno != EEXIST)
        return Fd();
    return Fd(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Reads the entry's date as local time. The month counts from 0 on both sides and is passed on as
// it is, while the year comes in full and struct tm counts from 1900, so 2024 becomes 124.
time_t localTimeOf(const tm_unz& t) {
    struct tm tm {};
    tm.tm_sec = int(t.tm_sec);
    tm.tm_min = int(t.tm_min);
    tm.tm_hour = int(t.tm_hour);
    tm.tm_mday = int(t.tm_mday);
    tm.tm_mon = int(t.tm_mon);
    tm.tm_year = int(t.tm_year) - 1900;
    // A negative value has mktime work out for itself whether summer time was in force on that
    // date.
    tm.tm_isdst = -1;
    return ::mktime(&tm);
}

// Holds what must last from one entry to the next: the bytes written, the entries seen and the
// side file counter. It borrows the zip handle and the destination descriptor, so both must stay
// open while entry() is being called, and the caller closes them.
class Unpacker {
public:
    Unpacker(unzFile zip, int destination, bool overwrite, const QByteArray& password, const SSZipLimits& limits)
        : zip_(zip), dest_(destination), overwrite_(overwrite), password_(password), limits_(limits) {}

    // Unpacks the current entry; false with `failure` set when the unpack must stop.
    bool entry(Failure& failure) {
        // Counted before anything is read, so folders and skipped files count too. With a limit of
        // 3, the fourth call fails.
        if (++entries_ > limits_.maxEntries)
            return fail(failure, SSZipArchive::OverLimit, QStringLiteral("too many entries in zip file"));
        unz_file_info64 info{};
        // Asked twice: this call only learns the length of the name, the next one fills a buffer
        // of that length plus one for the closing NUL.
        if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return fail(failure, SSZipArchive::EntryFailed, QStringLiteral("failed to read file info in zip file"));
        std::vector<char> rawName(size_t(info.size_filename) + 1, '\0');
        if (unzGetCurrentFileInfo64(zip_, &info, rawName.data(), uLong(rawName.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
            return fail(failure, SSZipArchive::EntryFailed, QStringLiteral("failed to read file info in zip file"));
        // Built from the stated length, not up to the first NUL, so that a NUL inside the name is
        // still there for the test below to find.
        const QByteArray nameBytes(rawName.data(), qsizetype(info.size_filename));
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString name = decoder.decode(nameBytes);
        if (decoder.hasError() || nameBytes.contains('\0'))
            return fail(failure, SSZipArchive::UnsafeName, QStringLiteral("entry name is not valid UTF-8"));
        // Must be settled before the split, which drops the trailing separator: afterwards "a/b/"
        // and "a/b" would look alike.
        const bool isFolder = name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QStringList parts = safeComponents(name);
        if (parts.isEmpty())
            return fail(failure, SSZipArchive::UnsafeName,
                        QStringLiteral("entry %1 would be written outside the destination folder").arg(name));

        // For the file "a/b/c.txt" this leaves a and b as folders to open and c.txt as the leaf.
        // For a folder entry every part is a folder.
        const QString leaf = isFolder ? QString() : parts.takeLast();
        // A duplicate, because the first assignment in the loop closes what `folder` holds, and
        // the destination descriptor is needed again for the next entry.
        Fd folder(::dup(dest_));
        for (const QString& part : parts) {
            // The child is opened while the parent is still held; only then does the move
            // assignment close the parent. Each step starts from a descriptor, so swapping a
            // folder for a link midway does not redirect the walk.
            folder = openChildFolder(folder.get(), QFile::encodeName(part));
            if (!folder.valid())
                return fail(failure, SSZipArchive::WriteFailed,
                            QStringLiteral("failed to make the folder of %1 (or it is a link)").arg(name));
        }
        if (isFolder)
            return true;

        const QByteArray leafName = QFile::encodeName(leaf);
        struct stat existing {};
        // A link is looked at itself, not its target, so even a dangling one counts as existing.
        // It is skipped without `overwrite` and otherwise replaced by the rename in writeEntry.
        const bool exists = ::fstatat(folder.get(), leafName.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
        // A skip is a success: the caller goes on to the next entry, and no bytes are added to the
        // total.
        if (exists && !overwrite_)
            return true;
        if (exists && S_ISDIR(existing.st_mode))
            return fail(failure, SSZipArchive::WriteFailed, QStringLiteral("a folder is in the way of %1").arg(name));

        // Turns away an entry by its declared size before anything is inflated. With 900 bytes
        // written and a total limit of 1000, an entry of 200 is refused and one of 100 passes. The
        // first test also keeps the cast in the second within int64_t. copyData counts the real
        // bytes, as a header may understate them.
        if (info.uncompressed_size > uint64_t(limits_.maxEntryBytes) ||
            total_ + int64_t(info.uncompressed_size) > limits_.maxTotalBytes)
            return fail(failure, SSZipArchive::OverLimit, QStringLiteral("zip file is larger than allowed"));
        return writeEntry(folder.get(), leafName, info, name, failure);
    }

private:
    // Always answers false, so a caller can record the reason and return in one statement.
    bool fail(Failure& failure, int code, const QString& text) {
        failure = {code, text};
        return false;
    }

    // Opens the entry, copies it to a side file in the target's own folder, dates that file and
    // renames it over the target. Until the rename an existing target is untouched, whatever
    // fails.
    bool writeEntry(int folder, const QByteArray& leafName, const unz_file_info64& info, const QString& name,
                    Failure& failure) {
        const int opened = password_.isEmpty() ? unzOpenCurrentFile(zip_)
                                               : unzOpenCurrentFilePassword(zip_, password_.constData());
        if (opened != UNZ_OK)
            return fail(failure, SSZipArchive::EntryFailed, QStringLiteral("failed to open %1 in zip file").arg(name));

        // The data goes to a side file that replaces the target only once it is whole.
        const QByteArray side = QByteArrayLiteral(".tw-unzip-") + QByteArray::number(::getpid()) + '-' +
                                QByteArray::number(++sideCounter_);
        // O_EXCL makes a file already bearing this name an error, so nothing existing is written
        // into. The process id and the counter keep names apart between processes and within one
        // run.
        Fd out(::openat(folder, side.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!out.valid()) {
            unzCloseCurrentFile(zip_);
            return fail(failure, SSZipArchive::WriteFailed, QStringLiteral("failed to write %1").arg(name));
        }
        const bool whole = copyData(out.get(), info, name, failure);
        // minizip compares the checksum when an entry read to its end is closed, so this result is
        // part of the check and must be known before the rename.
        const int closed = unzCloseCurrentFile(zip_);
        bool ok = whole;
        // A copy that already failed keeps its own reason instead of having it replaced by this
        // one.
        if (ok && closed != UNZ_OK)
            ok = fail(failure, SSZipArchive::DamagedEntry, QStringLiteral("checksum mismatch in %1").arg(name));
        // Set after the last write, which would move the modification time again, and before the
        // rename, so the file appears under its name already dated. The result is ignored: a wrong
        // date does not fail the entry.
        if (ok && info.dosDate != 0) {
            const time_t when = localTimeOf(info.tmu_date);
            const struct timespec times[2] = {{when, 0}, {when, 0}};
            ::futimens(out.get(), times);
        }
        out.reset();
        // Both names are relative to the same folder descriptor, so the rename stays on one file
        // system and replaces the target in one step. A link at the target name is itself
        // replaced, not followed.
        if (ok && ::renameat(folder, side.constData(), folder, leafName.constData()) != 0)
            ok = fail(failure, SSZipArchive::WriteFailed, QStringLiteral("failed to write %1").arg(name));
        if (!ok)
            ::unlinkat(folder, side.constData(), 0);
        return ok;
    }

    // Copies block by block until minizip reports the end with 0. Both counters grow before the
    // block is written, so the block that crosses a limit never reaches the disk.
    bool copyData(int out, const unz_file_info64& info, const QString& name, Failure& failure) {
        char buffer[kReadBuffer];
        int64_t written = 0;
        for (;;) {
            const int got = unzReadCurrentFile(zip_, buffer, kReadBuffer);
            if (got == 0)
                break;
            if (got < 0)
                return fail(failure, SSZipArchive::DamagedEntry, QStringLiteral("failed to read %1").arg(name));
            written += got;
            total_ += got;
            if (written > limits_.maxEntryBytes || total_ > limits_.maxTotalBytes)
                return fail(failure, SSZipArchive::OverLimit, QStringLiteral("zip file is larger than allowed"));
            // write may take less than it is offered: if it takes 1000 of 4096 bytes, the next
            // turn offers the remaining 3096. An interrupted call is simply tried again.
            for (int done = 0; done < got;) {
                const ssize_t n = ::write(out, buffer + done, size_t(got - done));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    return fail(failure, SSZipArchive::WriteFailed, QStringLiteral("failed to write %1").arg(name));
                done += int(n);
            }
        }
        // Any difference from the declared size fails the entry.
        if (uint64_t(written) != info.uncompressed_size)
            return fail(failure, SSZipArchive::DamagedEntry, QStringLiteral("%1 is truncated").arg(name));
        return true;
    }

    unzFile zip_;
    int dest_;
    bool overwrite_;
    QByteArray password_;
    SSZipLimits limits_;
    // Bytes inflated over all entries so far, held against maxTotalBytes.
    int64_t total_ = 0;
    int64_t entries_ = 0;
    uint64_t sideCounter_ = 0;
};

// True when the file ends in a zip directory that lists no entries: minizip refuses to open
// such a package, but it is a package, only an empty one.
bool isEmptyPackage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22)
        return false;
    // The closing record has 22 fixed bytes and may be followed by a comment of up to 65535, so it
    // must start within this tail. The last signature found is the one taken.
    const qint64 tail = qMin<qint64>(file.size(), 22 + 65535);
    file.seek(file.size() - tail);
    const QByteArray end = file.read(tail);
    const qsizetype at = end.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (at < 0 || at + 22 > end.size())
        return false;
    // The count is stored low byte first: the bytes 2C 01 mean 300.
    const auto entries = uchar(end[at + 10]) | uchar(end[at + 11]) << 8;
    return entries == 0;
}

// Fills the caller's error when one was given and always answers false, so it can end a function
// in one statement.
bool report(SSZipError* error, int code, const QString& text) {
    if (error)
        *error = {QStringLiteral("SSZipArchiveErrorDomain"), code, text};
    return false;
}

} // namespace

bool SSZipArchive::unzipFileAtPath(const QString& path, const QString& destination, bool overwrite,
                                   const QString& password, SSZipError* error, const SSZipLimits& limits) {
    // Unpacks in directory order and stops at the first failure. Entries already in place by then
    // stay there.
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip) {
        if (isEmptyPackage(path))
            return report(error, NoFirstFile, QStringLiteral("failed to open first file in zip file"));
        return report(error, OpenFailed, QStringLiteral("failed to open zip file"));
    }
    if (unzGoToFirstFile(zip) != UNZ_OK) {
        unzClose(zip);
        return report(error, NoFirstFile, QStringLiteral("failed to open first file in zip file"));
    }
    if (!Create_Folder(destination)) {
        unzClose(zip);
        return report(error, WriteFailed, QStringLiteral("failed to make the destination folder"));
    }
    // Unlike the folders below it, the destination itself may be a link, as O_NOFOLLOW is not
    // asked for here. From now on everything is reached through this descriptor, not through the
    // path.
    Fd dest(::open(QFile::encodeName(destination).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dest.valid()) {
        unzClose(zip);
        return report(error, WriteFailed, QStringLiteral("failed to open the destination folder"));
    }

    Unpacker unpacker(zip, dest.get(), overwrite, password.toLatin1(), limits);
    Failure failure;
    bool ok = true;
    // Starts as UNZ_OK because unzGoToFirstFile above has already made the first entry the current
    // one.
    int step = UNZ_OK;
    while (step == UNZ_OK) {
        if (!unpacker.entry(failure)) {
            ok = false;
            break;
        }
        step = unzGoToNextFile(zip);
    }
    // Anything but the end of the list means the central directory could not be walked.
    if (ok && step != UNZ_END_OF_LIST_OF_FILE) {
        ok = false;
        failure = {EntryFailed, QStringLiteral("failed to read the next file in zip file")};
    }
    unzClose(zip);
    if (!ok)
        return report(error, failure.code, failure.description);
    return true;
}

namespace {

// The name of the current entry, or nothing when its information cannot be read.
std::optional<QString> currentEntryName(unzFile zip, unz_file_info64& info) {
    // Leaves `info` filled for the caller, which readEntries hands on to inflateCurrent.
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    std::vector<char> raw(size_t(info.size_filename) + 1, '\0');
    if (unzGetCurrentFileInfo64(zip, &info, raw.data(), uLong(raw.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    // Invalid UTF-8 becomes replacement characters here, where Unpacker::entry refuses it. The
    // name is as stored, ".." and backslashes included, so it serves for matching and listing, not
    // as a path to write to.
    return QString::fromUtf8(raw.data(), qsizetype(info.size_filename));
}

// Inflates the current entry into memory, refusing it past `cap` bytes whatever its header says.
bool inflateCurrent(unzFile zip, const unz_file_info64& info, const QString& name, int64_t cap, QByteArray& out,
                    Failure& failure) {
    // Comes before the reserve below, which takes its size from the header and so can ask for no
    // more than `cap`.
    if (info.uncompressed_size > uint64_t(cap)) {
        failure = {SSZipArchive::OverLimit, QStringLiteral("%1 is larger than allowed").arg(name)};
        return false;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        failure = {SSZipArchive::EntryFailed, QStringLiteral("failed to open %1 in zip file").arg(name)};
        return false;
    }
    out.clear();
    out.reserve(qsizetype(info.uncompressed_size));
    char buffer[kReadBuffer];
    bool ok = true;
    for (;;) {
        const int got = unzReadCurrentFile(zip, buffer, kReadBuffer);
        if (got == 0)
            break;
        if (got < 0) {
            failure = {SSZipArchive::DamagedEntry, QStringLiteral("failed to read %1").arg(name)};
            ok = false;
            break;
        }
        // Tested before the append: with a cap of 5000 and 4096 bytes held, a block of 1000 is
        // refused.
        if (int64_t(out.size()) + got > cap) {
            failure = {SSZipArchive::OverLimit, QStringLiteral("%1 is larger than allowed").arg(name)};
            ok = false;
            break;
        }
        out.append(buffer, got);
    }
    // Reached after a failed read as well, so the entry is closed on every path once it was
    // opened.
    const int closed = unzCloseCurrentFile(zip);
    if (ok && closed != UNZ_OK) {
        failure = {SSZipArchive::DamagedEntry, QStringLiteral("checksum mismatch in %1").arg(name)};
        ok = false;
    }
    if (ok && uint64_t(out.size()) != info.uncompressed_size) {
        failure = {SSZipArchive::DamagedEntry, QStringLiteral("%1 is truncated").arg(name)};
        ok = false;
    }
    // A failed read hands back no partial data.
    if (!ok)
        out.clear();
    return ok;
}

} // namespace

bool SSZipArchive::readEntries(const QString& path, const QStringList& names, QMap<QString, QByteArray>& entries,
                               SSZipError* error, const SSZipLimits& limits) {
    // Cleared at once and filled only at the end, so a caller sees either the whole result or an
    // empty map.
    entries.clear();
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip) {
        if (isEmptyPackage(path))
            return report(error, NoFirstFile, QStringLiteral("failed to open first file in zip file"));
        return report(error, OpenFailed, QStringLiteral("failed to open zip file"));
    }
    QMap<QString, QByteArray> found;
    Failure failure;
    bool ok = true;
    int64_t walked = 0;
    // Only the central directory is walked; an entry is inflated only when it is asked for.
    int step = unzGoToFirstFile(zip);
    // Stops as soon as as many entries are found as names were given, leaving the rest of the
    // directory unread. A name the package lacks is no error: the walk reaches the end and the
    // result has no such key.
    while (ok && step == UNZ_OK && found.size() < names.size()) {
        if (++walked > limits.maxEntries) {
            failure = {OverLimit, QStringLiteral("too many entries in zip file")};
            ok = false;
            break;
        }
        unz_file_info64 info{};
        const std::optional<QString> name = currentEntryName(zip, info);
        if (!name) {
            failure = {EntryFailed, QStringLiteral("failed to read file info in zip file")};
            ok = false;
            break;
        }
        // When several entries share a name, the first in the directory wins.
        if (names.contains(*name) && !found.contains(*name)) {
            QByteArray bytes;
            ok = inflateCurrent(zip, info, *name, limits.maxEntryBytes, bytes, failure);
            if (ok)
                found.insert(*name, bytes);
        }
        if (ok)
            step = unzGoToNextFile(zip);
    }
    // After an early stop `step` is still UNZ_OK, and after a full walk it is the end of the list.
    // Anything else, a failed move to the first entry included, is an error.
    if (ok && step != UNZ_OK && step != UNZ_END_OF_LIST_OF_FILE) {
        failure = {EntryFailed, QStringLiteral("failed to read the next file in zip file")};
        ok = false;
    }
    unzClose(zip);
    if (!ok)
        return report(error, failure.code, failure.description);
    entries = found;
    return true;
}

bool SSZipArchive::entryNames(const QString& path, QStringList& names, SSZipError* error, const SSZipLimits& limits) {
    names.clear();
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip) {
        if (isEmptyPackage(path))
            return report(error, NoFirstFile, QStringLiteral("failed to open first file in zip file"));
        return report(error, OpenFailed, QStringLiteral("failed to open zip file"));
    }
    QStringList found;
    int step = unzGoToFirstFile(zip);
    while (step == UNZ_OK) {
        // Tested before the next name is read, so a package with exactly maxEntries entries still
        // passes.
        if (found.size() >= limits.maxEntries) {
            unzClose(zip);
            return report(error, OverLimit, QStringLiteral("too many entries in zip file"));
        }
        unz_file_info64 info{};
        const std::optional<QString> name = currentEntryName(zip, info);
        if (!name) {
            unzClose(zip);
            return report(error, EntryFailed, QStringLiteral("failed to read file info in zip file"));
        }
        found << *name;
        step = unzGoToNextFile(zip);
    }
    unzClose(zip);
    if (step != UNZ_END_OF_LIST_OF_FILE)
        return report(error, EntryFailed, QStringLiteral("failed to read the next file in zip file"));
    // Names keep the directory's order, repeated ones included, and are handed over only after the
    // whole directory was walked.
    names = found;
    return true;
}
