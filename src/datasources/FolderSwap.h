#pragma once
// A folder replaced as a whole: its new contents are made in a folder beside it, which takes its
// place only once complete, so a run that fails, is stopped or is killed leaves the old folder.
// What a run cut short left beside the folder is settled by a later run, which deletes only what
// it can prove holds nothing the user still needs. Widget-free; any thread.
#include <QString>
#include <QStringList>

#include <functional>

// A new folder name beside `folder`, ".<folder's name>.<purpose>-<process id>-<random>": hidden,
// and never taken by another run.
QString Beside_Folder(const QString& folder, const QString& purpose);

// Where the folder `folder` names really is, its links followed (also to a folder not there):
// a swap or an emptying done there keeps a linked folder (a synced one) linked.
QString Folder_Behind_Links(const QString& folder);

// Held by a run for as long as it makes, swaps or settles folders beside `folder`: a lock on a
// hidden file beside it, which the kernel drops when the process dies. A later run that gets it
// knows that no run works there any more, whatever became of the process ids in the names; a
// process id alone proves nothing, as ids are reused. Never waits.
class Beside_Folder_Lock {
  public:
    explicit Beside_Folder_Lock(const QString& folder);
    ~Beside_Folder_Lock();
    Beside_Folder_Lock(const Beside_Folder_Lock&) = delete;
    Beside_Folder_Lock& operator=(const Beside_Folder_Lock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Not held because another run holds it (rather than because the file could not be made).
    bool busy() const { return busy_; }
    const QString& folder() const { return folder_; }

  private:
    QString folder_;
    QByteArray path_;
    int fd_ = -1;
    bool busy_ = false;
};

// The file that lock is taken on.
QString Beside_Folder_Lock_File(const QString& folder);

struct FolderSwapResult {
    // Unchanged: `folder` is as it was and `made` still there. Stranded: the new folder could
    // not be moved in nor the old one back; both are kept where the two paths below say.
    enum class Outcome { Swapped, Unchanged, Stranded } outcome = Outcome::Unchanged;
    QString oldFolder; // Swapped: where the old folder stays when it could not be removed; Stranded: where it is
    QString newFolder; // Stranded: where the new folder is
};

// Puts the folder `made` at `folder`, then removes the old folder (or link), under the lock the
// caller holds. The two trade names in one step where the file system allows it; elsewhere the
// old one is moved aside, `made` moved in, and the end recorded (the old folder takes `made`'s
// staging name) before the old one is removed.
FolderSwapResult Swap_Folder_In(const QString& made, const QString& folder);

// Settles what runs no longer working left beside `folder`, when its lock can be had (else
// nothing is touched): folders of `purpose` are removed (they hold copies, or the old folder a
// finished swap replaced), unless a stranded swap kept one. A folder moved aside is put back
// when `folder` is missing or empty; when something else stands there it is kept. Answers the
// folders kept that no one was told of yet; they count as told from then on.
QStringList Remove_Stale_Beside_Folders(const QString& folder, const QString& purpose);
// The same under the lock the caller holds.
QStringList Settle_Beside_Folders(const Beside_Folder_Lock& lock, const QString& purpose);

// Makes the entries of a folder (names made, moved or removed) durable.
void Sync_Folder_Entries(const QString& folder);

// For tests: the two-step road of a file system without an exchange, and a look after each of
// its steps ("moved aside", "moved in"), where a test changes what a concurrent run would.
struct FolderSwapSteps {
    bool exchange = true;
    std::function<void(const QString& step)> after;
};
void Set_Folder_Swap_Steps(FolderSwapSteps steps);
