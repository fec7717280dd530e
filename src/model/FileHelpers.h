#pragma once
// Folder and file helpers. Listings are sorted, so that every run sees the same order.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Creates the folder and its missing parents, private to the user. False when it could not be
// made or a plain file occupies the path; true when it exists.
bool Create_Folder(const QString& path);
void Delete_Folder(const QString& path);
void Delete_File(const QString& path);

// Every entry of a folder by name, in code-unit order; none when the folder cannot be opened or
// read through, which an empty folder is not (a QDir listing answers both alike).
std::optional<QStringList> Read_Folder_Entries(const QString& folder);

// Direct child folders, by name.
QStringList Get_Folder_Array_At_Path(const QString& path);
// Direct children that are not folders, by name, without the extension when asked.
QStringList Get_Files_Array_At_Path(const QString& path, bool del_ext);
// Every folder below `path`, as a relative path without its last extension.
QStringList Get_Folders_And_Sub_Folder_Array_At_Path(const QString& path);
// Every file and folder below `path`, as a relative path without its last extension.
QStringList Get_Files_And_Folder_Array_At_Path(const QString& path);

// The picture file extensions the program accepts (Allowd_Image_fileTypes), lower case, no dots.
QStringList Allowd_Image_fileTypes_List();

QString Convert_Path_From_URL(const QString& url);

// A file in `folder` whose name equals `name` ignoring case (names on the original platform
// were found that way); the exact name wins. Empty when there is none.
QString Find_File_Ignoring_Case(const QString& folder, const QString& name);

// The free-name search. A name counts as taken when any entry of its folder equals it ignoring
// case, as file names are matched everywhere in the program, so files stay apart when their
// folder is later copied to a disk that ignores case.
// While one is alive (on any thread), a folder's names are read from disk once, at the first
// look, and kept current with the files exports write (Note_Exported_File): a batch of
// thousands of files would otherwise read its whole folder again for every new file. A name
// taken on disk by someone else meanwhile is still found by its exact spelling. Nests.
class ExportFolderListing {
  public:
    ExportFolderListing();
    ~ExportFolderListing();
    ExportFolderListing(const ExportFolderListing&) = delete;
    ExportFolderListing& operator=(const ExportFolderListing&) = delete;
};

// Every writer of an export file says so here once the file is in place. While a listing is
// kept, the file counts as one of the running export's own (Is_File_Of_Running_Export).
void Note_Exported_File(const QString& path);
// A name a batch gives a file it has yet to put in place: taken in the kept listing, so the names
// after it are chosen as if its file were there, but not yet a file of the export.
void Hold_Export_Name(const QString& path);
// Whether the entry at `path` (as Existing_Entry_Ignoring_Case answers it) was put there by an
// export while the kept listing lives: a file the running export wrote, not one that was there
// before it began.
bool Is_File_Of_Running_Export(const QString& path);

// The path of the entry of `path`'s folder whose name equals `path`'s ignoring case (the exact
// name first); empty when there is none.
QString Existing_Entry_Ignoring_Case(const QString& path);

// The same from what a kept listing knows, without asking the disk, while one is alive: for
// a writer that then places its file with a step that refuses a name taken meanwhile
// (Put_Staged_File_If_Free). Without a kept listing, Existing_Entry_Ignoring_Case.
QString Known_Entry_Ignoring_Case(const QString& path);

// `path` with its extension in upper case, or, when that name is taken, the first free
// "name (n).EXT" for n from `counter` up (0 counts as 1); either name cut so that it fits its
// folder (Fit_File_Name).
QString Check_Exist_Path_and_Create_New(const QString& path, int counter);

// Moves `from` to `to` only when nothing is at `to`, checking and moving in one step, so that a
// file someone makes there meanwhile is never written over. Where the file system has no such
// rename (NFS, many FUSE file systems and ecryptfs answer EINVAL), the file is linked at `to`,
// which fails on a taken name just as well, and `from` is then removed. False with errno set
// (EEXIST: `to` is taken) when it was not moved; `from` is then as it was.
bool Move_Without_Replacing(const QByteArray& from, const QByteArray& to);

// Names made from other names (a picture's, a record's value, a typed name with a counter and an
// extension added) go through these, so each fits what the folder's file system takes in one name.
// The most bytes one name in `folder` may take, as its file system says (for a folder still to be
// made, the nearest existing parent's), and never more than 255 (NAME_MAX), which is also the
// answer where it cannot say.
qsizetype File_Name_Byte_Limit(const QString& folder);
// Tests: every file system reports `bytes` as its name limit, as FAT (1,530) or an encrypted home
// (143) would; 0 gives the systems' own answers back.
void Set_Reported_Name_Limit_For_Tests(qsizetype bytes);
// The longest start of `name` that takes at most `bytes` on disk, ending between whole characters
// (a letter with its accents, both halves of an emoji): the one way a name is cut.
QString Cut_Name_To_Bytes(const QString& name, qsizetype bytes);
// `stem` followed by `tail` (a counter, an extension), the stem cut so that the whole takes at most
// `limit` bytes, or the limit of `folder`; the tail is kept whole. A tail that leaves no room for
// any of the stem is not cut: the writer's failure then says why.
QString Fit_File_Name(qsizetype limit, const QString& stem, const QString& tail);
QString Fit_File_Name(const QString& folder, const QString& stem, const QString& tail);

// The part of a file's name that the name of a file staged beside it in `folder` carries
// (`.<stem>.<8 hex digits>.tmp` for the whole-file writers): the name's first 40 bytes on disk,
// in whole characters, fewer where the folder's names are short, down to none. A staging name
// is then no longer than 54 bytes however long the file's name is, and no longer than the
// folder's limit down to a limit of 14 bytes, so every name a file system takes can be written,
// and its form still says whose it is.
QString Staging_Name_Stem(const QString& folder, const QString& fileName);

// Who may read a file the program writes: anyone the umask allows, or its owner alone (a file
// holding a password), set before any byte is written.
enum class NewFileAccess { Default, OwnerOnly };
// Writes the data to a temporary file beside `path` and renames it over the target,
// so that a failed write never leaves a half-written file behind. On failure `error` (when
// given) receives the system's reason.
bool Write_File_Atomically(const QString& path, const QByteArray& data, QString* error = nullptr,
                           NewFileAccess access = NewFileAccess::Default);
// The writer behind Write_File_Atomically, for a file written piece by piece: the bytes go to a
// file beside the target that has no name yet (or, where the file system has no such files, a
// hidden one), and Commit puts it in place. Every write is checked, what is buffered is written
// and the file forced to disk before the rename, so a full or failing disk leaves the old file
// as it was and says so; nothing else puts a file in place. A file replaced keeps its
// permissions, and through a link the file linked to is replaced. A writer dropped without
// Commit leaves no file behind.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(const QString& path, NewFileAccess access = NewFileAccess::Default);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    // False (the reason logged and in `error`) when the new file cannot be made.
    bool open(QString* error = nullptr);
    // Buffered; false once a write has failed, which Commit then reports.
    bool write(QByteArrayView bytes);
    // Puts the file in place; false (the reason logged and in `error`) when any step failed, an
    // earlier write included, and the target is then as it was.
    bool commit(QString* error = nullptr);
    // Drops what was written.
    void discard();

  private:
    bool writeBuffer();
    bool fail(int reason, QString* error);
    QString path_;
    NewFileAccess access_;
    QByteArray target_; // encoded, a link's target
    int keepMode_ = -1; // the permissions of the file replaced
    int fd_ = -1;
    QByteArray hidden_; // the encoded temporary name, once it has one
    QByteArray buffer_;
    QString failure_;
};

// For tests: the writer takes the road of a file system without unnamed files, and `look` runs
// between its making its hidden file and locking it, where a test does what another instance's
// start would do there. An empty function gives the usual road back.
void Set_Atomic_Write_Look_Before_Lock(std::function<void(const QString& hidden)> look);

// Whether a file name is one the writer gives its files before they are in place.
bool Is_Atomic_Write_Leftover_Name(const QString& fileName);
// Removes from `folder` the temporary files of writers that died before their rename (a kill, a
// power cut); a file a living writer holds stays.
void Remove_Atomic_Write_Leftovers(const QString& folder);
// Forces a file written by another writer (a zip package, a PDF) to disk before it is renamed
// over the file it replaces, so that a power cut leaves the old file or the whole new one. False,
// with the system's reason in `error`, when the disk reports a failed write.
bool Sync_File_To_Disk(const QString& path, QString* error = nullptr);
// The same without forcing the data to disk before the rename: for batches of output files
// (thousands of exported images), where a sync per file would cost more than the writing itself.
// A failed write still leaves the old file; only a system crash may lose the newest files. The
// bytes go to an unnamed file where the file system has them (StagedFile), so a kill meanwhile
// leaves nothing in a folder the user chose. On failure `error` (when given) receives the
// system's reason.
bool Write_File_Atomically_Unsynced(const QString& path, const QByteArray& data, QString* error = nullptr);
// A file's bytes written ahead in a folder, not yet named: for batches whose files are written on
// several threads and named in order on one. Where the file system allows, the file has no name
// at all until it is put in place (nothing of it is ever seen in the folder, nor left behind by
// a crash or a stop); elsewhere it is a hidden file, removed when the staged file goes unused.
enum class StagedPlacement { Placed, Taken, Gone, Failed };
class StagedFile {
  public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Whether it holds bytes still to be put in place.
    bool isValid() const { return fd_ >= 0 || !hidden_.isEmpty(); }
    // Where a writer that opens files by path reaches the file until it is put in place: the
    // unnamed file's entry in /proc, or the hidden file.
    QString path() const;

  private:
    // Writes `data` into `folder`; the hidden file, where one is needed, is named after `name`.
    // Invalid, with the system's reason in `reason`, when nothing can be written.
    static StagedFile stage(const QString& folder, const QString& name, const QByteArray& data, int& reason);
    friend StagedFile Stage_File_In(const QString& folder, const QByteArray& data);
    friend StagedFile Begin_Staged_File(const QString& folder, const QString& name, QString* error);
    friend bool Write_File_Atomically_Unsynced(const QString& path, const QByteArray& data, QString* error);
    friend bool Put_Staged_File(StagedFile& staged, const QString& path, QString* error);
    friend StagedPlacement Put_Staged_File_If_Free(StagedFile& staged, const QString& path);
    void release();
    int fd_ = -1;       // an unnamed file, open for writing
    QByteArray hidden_; // or the encoded path of a hidden file
};

// Writes the data into `folder` for placing later; an invalid staged file, the failure logged,
// when it cannot be written.
StagedFile Stage_File_In(const QString& folder, const QByteArray& data);
// An empty staged file for a writer that writes its file itself, by path (StagedFile::path): a
// PDF, a zip package. A process killed while it writes leaves nothing in the folder where the
// file system has unnamed files; elsewhere the hidden file is named after `name`, the target's
// name. Invalid, the failure logged and the system's reason in `error`, when none can be made.
StagedFile Begin_Staged_File(const QString& folder, const QString& name, QString* error = nullptr);
// Puts the staged file at `path`, replacing what is there. The staged file is used up either
// way; a failure is logged, its reason put in `error` when given, and leaves `path` as it was.
bool Put_Staged_File(StagedFile& staged, const QString& path, QString* error = nullptr);
// Puts a staged file at `path` only when nothing is there, checking and placing in one step, so
// that a file someone makes meanwhile is never written over. Placed and Failed use the staged
// file up (Failed logs why). Taken leaves it for the caller. Gone says the folder of `path`, or
// the staged file's, is no longer there, nothing logged: the staged file is still valid when its
// bytes outlived the folder, and can be placed again once the folder is made again.
StagedPlacement Put_Staged_File_If_Free(StagedFile& staged, const QString& path);

// Tests: every writer acts as on a file system without unnamed files (true) or as the system
// allows again (false).
void setUnnamedFilesRefusedForTests(bool refused);
