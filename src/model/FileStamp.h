#pragma once
// What a file held when this program last read or wrote it, so that a save can tell whether
// someone else (another instance, another mode of this window) has written it since.
#include <QByteArray>
#include <QString>

struct FileStamp {
    QString path;     // empty: nothing stamped
    bool exists = false;
    qint64 size = 0;
    QByteArray hash;  // of the whole content: a rewrite within the clock's resolution still shows
};

// The file as it is now; a path that is not a readable regular file stamps as absent.
FileStamp Stamp_Of_File(const QString& path);
// True when `path` is the stamped file and it now holds other bytes than stamped. A file that has
// gone holds nothing a save could lose.
bool Changed_Since_Stamp(const FileStamp& stamp, const QString& path);
// Whether two paths name one file (both must exist).
bool Same_Existing_File(const QString& a, const QString& b);

// The question before writing over a file that changed since it was read or written here, in
// the program's Keep/Replace form. `keepMeans` says what Keep then does.
enum class ChangedFileAnswer { Keep, Replace, Cancel };
ChangedFileAnswer Ask_About_Changed_File(const QString& path, const QString& keepMeans);
