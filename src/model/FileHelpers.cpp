#include "model/FileHelpers.h"

#include "model/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QUrl>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

bool makeFolder(const QString& path) {
    // mode 0700 still passes through the umask; every folder made is private to the user.
    const QByteArray native = QFile::encodeName(path);
    return ::mkdir(native.constData(), 0700) == 0 || errno == EEXIST;
}

QString withoutLastExtension(const QString& relative) {
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    const int dot = relative.lastIndexOf(QLatin1Char('.'));
    // A leading dot is part of the name, not an extension.
    if (dot > slash + 1)
        return relative.left(dot);
    return relative;
}

QStringList walk(const QString& path, QDir::Filters filters) {
    QStringList out;
    if (!QFileInfo(path).isDir())
        return out;
    const QDir root(path);
    QDirIterator it(path, filters | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(withoutLastExtension(root.relativeFilePath(it.next())));
    out.sort();
    return out;
}

} // namespace

bool Create_Folder(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.exists())
        return info.isDir();
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // Make each missing parent in turn, from the top.
    QStringList missing;
    QString current = clean;
    while (!QFileInfo::exists(current)) {
        missing.prepend(current);
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        current = parent;
    }
    if (!QFileInfo(current).isDir() && QFileInfo::exists(current))
        return false;
    for (const QString& folder : missing) {
        if (!makeFolder(folder))
            return false;
    }
    return QFileInfo(clean).isDir();
}

std::optional<QStringList> Read_Folder_Entries(const QString& folder) {
    if (folder.isEmpty())
        return std::nullopt;
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return std::nullopt;
    QStringList entries;
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            entries << QFile::decodeName(entry->d_name);
        errno = 0;
    }
    const bool cutShort = errno != 0;
    ::closedir(listing);
    if (cutShort)
        return std::nullopt;
    std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) { return a < b; });
    return entries;
}

void Delete_Folder(const QString& path) {
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else if (info.exists() || info.isSymLink())
        QFile::remove(path);
}

void Delete_File(const QString& path) {
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    if (!QFileInfo(info.path()).isWritable())
        return;
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

QStringList Get_Folder_Array_At_Path(const QString& path) {
    if (!QFileInfo(path).isDir())
        return {};
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QStringList Get_Files_Array_At_Path(const QString& path, bool del_ext) {
    if (!QFileInfo(path).isDir())
        return {};
    QStringList names =
        QDir(path).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    if (del_ext) {
        for (QString& name : names)
            name = withoutLastExtension(name);
    }
    return names;
}

QStringList Get_Folders_And_Sub_Folder_Array_At_Path(const QString& path) {
    return walk(path, QDir::Dirs);
}

QStringList Get_Files_And_Folder_Array_At_Path(const QString& path) {
    return walk(path, QDir::Dirs | QDir::Files | QDir::System);
}

QString Convert_Path_From_URL(const QString& url) {
    const QUrl u(url);
    if (u.isLocalFile())
        return u.toLocalFile();
    return u.scheme().isEmpty() ? url : QString();
}

QString Find_File_Ignoring_Case(const QString& folder, const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

QString Staging_Name_Stem(const QString& folder, const QString& fileName) {
    constexpr qsizetype kMostBytes = 40;
    // The dot before the stem and ".<8 hex digits>.tmp" after it.
    constexpr qsizetype kFormBytes = 14;
    return Cut_Name_To_Bytes(fileName, std::clamp(File_Name_Byte_Limit(folder) - kFormBytes, qsizetype(0), kMostBytes));
}

namespace {

// A new hidden name `.<name cut short>.<random>.tmp` in `folder`, encoded.
QByteArray hiddenName(const QString& folder, const QString& name) {
    return QFile::encodeName(folder + QStringLiteral("/.") + Staging_Name_Stem(folder, name) +
                             QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                           QLatin1Char('0')));
}

// Writes all of `data` to `fd`: 0, or the failure's errno.
int writeAllTo(int fd, const QByteArray& data) {
    const char* bytes = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, bytes, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        bytes += n;
        left -= n;
    }
    return 0;
}

// Writes `data` to a new hidden file named for `name` in `folder` (hiddenName), created with the
// umask's permissions; answers its encoded name, empty (with `reason` set) when it fails.
QByteArray writeHiddenFile(const QString& folder, const QString& name, const QByteArray& data, int& reason) {
    QByteArray temporary;
    int fd = -1;
    reason = 0;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = hiddenName(folder, name);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        reason = errno;
        return QByteArray();
    }
    const int writeErrno = writeAllTo(fd, data);
    const bool closed = ::close(fd) == 0;
    if (writeErrno != 0 || !closed) {
        reason = writeErrno != 0 ? writeErrno : errno;
        ::unlink(temporary.constData());
        return QByteArray();
    }
    return temporary;
}

void logCannotWrite(const QString& path, int reason) {
    Show_NSLog_Message(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(reason))));
}

// Renames the hidden file `from` over `path`; removes it and logs why when that fails, the
// reason in `error` when given.
bool renameHiddenOver(const QByteArray& from, const QString& path, QString* error = nullptr) {
    if (::rename(from.constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    const int reason = errno;
    ::unlink(from.constData());
    logCannotWrite(path, reason);
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(reason));
    return false;
}

// An unnamed file is named through its entry in /proc, which needs no privilege; without /proc
// staged files are hidden files.
bool canNameUnnamedFiles() {
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

std::atomic<bool> unnamedFilesRefused{false};

// A new file in `folder` without a name, open for writing; -1 where the file system (or the
// system) has none, and every writer then makes a hidden file instead.
int openUnnamedFile(const QString& folder, mode_t mode) {
    if (!canNameUnnamedFiles() || unnamedFilesRefused.load(std::memory_order_relaxed)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

QByteArray procPathOf(int fd) {
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

// Names the unnamed file open as `fd` `to`, failing on a name taken: from the descriptor itself
// where the system lets the file's opener do so (it spares resolving a path through /proc on
// every file of a batch), else through /proc. An older system says "no such file" when it
// refuses; whether that is so, or the folder is gone, the path through /proc tells.
int linkUnnamedFile(int fd, const QByteArray& to) {
    static std::atomic<bool> refusedFromDescriptor{false};
    const bool tried = !refusedFromDescriptor.load(std::memory_order_relaxed);
    if (tried) {
        if (::linkat(fd, "", AT_FDCWD, to.constData(), AT_EMPTY_PATH) == 0)
            return 0;
        if (errno != ENOENT && errno != EPERM)
            return -1;
    }
    const int result = ::linkat(AT_FDCWD, procPathOf(fd).constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW);
    if (result == 0 && tried)
        refusedFromDescriptor.store(true, std::memory_order_relaxed);
    return result;
}

} // namespace

void setUnnamedFilesRefusedForTests(bool refused) {
    unnamedFilesRefused.store(refused);
}

bool Write_File_Atomically_Unsynced(const QString& path, const QByteArray& data, QString* error) {
    const QFileInfo target(path);
    if (target.fileName().isEmpty() || target.isDir()) {
        Show_NSLog_Message(QStringLiteral("Cannot write %1: not a file name").arg(path));
        if (error)
            *error = target.isDir() ? QString::fromLocal8Bit(std::strerror(EISDIR)) : QStringLiteral("Not a file name.");
        return false;
    }
    int reason = 0;
    StagedFile staged = StagedFile::stage(target.path(), target.fileName(), data, reason);
    if (!staged.isValid()) {
        logCannotWrite(path, reason);
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(reason));
        return false;
    }
    return Put_Staged_File(staged, path, error);
}

bool Move_Without_Replacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    // Placed; a name left behind is a second name of the same file, never a copy that differs.
    ::unlink(from.constData());
    return true;
}

StagedFile::~StagedFile() {
    release();
}

StagedFile::StagedFile(StagedFile&& other) noexcept : fd_(other.fd_), hidden_(std::move(other.hidden_)) {
    other.fd_ = -1;
    other.hidden_.clear();
}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        hidden_ = std::move(other.hidden_);
        other.fd_ = -1;
        other.hidden_.clear();
    }
    return *this;
}

void StagedFile::release() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!hidden_.isEmpty())
        ::unlink(hidden_.constData());
    hidden_.clear();
}

QString StagedFile::path() const {
    if (fd_ >= 0)
        return QFile::decodeName(procPathOf(fd_));
    return QFile::decodeName(hidden_);
}

StagedFile StagedFile::stage(const QString& folder, const QString& name, const QByteArray& data, int& reason) {
    StagedFile staged;
    reason = 0;
    // Unnamed, a file is never seen in the folder, nor left there by a kill; and it costs its
    // folder one entry, made when it is named, instead of a hidden entry made and then renamed:
    // the threads of a batch writing into one folder then seldom wait for one another on it.
    const int fd = openUnnamedFile(folder, 0666);
    if (fd >= 0 && writeAllTo(fd, data) == 0) {
        staged.fd_ = fd;
        return staged;
    }
    if (fd >= 0)
        ::close(fd);
    // A file system without unnamed files, or no descriptor left: a hidden file instead, which
    // also says why when nothing can be written.
    staged.hidden_ = writeHiddenFile(folder, name, data, reason);
    return staged;
}

StagedFile Stage_File_In(const QString& folder, const QByteArray& data) {
    int reason = 0;
    StagedFile staged = StagedFile::stage(folder, QStringLiteral("staged"), data, reason);
    if (!staged.isValid())
        Show_NSLog_Message(
            QStringLiteral("Cannot write in %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(reason))));
    return staged;
}

StagedFile Begin_Staged_File(const QString& folder, const QString& name, QString* error) {
    int reason = 0;
    StagedFile staged = StagedFile::stage(folder, name, QByteArray(), reason);
    if (!staged.isValid()) {
        Show_NSLog_Message(
            QStringLiteral("Cannot write in %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(reason))));
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(reason));
    }
    return staged;
}

bool Put_Staged_File(StagedFile& staged, const QString& path, QString* error) {
    if (staged.fd_ >= 0) {
        // A free name is given to the file in one step, so that not even a hidden name is seen.
        if (linkUnnamedFile(staged.fd_, QFile::encodeName(path)) == 0) {
            staged.release();
            return true;
        }
        // Replacing takes a rename: the file is given a hidden name beside `path` first.
        const QString folder = QFileInfo(path).path();
        int reason = 0;
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QByteArray hidden = hiddenName(folder, QStringLiteral("staged"));
            if (linkUnnamedFile(staged.fd_, hidden) == 0) {
                ::close(staged.fd_);
                staged.fd_ = -1;
                staged.hidden_ = hidden;
                break;
            }
            reason = errno;
            if (reason != EEXIST)
                break;
        }
        if (staged.fd_ >= 0) {
            staged.release();
            logCannotWrite(path, reason);
            if (error)
                *error = QString::fromLocal8Bit(std::strerror(reason));
            return false;
        }
    }
    if (staged.hidden_.isEmpty()) {
        logCannotWrite(path, ENOENT);
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(ENOENT));
        return false;
    }
    const QByteArray hidden = std::exchange(staged.hidden_, QByteArray());
    return renameHiddenOver(hidden, path, error);
}

StagedPlacement Put_Staged_File_If_Free(StagedFile& staged, const QString& path) {
    if (!staged.isValid()) {
        logCannotWrite(path, ENOENT);
        return StagedPlacement::Failed;
    }
    const QByteArray to = QFile::encodeName(path);
    // A link fails on an existing name: checked and placed in one step.
    const bool placed = staged.fd_ >= 0 ? linkUnnamedFile(staged.fd_, to) == 0 : Move_Without_Replacing(staged.hidden_, to);
    if (placed) {
        staged.hidden_.clear(); // moved: nothing left to remove
        staged.release();
        return StagedPlacement::Placed;
    }
    const int reason = errno;
    if (reason == EEXIST)
        return StagedPlacement::Taken;
    if (reason == ENOENT) {
        // An unnamed file outlives its folder; a hidden one went with it.
        if (staged.fd_ < 0)
            staged.release();
        return StagedPlacement::Gone;
    }
    staged.release();
    logCannotWrite(path, reason);
    return StagedPlacement::Failed;
}

QStringList Allowd_Image_fileTypes_List() {
    return {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("jfif"),
            QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("tif"),
            QStringLiteral("tiff")};
}

bool Sync_File_To_Disk(const QString& path, QString* error) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    bool synced = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
    const int reason = errno;
    if (fd >= 0)
        ::close(fd);
    if (!synced && error)
        *error = QString::fromLocal8Bit(std::strerror(reason));
    return synced;
}

bool Write_File_Atomically(const QString& path, const QByteArray& data, QString* error, NewFileAccess access) {
    AtomicFileWriter file(path, access);
    if (!file.open(error))
        return false;
    file.write(data);
    return file.commit(error);
}

namespace {

constexpr qsizetype kWriteBufferBytes = 1 << 20;

QString systemReason(int reason) {
    return QString::fromLocal8Bit(std::strerror(reason));
}

std::function<void(const QString&)>& lookBeforeLock() {
    static std::function<void(const QString&)> look;
    return look;
}

// A temporary name this writer gives: `.<target's name, cut short>.<8 hex digits>.tmp`, the
// target's name cut to nothing in a folder of very short names.
bool isTemporaryName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^\\..*\\.[0-9a-f]{8}\\.tmp$"));
    return pattern.match(name).hasMatch();
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString& path, NewFileAccess access) : path_(path), access_(access) {}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

bool AtomicFileWriter::fail(int reason, QString* error) {
    if (failure_.isEmpty())
        failure_ = systemReason(reason);
    discard();
    Show_NSLog_Message(QStringLiteral("Cannot write %1: %2").arg(path_, failure_));
    if (error)
        *error = failure_;
    return false;
}

bool AtomicFileWriter::open(QString* error) {
    discard();
    failure_.clear();
    QFileInfo info(path_);
    // Through a link the file it points at is replaced, and the link stays.
    if (info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        info = QFileInfo(canonical.isEmpty() ? info.symLinkTarget() : canonical);
    }
    if (info.fileName().isEmpty() || info.isDir())
        return fail(EISDIR, error);
    target_ = QFile::encodeName(info.absoluteFilePath());
    const QString folder = info.absolutePath();
    // A file replaced keeps its permissions; until then the new bytes are the owner's alone.
    struct stat existing {};
    keepMode_ = -1;
    if (::stat(target_.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        keepMode_ = int(existing.st_mode & 07777);
    const mode_t mode = access_ == NewFileAccess::OwnerOnly || keepMode_ >= 0 ? 0600 : 0666;
    if (!lookBeforeLock())
        fd_ = openUnnamedFile(folder, mode);
    if (fd_ >= 0) {
        // Held until the file is in place: a start clearing leftovers keeps a file a live writer
        // holds once it has a name.
        ::flock(fd_, LOCK_EX);
        return true;
    }
    // A file system without unnamed files: a hidden file, which the next start clears when a
    // crash leaves it.
    int reason = EEXIST;
    for (int attempt = 0; attempt < 16; ++attempt) {
        hidden_ = hiddenName(folder, info.fileName());
        const int fd = ::open(hidden_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            reason = errno;
            if (reason != EEXIST)
                break;
            continue;
        }
        if (lookBeforeLock())
            lookBeforeLock()(QFile::decodeName(hidden_));
        ::flock(fd, LOCK_EX);
        // A start clearing leftovers that came before the lock took the file for one and removed
        // it: the name then stands for no file, or for someone else's, and is not this writer's
        // to use or remove. It starts again under a fresh name.
        struct stat opened {}, named {};
        if (::fstat(fd, &opened) == 0 && ::lstat(hidden_.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino) {
            fd_ = fd;
            return true;
        }
        reason = ENOENT;
        ::close(fd);
    }
    hidden_.clear();
    return fail(reason, error);
}

bool AtomicFileWriter::write(QByteArrayView bytes) {
    if (fd_ < 0 || !failure_.isEmpty())
        return false;
    if (buffer_.size() + bytes.size() > kWriteBufferBytes && !writeBuffer())
        return false;
    if (bytes.size() > kWriteBufferBytes) {
        if (const int reason = writeAllTo(fd_, QByteArray::fromRawData(bytes.data(), bytes.size()))) {
            failure_ = systemReason(reason);
            return false;
        }
        return true;
    }
    buffer_.append(bytes);
    return true;
}

bool AtomicFileWriter::writeBuffer() {
    const int reason = writeAllTo(fd_, buffer_);
    buffer_.clear();
    if (reason != 0)
        failure_ = systemReason(reason);
    return reason == 0;
}

bool AtomicFileWriter::commit(QString* error) {
    if (fd_ < 0)
        return fail(EBADF, error);
    if (!failure_.isEmpty() || !writeBuffer())
        return fail(EIO, error);
    // Some file systems say a write failed only when the file is forced to disk.
    if (::fsync(fd_) != 0 && errno != EINVAL)
        return fail(errno, error);
    if (access_ == NewFileAccess::Default && keepMode_ >= 0 && ::fchmod(fd_, mode_t(keepMode_)) != 0)
        return fail(errno, error);
    if (hidden_.isEmpty()) {
        // Replacing takes a rename: the unnamed file gets a hidden name beside the target first.
        const QString folder = QFileInfo(QFile::decodeName(target_)).path();
        const QString name = QFileInfo(QFile::decodeName(target_)).fileName();
        for (int attempt = 0; attempt < 16 && hidden_.isEmpty(); ++attempt) {
            const QByteArray candidate = hiddenName(folder, name);
            if (linkUnnamedFile(fd_, candidate) == 0)
                hidden_ = candidate;
            else if (errno != EEXIST)
                return fail(errno, error);
        }
        if (hidden_.isEmpty())
            return fail(EEXIST, error);
    }
    if (::rename(hidden_.constData(), target_.constData()) != 0)
        return fail(errno, error);
    hidden_.clear();
    // Forced to disk already; the rename took the file, and closing gives back the lock.
    ::close(fd_);
    fd_ = -1;
    return true;
}

void AtomicFileWriter::discard() {
    if (!hidden_.isEmpty())
        ::unlink(hidden_.constData());
    hidden_.clear();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    buffer_.clear();
}

void Set_Atomic_Write_Look_Before_Lock(std::function<void(const QString& hidden)> look) {
    lookBeforeLock() = std::move(look);
}

bool Is_Atomic_Write_Leftover_Name(const QString& fileName) {
    return isTemporaryName(fileName);
}

void Remove_Atomic_Write_Leftovers(const QString& folder) {
    const std::optional<QStringList> entries = Read_Folder_Entries(folder);
    if (!entries)
        return;
    const QDir dir(folder);
    for (const QString& name : *entries) {
        if (!isTemporaryName(name))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat opened {}, named {};
        // Only a plain file that no living writer holds, still under the name looked at.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            if (::unlink(path.constData()) == 0)
                Show_NSLog_Message(QStringLiteral("Removed %1, left by a write that did not end.").arg(dir.filePath(name)));
        }
        ::close(fd);
    }
}
