#include "datasources/FolderSwap.h"

#include "model/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kReplaced = QStringLiteral("replaced");

QString cleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

QString besidePrefix(const QString& folder, const QString& purpose) {
    return QStringLiteral(".%1.%2-").arg(QFileInfo(cleanFolder(folder)).fileName(), purpose);
}

// Whether the process named in a folder name after `prefix` still runs (this one excepted: it
// clears up before each run).
bool ownerRuns(const QString& name, const QString& prefix) {
    bool number = false;
    const qint64 pid = name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&number);
    if (!number || pid <= 0 || pid == ::getpid())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool existsOrLink(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

} // namespace

QString Beside_Folder(const QString& folder, const QString& purpose) {
    const QString clean = cleanFolder(folder);
    return QDir(QFileInfo(clean).absolutePath())
        .filePath(besidePrefix(clean, purpose) + QString::number(::getpid()) + QLatin1Char('-') +
                  QUuid::createUuid().toString(QUuid::Id128));
}

bool Swap_Folder_In(const QString& made, const QString& folder) {
    const QString target = cleanFolder(folder);
    const QString old = Beside_Folder(target, kReplaced);
    const bool hadFolder = existsOrLink(target);
    if (hadFolder && !QDir().rename(target, old))
        return false;
    if (!QDir().rename(made, target)) {
        if (hadFolder)
            QDir().rename(old, target);
        return false;
    }
    Sync_Folder_Entries(QFileInfo(target).absolutePath());
    if (hadFolder)
        Delete_Folder(old);
    return true;
}

void Remove_Stale_Beside_Folders(const QString& folder, const QString& purpose) {
    if (folder.isEmpty())
        return;
    const QString target = cleanFolder(folder);
    const QDir parent(QFileInfo(target).absolutePath());
    const QString staging = besidePrefix(target, purpose);
    const QString replaced = besidePrefix(target, kReplaced);
    for (const QString& name : parent.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (name.startsWith(staging) && !ownerRuns(name, staging)) {
            Delete_Folder(parent.filePath(name));
        } else if (name.startsWith(replaced) && !ownerRuns(name, replaced)) {
            // Killed between moving the old folder aside and moving the new one in: the one moved
            // aside is all there is, so it comes back.
            if (existsOrLink(target) || !QDir().rename(parent.filePath(name), target))
                Delete_Folder(parent.filePath(name));
        }
    }
}

void Sync_Folder_Entries(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
