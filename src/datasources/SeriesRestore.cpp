#include "datasources/SeriesRestore.h"

#include "datasources/FolderSwap.h"
#include "datasources/SeriesBound.h"
#include "datasources/SeriesFileCopy.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace {

const QString kRestoring = QStringLiteral("restoring");
QString cleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

} // namespace

QString Free_Name_Among(TakenNames& taken, const QString& name) {
    if (!taken.folded.contains(name.toCaseFolded())) {
        taken.add(name);
        return name;
    }
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    // A leading dot is part of the name, and a trailing one has no extension after it.
    const bool hasExtension = dot > 0 && dot < name.size() - 1;
    const QString base = hasExtension ? name.left(dot) : name;
    const QString extension = hasExtension ? QLatin1Char('.') + name.mid(dot + 1).toUpper() : QString();
    // A slash never stands in a file name, so it keeps the stem and the extension apart.
    const QString stem = (base + QLatin1Char('/') + extension).toCaseFolded();
    int& next = taken.nextNumber[stem];
    for (int n = std::max(next, 1);; ++n) {
        const QString candidate = base + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + extension;
        const QString folded = candidate.toCaseFolded();
        if (!taken.folded.contains(folded)) {
            taken.folded.insert(folded);
            next = n + 1;
            return candidate;
        }
    }
}

QString Kept_Series_Message(const QStringList& kept, const QString& seriesFolder) {
    QStringList places;
    for (const QString& path : kept)
        places << QDir::toNativeSeparators(path);
    return QStringLiteral("A restore of the series was cut short earlier. The series folder \"%1\" holds other series "
                          "now, so the series it held before were kept in:\n%2")
        .arg(QDir::toNativeSeparators(seriesFolder), places.join(QLatin1Char('\n')));
}

namespace {

void tellKept(const QStringList& kept, const QString& seriesFolder) {
    if (!kept.isEmpty())
        Show_MessageBox(Kept_Series_Message(kept, seriesFolder));
}

} // namespace

void Remove_Stale_Restore_Folders(const QString& seriesFolder) {
    tellKept(Remove_Stale_Beside_Folders(seriesFolder, kRestoring), Folder_Behind_Links(seriesFolder));
}

Series_Restore::Series_Restore(const QString& backup, const QString& seriesFolder, Mode mode)
    : backup_(backup), seriesFolder_(Folder_Behind_Links(cleanFolder(seriesFolder))), mode_(mode) {}

Series_Restore::~Series_Restore() { Abandon(); }

bool Series_Restore::Begin() {
    // Held until the restore ends, so no other run settles this one's folders as left over.
    lock_ = std::make_unique<Beside_Folder_Lock>(seriesFolder_);
    if (!lock_->held()) {
        busy_ = lock_->busy();
        lock_.reset();
        return false;
    }
    tellKept(Settle_Beside_Folders(*lock_, kRestoring), seriesFolder_);
    // A backup that cannot be read must not pass for an empty one: replacing would empty the
    // series folder.
    const std::optional<QStringList> listed = Read_Folder_Entries(backup_);
    if (!listed) {
        lock_.reset();
        return false;
    }
    entries_ = *listed;
    staging_ = Beside_Folder(seriesFolder_, kRestoring);
    if (!QDir().mkpath(staging_)) {
        staging_.clear();
        lock_.reset();
        return false;
    }
    return true;
}

void Series_Restore::Copy_Entry(int index) {
    if (staging_.isEmpty() || index < 0 || index >= entries_.size())
        return;
    const QString& name = entries_.at(index);
    const QString source = QDir(backup_).filePath(name);
    const QString copy = QDir(staging_).filePath(name);
    // A series over the bound is refused as a failed copy, so a replacing restore changes nothing.
    // The bound is held against the copy, which no one else writes: a backup file that grows
    // while it is restored is cut off at the bound rather than copied whole.
    const auto refuse = [&] {
        const QString refused = Series_Too_Large_Message(source);
        Show_NSLog_Message(refused);
        refusals_.append(refused);
        ++failed_;
    };
    switch (Copy_Regular_File(source, copy, kMaxSeriesFileBytes)) {
    case SeriesCopy::Copied:
        if (!Series_File_Bound_Failure(copy).isEmpty()) {
            QFile::remove(copy);
            refuse();
            break;
        }
        staged_.append(name);
        break;
    case SeriesCopy::TooLarge:
        refuse();
        break;
    case SeriesCopy::Skipped:
        Show_NSLog_Message(QStringLiteral("Not restored, as it is no regular file: %1").arg(name));
        ++skipped_;
        break;
    case SeriesCopy::Failed:
        Show_NSLog_Message(QStringLiteral("Could not restore %1").arg(name));
        ++failed_;
        break;
    }
}

bool Series_Restore::Commit(const std::function<bool()>& stopRequested) {
    if (staging_.isEmpty())
        return false;
    if (mode_ == Mode::Replace && failed_ > 0) {
        Abandon();
        return true;
    }
    // The copies reach the disk before any name in the series folder points at them; a disk that
    // cannot keep them leaves the series folder as it was.
    if (!Sync_Files_Below(staging_, &flushFailure_)) {
        Show_NSLog_Message(QStringLiteral("Could not write the restored series to disk: %1").arg(flushFailure_));
        Abandon();
        return false;
    }
    const bool done = mode_ == Mode::Replace ? swapIn() : moveIn(stopRequested);
    Abandon();
    return done;
}

bool Series_Restore::swapIn() {
    const FolderSwapResult swap = Swap_Folder_In(staging_, seriesFolder_);
    switch (swap.outcome) {
    case FolderSwapResult::Outcome::Unchanged:
        return false;
    case FolderSwapResult::Outcome::Stranded:
        // Kept for the user, who is told where: the staging folder holds the restored series.
        oldLeft_ = swap.oldFolder;
        strandedNew_ = swap.newFolder;
        staging_.clear();
        return false;
    case FolderSwapResult::Outcome::Swapped:
        oldLeft_ = swap.oldFolder;
        staging_.clear();
        return true;
    }
    return false;
}

bool Series_Restore::moveIn(const std::function<bool()>& stopRequested) {
    Create_Folder(seriesFolder_);
    TakenNames taken;
    for (const QString& name : Read_Folder_Entries(seriesFolder_).value_or(QStringList()))
        taken.add(name);
    for (const QString& name : staged_) {
        if (stopRequested && stopRequested()) {
            stopped_ = true;
            break;
        }
        const QString from = QDir(staging_).filePath(name);
        // Never over an existing series: a name someone made meanwhile is passed over too.
        bool moved = false;
        for (int attempt = 0; attempt < 1000 && !moved; ++attempt) {
            moved = Move_Without_Replacing(QFile::encodeName(from),
                                           QFile::encodeName(QDir(seriesFolder_).filePath(Free_Name_Among(taken, name))));
            if (!moved && errno != EEXIST)
                break;
        }
        if (moved) {
            ++added_;
        } else {
            Show_NSLog_Message(QStringLiteral("Could not restore %1").arg(name));
            ++failed_;
        }
    }
    Sync_Folder_Entries(seriesFolder_);
    return true;
}

void Series_Restore::Abandon() {
    if (!staging_.isEmpty()) {
        Delete_Folder(staging_);
        staging_.clear();
    }
    lock_.reset();
}
