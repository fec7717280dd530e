#include "datasources/SeriesStore.h"

#include "datasources/SpreadsheetWriter.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <exception>
#include <mutex>
#include <sys/stat.h>

std::optional<QStringList> Series_Values_From_Bytes(const QByteArray& bytes) {
    // The default decoder drops a leading byte-order mark.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // Only the end is trimmed: a column whose top cells are empty keeps them, so every value
    // stays on its record's row.
    const QString kept = Trim_Str_End(text);
    if (kept.isEmpty())
        return QStringList{QString()};
    return kept.split(QLatin1Char('\n'));
}

QByteArray Series_File_Bytes(const QStringList& values) {
    QByteArray bytes;
    for (const QString& value : values) {
        bytes += value.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

QString Series_File_Path(const QString& folder, const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    const QString fileName = name + QLatin1Char('.') + batch_file_EXT;
    const QString found = Find_File_Ignoring_Case(folder, fileName);
    return found.isEmpty() ? QDir(folder).filePath(fileName) : found;
}

bool Series_File_Exists(const QString& folder, const QString& name) {
    const QString path = Series_File_Path(folder, name);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

namespace {

// The values of the files read last, by path, while the file is the same one: the recompute
// reads every bound series after each undo, paste and delete, and long series would make each
// of those wait. A writer replaces a file by renaming a new one over it, so a changed file has
// another inode, and an edit in place another time or size.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

std::optional<FileIdentity> identityOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

struct CachedSeries {
    FileIdentity identity;
    std::optional<QStringList> values;
};

constexpr int kCachedSeries = 16;
std::mutex cacheMutex;
QHash<QString, CachedSeries>& cache() {
    static QHash<QString, CachedSeries> entries;
    return entries;
}

} // namespace

std::optional<QStringList> Read_Series(const QString& folder, const QString& name) {
    try {
        const QString path = Series_File_Path(folder, name);
        if (path.isEmpty())
            return std::nullopt;
        const std::optional<FileIdentity> before = identityOf(path);
        if (!before)
            return std::nullopt;
        {
            const std::lock_guard<std::mutex> lock(cacheMutex);
            const auto found = cache().constFind(path);
            if (found != cache().constEnd() && found->identity == *before)
                return found->values;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        std::optional<QStringList> values = Series_Values_From_Bytes(file.readAll());
        // Kept only when the file did not change while it was read.
        if (identityOf(path) == before) {
            const std::lock_guard<std::mutex> lock(cacheMutex);
            if (cache().size() >= kCachedSeries)
                cache().clear();
            cache().insert(path, CachedSeries{*before, values});
        }
        return values;
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        return std::nullopt;
    }
}

bool Write_Series(const QString& folder, const QString& name, const QStringList& values, QString* error) {
    const QString path = Series_File_Path(folder, name);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("The series name cannot be a file name.");
        return false;
    }
    return Write_File_Atomically(path, Series_File_Bytes(values), error);
}

Series_Stream_Writer::Series_Stream_Writer(const QString& folder, const QString& name)
    : path_(Series_File_Path(folder, name)) {}

Series_Stream_Writer::~Series_Stream_Writer() {
    if (file_)
        file_->cancelWriting();
}

bool Series_Stream_Writer::Open(QString* error) {
    if (path_.isEmpty()) {
        if (error)
            *error = QStringLiteral("The series name cannot be a file name.");
        return false;
    }
    file_ = std::make_unique<QSaveFile>(path_);
    if (file_->open(QIODevice::WriteOnly))
        return true;
    if (error)
        *error = file_->errorString();
    file_.reset();
    return false;
}

bool Series_Stream_Writer::Append(const QString& value) {
    if (!file_)
        return false;
    QByteArray line = value.toUtf8();
    line += '\n';
    return file_->write(line) == line.size();
}

bool Series_Stream_Writer::Commit(QString* error) {
    if (!file_) {
        if (error)
            *error = QStringLiteral("The series file is not open.");
        return false;
    }
    const bool done = file_->commit();
    if (!done && error)
        *error = file_->errorString();
    file_.reset();
    return done;
}

QStringList Get_datasheet_File_Name_Array(const QString& folder) {
    try {
        const QFileInfo where(folder);
        if (folder.isEmpty() || !where.isDir())
            return {};
        QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
        // Code-unit order of the whole name, so "a-b.txt" comes before "a.txt".
        std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) { return a < b; });
        const QString extension = batch_file_EXT.toLower();
        QStringList names;
        for (const QString& entry : entries) {
            const qsizetype dot = entry.lastIndexOf(QLatin1Char('.'));
            if (dot < 0 || entry.mid(dot + 1).toLower() != extension)
                continue;
            if (!QFileInfo(QDir(folder).filePath(entry)).isFile())
                continue;
            names << entry.left(dot);
        }
        return names;
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        return {};
    }
}

int Series_Index_In(const QStringList& names, const QString& name) {
    const QString wanted = name.toLower();
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names.at(i).toLower() == wanted)
            return int(i);
    return -1;
}

int Get_Data_SetIndex_According_Name(const QString& folder, const QString& name) {
    return Series_Index_In(Get_datasheet_File_Name_Array(folder), name);
}

int Get_Data_Set_Series_Item_Count(const QString& folder, const QString& name) {
    const std::optional<QStringList> values = Read_Series(folder, name);
    return values ? int(values->size()) : 0;
}

QString Get_First_Value_Of_Dataset(const QString& folder, const QString& name) {
    const std::optional<QStringList> values = Read_Series(folder, name);
    return values && !values->isEmpty() ? values->front() : QString();
}

bool Check_And_Validate_File_Path(const QString& path) {
    const QString trimmed = Trim_Str(path);
    if (!trimmed.isEmpty() && QFileInfo::exists(trimmed))
        return false;
    Show_MessageBox(QStringLiteral("Please select valid file path."));
    return true;
}

void Delete_Excel_File_Temp_Folder() {
    try {
        const QString folder = Excel_Temp_Folder();
        if (!folder.isEmpty())
            Delete_Folder(folder);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}
