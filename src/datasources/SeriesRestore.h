#pragma once
// A restore of a backup into the series folder, in steps a progress job can run: the backup is
// listed once, each entry is copied into a staging folder beside the series folder, and only the
// last step touches the series folder: it swaps the staging folder in (replacing) or moves each
// copy in under a free name (adding). Stopped or failed before that step, the series folder stays
// as it was and the staging folder goes. Widget-free; the steps after Begin may run on a worker.
#include <QSet>
#include <QString>
#include <QStringList>

class Series_Restore {
  public:
    enum class Mode { Replace, Append };

    Series_Restore(const QString& backup, const QString& seriesFolder, Mode mode);
    ~Series_Restore();
    Series_Restore(const Series_Restore&) = delete;
    Series_Restore& operator=(const Series_Restore&) = delete;

    // Removes what killed restores left beside the series folder, lists the backup and makes the
    // staging folder. False when the staging folder could not be made.
    bool Begin();
    // The backup's entries, by name.
    int Count() const { return int(entries_.size()); }
    // Copies entry `index` into the staging folder; an entry that is no regular file is skipped.
    void Copy_Entry(int index);
    // Puts the staged copies in place after one sync. Replacing does nothing when a copy failed.
    // False when the series folder could not be replaced; it was then left as it was.
    bool Commit();
    // Drops the staged copies; the series folder is untouched.
    void Abandon();

    int failed() const { return failed_; }
    int skipped() const { return skipped_; }
    // The messages of the series refused as over the bound, each naming its file.
    const QStringList& refusals() const { return refusals_; }

  private:
    bool swapIn();
    bool moveIn();

    QString backup_;
    QString seriesFolder_;
    Mode mode_;
    QString staging_;
    QStringList entries_;
    QStringList staged_;
    int failed_ = 0;
    int skipped_ = 0;
    QStringList refusals_;
};

// The name `name` takes in a folder whose entries, case-folded, are `taken`: itself when free,
// else the first free "name (n).EXT" (n from 1, the extension upper-cased), which joins `taken`.
QString Free_Name_Among(QSet<QString>& taken, const QString& name);

// Clears what a restore killed half-way left beside the series folder: staging folders are
// removed; a series folder moved aside is put back when the series folder is missing, else
// removed. Folders of a restore still running in another process are left alone.
void Remove_Stale_Restore_Folders(const QString& seriesFolder);
