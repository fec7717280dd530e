#include "model/FileHelpers.h"

#include "model/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool Write_File_Atomically(const QString& path, const QByteArray& data, QString* error) {
    QSaveFile file(path);
    auto fail = [&] {
        const QString reason = file.errorString();
        Show_NSLog_Message(QStringLiteral("Cannot write %1: %2").arg(path, reason));
        if (error)
            *error = reason;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    if (file.write(data) != data.size()) {
        const bool failed = fail();
        file.cancelWriting();
        return failed;
    }
    if (!file.commit())
        return fail();
    return true;
}

namespace {

// Writes `data` to a new hidden file `.<stem>.<random>.tmp` in `folder`, created with the
// umask's permissions; answers its encoded name, empty (with `reason` set) when it fails.
QByteArray writeHiddenFile(const QString& folder, const QString& stem, const QByteArray& data, int& reason) {
    QByteArray temporary;
    int fd = -1;
    reason = 0;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(folder + QStringLiteral("/.") + stem +
                                      QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                    QLatin1Char('0')));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        reason = errno;
        return QByteArray();
    }
    const char* bytes = data.constData();
    qsizetype left = data.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, bytes, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        bytes += n > 0 ? n : 0;
        left -= n > 0 ? n : 0;
    }
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed) {
        reason = !ok ? writeErrno : errno;
        ::unlink(temporary.constData());
        return QByteArray();
    }
    return temporary;
}

} // namespace

bool Write_File_Atomically_Unsynced(const QString& path, const QByteArray& data) {
    const QFileInfo target(path);
    if (target.fileName().isEmpty() || target.isDir()) {
        Show_NSLog_Message(QStringLiteral("Cannot write %1: not a file name").arg(path));
        return false;
    }
    int reason = 0;
    const QByteArray temporary = writeHiddenFile(target.path(), target.fileName(), data, reason);
    if (temporary.isEmpty()) {
        Show_NSLog_Message(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(reason))));
        return false;
    }
    return Put_Staged_File(QFile::decodeName(temporary), path);
}

QString Stage_File_In(const QString& folder, const QByteArray& data) {
    int reason = 0;
    const QByteArray temporary = writeHiddenFile(folder, QStringLiteral("staged"), data, reason);
    if (temporary.isEmpty())
        Show_NSLog_Message(
            QStringLiteral("Cannot write in %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(reason))));
    return QFile::decodeName(temporary);
}

bool Put_Staged_File(const QString& staged, const QString& path) {
    const QByteArray from = QFile::encodeName(staged);
    if (::rename(from.constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    const int reason = errno;
    ::unlink(from.constData());
    Show_NSLog_Message(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(reason))));
    return false;
}

StagedPlacement Put_Staged_File_If_Free(const QString& staged, const QString& path) {
    const QByteArray from = QFile::encodeName(staged);
    const QByteArray to = QFile::encodeName(path);
    int result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the exclusive rename: a hard link fails on an existing name too.
        result = ::link(from.constData(), to.constData());
        if (result == 0)
            ::unlink(from.constData());
    }
    if (result == 0)
        return StagedPlacement::Placed;
    const int reason = errno;
    if (reason == EEXIST)
        return StagedPlacement::Taken;
    if (reason == ENOENT)
        return StagedPlacement::Gone;
    ::unlink(from.constData());
    Show_NSLog_Message(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(reason))));
    return StagedPlacement::Failed;
}

QStringList Allowd_Image_fileTypes_List() {
    return {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("jfif"),
            QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("tif"),
            QStringLiteral("tiff")};
}
