#pragma once
// A restore of a backup into the series folder, in steps a progress job can run: the backup is
// listed once, each entry is copied into a staging folder beside the series folder, and only the
// last step touches the series folder: it swaps the staging folder in (replacing) or moves each
// copy in under a free name (adding). Stopped or failed before that step, the series folder stays
// as it was and the staging folder goes. Widget-free; the steps after Begin may run on a worker.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Beside_Folder_Lock;

class Series_Restore {
  public:
    enum class Mode { Replace, Append };

    // A series folder that is a link is restored where the link leads; the link stays.
    Series_Restore(const QString& backup, const QString& seriesFolder, Mode mode);
    ~Series_Restore();
    Series_Restore(const Series_Restore&) = delete;
    Series_Restore& operator=(const Series_Restore&) = delete;

    // Takes the series folder's lock for the whole restore, settles what restores cut short left
    // beside it (telling of what it keeps), lists the backup and makes the staging folder. False
    // when another run holds the lock (busy()), the backup could not be read or the staging
    // folder made.
    bool Begin();
    bool busy() const { return busy_; }
    // The backup's entries, by name.
    int Count() const { return int(entries_.size()); }
    // Copies entry `index` into the staging folder; an entry that is no regular file is skipped.
    void Copy_Entry(int index);
    // Puts the staged copies in place after one sync. Replacing does nothing when a copy failed.
    // False when the copies could not be forced to disk (flushFailure() says why) or the series
    // folder could not be replaced; it was then left as it was, unless
    // something took its place meanwhile: then both folders are kept (strandedOld, strandedNew)
    // and the series folder holds what took its place. Adding
    // asks `stopRequested` before each copy it moves in, and ends there when it answers true:
    // what was moved in stays, the rest goes with the staging folder.
    bool Commit(const std::function<bool()>& stopRequested = {});
    // Drops the staged copies and the lock; the series folder is untouched.
    void Abandon();

    int failed() const { return failed_; }
    // Adding: how many copies were moved in, and whether a stop ended the moving early.
    int added() const { return added_; }
    int staged() const { return int(staged_.size()); }
    bool stopped() const { return stopped_; }
    int skipped() const { return skipped_; }
    // Where the old series are after a replacing swap that could not remove them, or one that
    // could neither move the new series in nor the old ones back (the new ones then in
    // strandedNew); empty otherwise.
    const QString& oldLeft() const { return oldLeft_; }
    const QString& strandedNew() const { return strandedNew_; }
    const QString& seriesFolder() const { return seriesFolder_; }
    // The system's reason when the staged copies could not be forced to disk; empty otherwise.
    const QString& flushFailure() const { return flushFailure_; }
    // The messages of the series refused as over the bound, each naming its file.
    const QStringList& refusals() const { return refusals_; }

  private:
    bool swapIn();
    bool moveIn(const std::function<bool()>& stopRequested);

    QString backup_;
    QString seriesFolder_;
    Mode mode_;
    QString staging_;
    QStringList entries_;
    QStringList staged_;
    int failed_ = 0;
    int skipped_ = 0;
    int added_ = 0;
    bool stopped_ = false;
    bool busy_ = false;
    QString oldLeft_;
    QString strandedNew_;
    QString flushFailure_;
    std::unique_ptr<Beside_Folder_Lock> lock_;
    QStringList refusals_;
};

// The names taken in a folder, case-folded, and for each name already searched a free name for,
// the number the next search starts at: every lower number was taken then and, as names only
// join, still is. So many names that differ only in case cost one step each, not one step per
// earlier name.
struct TakenNames {
    QSet<QString> folded;
    QHash<QString, int> nextNumber;
    void add(const QString& name) { folded.insert(name.toCaseFolded()); }
};

// The name `name` takes in a folder whose entries are `taken`: itself when free, else the first
// free "name (n).EXT" (n from 1, the extension upper-cased), which joins `taken`. Names are
// compared without regard to case.
QString Free_Name_Among(TakenNames& taken, const QString& name);

// Settles what restores cut short left beside the series folder (Remove_Stale_Beside_Folders),
// unless one still runs, and tells once where old series were kept.
void Remove_Stale_Restore_Folders(const QString& seriesFolder);
// The message telling where the series a restore cut short had moved aside were kept.
QString Kept_Series_Message(const QStringList& kept, const QString& seriesFolder);
