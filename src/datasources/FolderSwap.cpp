#include "datasources/FolderSwap.h"

#include "model/FileHelpers.h"
#include "model/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kReplaced = QStringLiteral("replaced");

FolderSwapSteps& steps() {
    static FolderSwapSteps chosen;
    return chosen;
}

void after(const char* step) {
    if (steps().after)
        steps().after(QLatin1String(step));
}

QString cleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }
QString parentOf(const QString& folder) { return QFileInfo(folder).absolutePath(); }

// ".<folder's name>." beside the folder: what every name a run makes there starts with.
QString besideStem(const QString& folder) { return QStringLiteral(".%1.").arg(QFileInfo(folder).fileName()); }
QString besidePrefix(const QString& folder, const QString& purpose) {
    return besideStem(folder) + purpose + QLatin1Char('-');
}

bool existsOrLink(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

bool isEmptyFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() &&
           QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

bool renamed(const QString& from, const QString& to) {
    // A plain rename: it also takes the place of an empty folder, as a start made meanwhile.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Both names swapped in one step, so no moment passes without a folder at either; false where
// the file system cannot.
bool exchange(const QString& one, const QString& other) {
    return steps().exchange && ::renameat2(AT_FDCWD, QFile::encodeName(one).constData(), AT_FDCWD,
                                           QFile::encodeName(other).constData(), RENAME_EXCHANGE) == 0;
}

// Removes a folder a finished swap replaced; answers where it stays when it could not go.
QString removeReplaced(const QString& path) {
    Delete_Folder(path);
    return existsOrLink(path) ? path : QString();
}

// The folders beside `folder` kept for the user and already told of, by name: a file beside it,
// one name a line. Without the record, the user would be told again at every start.
QString keptRecord(const QString& folder) {
    return QDir(parentOf(folder)).filePath(besideStem(folder) + QStringLiteral("kept"));
}

QSet<QString> readKept(const QString& folder) {
    QFile in(keptRecord(folder));
    QSet<QString> names;
    if (in.open(QIODevice::ReadOnly))
        for (const QByteArray& line : in.readAll().split('\n'))
            if (!line.isEmpty())
                names.insert(QString::fromUtf8(line));
    return names;
}

void writeKept(const QString& folder, const QSet<QString>& names) {
    if (names.isEmpty()) {
        QFile::remove(keptRecord(folder));
        return;
    }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    if (!Write_File_Atomically(keptRecord(folder), sorted.join(QLatin1Char('\n')).toUtf8() + '\n'))
        Show_NSLog_Message(QStringLiteral("Could not record the folders kept beside %1").arg(folder));
}

} // namespace

QString Beside_Folder(const QString& folder, const QString& purpose) {
    const QString clean = cleanFolder(folder);
    return QDir(parentOf(clean))
        .filePath(besidePrefix(clean, purpose) + QString::number(::getpid()) + QLatin1Char('-') +
                  QUuid::createUuid().toString(QUuid::Id128));
}

QString Folder_Behind_Links(const QString& folder) {
    QString path = cleanFolder(folder);
    // A loop of links ends somewhere; a rename there fails rather than running on.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        path = QDir::cleanPath(info.symLinkTarget());
    }
    return path;
}

QString Beside_Folder_Lock_File(const QString& folder) {
    const QString clean = cleanFolder(folder);
    return QDir(parentOf(clean)).filePath(besideStem(clean) + QStringLiteral("lock"));
}

Beside_Folder_Lock::Beside_Folder_Lock(const QString& folder)
    : folder_(cleanFolder(folder)), path_(QFile::encodeName(Beside_Folder_Lock_File(folder))) {
    // The file goes when its holder is done, so a run may lock a file another just removed or
    // replaced: it looks again until the file it holds is the one the name stands for.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int fd = ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            busy_ = errno == EWOULDBLOCK;
            ::close(fd);
            return;
        }
        struct stat opened {}, named {};
        if (::fstat(fd, &opened) == 0 && ::lstat(path_.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino) {
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

Beside_Folder_Lock::~Beside_Folder_Lock() {
    if (fd_ < 0)
        return;
    // Removed while still held, so no one ever holds a file that is no longer there.
    ::unlink(path_.constData());
    ::close(fd_);
}

FolderSwapResult Swap_Folder_In(const QString& made, const QString& folder) {
    const QString target = cleanFolder(folder);
    const QString parent = parentOf(target);
    FolderSwapResult result;
    if (!existsOrLink(target)) {
        if (!renamed(made, target))
            return result;
        Sync_Folder_Entries(parent);
        result.outcome = FolderSwapResult::Outcome::Swapped;
        return result;
    }
    if (exchange(made, target)) {
        // `made` now names the old folder; a run that finds it there clears it as the copy it
        // would hold before a swap.
        Sync_Folder_Entries(parent);
        result.outcome = FolderSwapResult::Outcome::Swapped;
        result.oldFolder = removeReplaced(made);
        return result;
    }
    // Two steps where the file system has no exchange: cut short between them, a later run puts
    // the old folder back.
    const QString old = Beside_Folder(target, kReplaced);
    if (!renamed(target, old))
        return result;
    after("moved aside");
    if (!renamed(made, target)) {
        if (renamed(old, target)) {
            Sync_Folder_Entries(parent);
            return result;
        }
        // Something took the folder's place meanwhile. Both are kept, and the caller says where;
        // they are recorded as told, so no later run removes the new one or tells of them again.
        Show_NSLog_Message(QStringLiteral("Could not put %1 at %2 nor move %3 back").arg(made, target, old));
        QSet<QString> kept = readKept(target);
        kept << QFileInfo(old).fileName() << QFileInfo(made).fileName();
        writeKept(target, kept);
        Sync_Folder_Entries(parent);
        result.outcome = FolderSwapResult::Outcome::Stranded;
        result.oldFolder = old;
        result.newFolder = made;
        return result;
    }
    Sync_Folder_Entries(parent);
    after("moved in");
    result.outcome = FolderSwapResult::Outcome::Swapped;
    // The end is recorded before anything goes: under the staging name the old folder is what a
    // finished swap leaves, which a later run may remove; under its own it stays in doubt.
    if (!renamed(old, made)) {
        result.oldFolder = removeReplaced(old);
        return result;
    }
    Sync_Folder_Entries(parent);
    result.oldFolder = removeReplaced(made);
    return result;
}

QStringList Remove_Stale_Beside_Folders(const QString& folder, const QString& purpose) {
    if (folder.isEmpty())
        return {};
    const QString target = Folder_Behind_Links(folder);
    // Only a place with something to settle is locked: the lock's file is not made in every
    // folder a restore looks at.
    const QString staging = besidePrefix(target, purpose);
    const QString replaced = besidePrefix(target, kReplaced);
    const QStringList names =
        QDir(parentOf(target)).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    const bool leftovers = std::any_of(names.begin(), names.end(), [&](const QString& name) {
        return name.startsWith(staging) || name.startsWith(replaced);
    });
    if (!leftovers && !QFileInfo::exists(keptRecord(target)))
        return {};
    const Beside_Folder_Lock lock(target);
    if (!lock.held())
        return {};
    return Settle_Beside_Folders(lock, purpose);
}

QStringList Settle_Beside_Folders(const Beside_Folder_Lock& lock, const QString& purpose) {
    if (!lock.held())
        return {};
    const QString target = lock.folder();
    const QDir parent(parentOf(target));
    const QString staging = besidePrefix(target, purpose);
    const QString replaced = besidePrefix(target, kReplaced);
    const QStringList names =
        parent.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    const QSet<QString> told = readKept(target);
    QSet<QString> kept;
    QStringList newlyKept;
    // A folder moved aside whose swap never recorded its end may hold the only copy of the old
    // folder: it comes back where nothing stands in its place, and is otherwise kept. Of several,
    // the one last moved aside comes back, as the newest the user has not been told of.
    QStringList asides;
    for (const QString& name : names)
        if (name.startsWith(replaced))
            asides << name;
    std::stable_sort(asides.begin(), asides.end(), [&](const QString& one, const QString& other) {
        if (told.contains(one) != told.contains(other))
            return !told.contains(one);
        const auto moved = [&](const QString& name) { return QFileInfo(parent.filePath(name)).metadataChangeTime(); };
        return moved(one) > moved(other);
    });
    for (const QString& name : asides) {
        const QString aside = parent.filePath(name);
        if (isEmptyFolder(aside)) {
            parent.rmdir(name);
            continue;
        }
        if (isEmptyFolder(target))
            QDir().rmdir(target);
        if (!existsOrLink(target) && renamed(aside, target))
            continue;
        kept.insert(name);
        if (!told.contains(name))
            newlyKept << aside;
    }
    // A staging folder holds copies, or the old folder a finished swap replaced, unless a
    // stranded swap kept it for the user.
    for (const QString& name : names) {
        if (!name.startsWith(staging))
            continue;
        if (told.contains(name))
            kept.insert(name);
        else
            Delete_Folder(parent.filePath(name));
    }
    if (kept != told)
        writeKept(target, kept);
    Sync_Folder_Entries(parent.path());
    for (const QString& aside : newlyKept)
        Show_NSLog_Message(QStringLiteral("Kept %1 beside %2: a swap there was cut short").arg(aside, target));
    return newlyKept;
}

void Sync_Folder_Entries(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void Set_Folder_Swap_Steps(FolderSwapSteps chosen) { steps() = std::move(chosen); }
