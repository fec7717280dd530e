#include "datasources/FolderSwap.h"

#include "model/FileHelpers.h"
#include "model/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

const QString kReplaced = QStringLiteral("replaced");

QString cleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

QString besidePrefix(const QString& folder, const QString& purpose) {
    return QStringLiteral(".%1.%2-").arg(QFileInfo(cleanFolder(folder)).fileName(), purpose);
}

// The process id part of a folder name after `prefix`, as written (old names have none).
QString ownerOf(const QString& name, const QString& prefix) {
    return name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0);
}

// Whether the process named in a folder name after `prefix` still runs (this one excepted: it
// clears up before each run).
bool ownerRuns(const QString& name, const QString& prefix) {
    bool number = false;
    const qint64 pid = ownerOf(name, prefix).toLongLong(&number);
    if (!number || pid <= 0 || pid == ::getpid())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool existsOrLink(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

bool isEmptyFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() &&
           QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

// Both names swapped in one step, so no moment passes without a folder at either; false where
// the file system cannot.
bool exchange(const QString& one, const QString& other) {
    return ::renameat2(AT_FDCWD, QFile::encodeName(one).constData(), AT_FDCWD, QFile::encodeName(other).constData(),
                       RENAME_EXCHANGE) == 0;
}

// Decides what becomes of a folder a killed swap had moved aside, `aside`, now that the run is
// gone. It goes only where the folder at `target` is what replaced it; while that is missing,
// empty (made again since, as by a start-up) or cannot be told apart from something else made
// there meanwhile, the folder moved aside is put back or kept.
void settleMovedAside(const QString& aside, const QString& target, bool swapUnfinished) {
    if (!existsOrLink(target)) {
        if (!QDir().rename(aside, target))
            Show_NSLog_Message(QStringLiteral("Kept %1: it could not be put back at %2").arg(aside, target));
        return;
    }
    if (isEmptyFolder(aside)) {
        QDir().rmdir(aside);
        return;
    }
    if (isEmptyFolder(target)) {
        if (!QDir().rmdir(target) || !QDir().rename(aside, target))
            Show_NSLog_Message(QStringLiteral("Kept %1: it could not be put back at %2").arg(aside, target));
        return;
    }
    if (swapUnfinished) {
        // The run never moved its new folder in, so what stands at the target now came from
        // elsewhere: both are kept.
        Show_NSLog_Message(QStringLiteral("Kept %1 beside %2: a restore or backup was cut short there").arg(aside, target));
        return;
    }
    Delete_Folder(aside);
}

} // namespace

QString Beside_Folder(const QString& folder, const QString& purpose) {
    const QString clean = cleanFolder(folder);
    return QDir(QFileInfo(clean).absolutePath())
        .filePath(besidePrefix(clean, purpose) + QString::number(::getpid()) + QLatin1Char('-') +
                  QUuid::createUuid().toString(QUuid::Id128));
}

bool Swap_Folder_In(const QString& made, const QString& folder) {
    const QString target = cleanFolder(folder);
    const QString parent = QFileInfo(target).absolutePath();
    if (!existsOrLink(target)) {
        if (!QDir().rename(made, target))
            return false;
        Sync_Folder_Entries(parent);
        return true;
    }
    if (exchange(made, target)) {
        // `made` now names the old folder; killed before it goes, the next run clears it as
        // the leftover it is.
        Sync_Folder_Entries(parent);
        Delete_Folder(made);
        return true;
    }
    // Two steps where the file system has no exchange: killed between them, the next run puts
    // the old folder back.
    const QString old = Beside_Folder(target, kReplaced);
    if (!QDir().rename(target, old))
        return false;
    if (!QDir().rename(made, target)) {
        QDir().rename(old, target);
        return false;
    }
    Sync_Folder_Entries(parent);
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
    const QStringList names =
        parent.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    // The runs whose new folder was never moved in: it is still there under its staging name.
    QSet<QString> unfinished;
    for (const QString& name : names)
        if (name.startsWith(staging) && !ownerRuns(name, staging))
            unfinished.insert(ownerOf(name, staging));
    // What was moved aside is settled first, while the staging copies are still there to tell
    // whether its swap finished.
    for (const QString& name : names)
        if (name.startsWith(replaced) && !ownerRuns(name, replaced))
            settleMovedAside(parent.filePath(name), target, unfinished.contains(ownerOf(name, replaced)));
    // A staging folder only ever holds copies, or, after an exchange, the old folder that was to go.
    for (const QString& name : names)
        if (name.startsWith(staging) && !ownerRuns(name, staging))
            Delete_Folder(parent.filePath(name));
    Sync_Folder_Entries(parent.path());
}

void Sync_Folder_Entries(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
