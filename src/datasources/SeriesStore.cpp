#include "datasources/SeriesStore.h"

#include "datasources/SeriesBound.h"
#include "datasources/SpreadsheetWriter.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "model/TrimLines.h"
#include "platform/TextFileReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringEncoder>
#include <algorithm>
#include <exception>
#include <mutex>
#include <new>
#include <sys/stat.h>

std::optional<QStringList> Series_Values_From_Bytes(QByteArray bytes) {
    // Each line is decoded on its own, straight into its value, and the bytes go as their values
    // are made: the file's text is never held whole beside its values, nor its bytes. A line
    // feed is never part of a UTF-8 sequence, so the lines decode as the whole text would, and a
    // sequence cut by a line feed is an error in both.
    const qsizetype begin = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // The blank tail is cut on the bytes, so a file of a few values and a long run of empty
    // lines after them never makes a value of each.
    const SeriesTextEnd text = Series_Text_End(QByteArrayView(bytes).sliced(begin));
    std::optional<QStringList> values =
        tw::Decode_Lines_Taking(std::move(bytes), begin, begin + text.end, &tw::Decode_Utf8_Strictly);
    if (!values)
        return std::nullopt;
    // Only the end is trimmed: a column whose top cells are empty keeps them, so every value
    // stays on its record's row.
    Trim_Lines_End(*values, text.blanksDone);
    return values;
}

qint64 Series_File_Size(const QStringList& values) {
    qint64 size = 0;
    for (const QString& value : values) {
        size += value.size() + 1;
        const qsizetype length = value.size();
        const QChar* text = value.constData();
        for (qsizetype i = 0; i < length; ++i) {
            const char16_t u = text[i].unicode();
            if (u < 0x80)
                continue;
            if (u < 0x800) {
                size += 1;
            } else if (QChar::isHighSurrogate(u) && i + 1 < length && text[i + 1].isLowSurrogate()) {
                size += 2;
                ++i;
            } else {
                size += 2;
            }
        }
    }
    return size;
}

namespace {

// The series file's bytes of `values`, `size` of them: sized once, as a block of a hundred
// megabytes grown into place is copied.
QByteArray seriesBytes(const QStringList& values, qint64 size) {
    QByteArray bytes;
    bytes.reserve(qsizetype(size));
    // Each value is encoded in pieces, straight after the bytes before it: a long value is never
    // held encoded on its own beside them. The encoder keeps a pair of surrogates cut by a piece.
    constexpr qsizetype kPiece = 1 << 16;
    QStringEncoder encoder(QStringConverter::Utf8);
    for (const QString& value : values) {
        const QStringView text(value);
        for (qsizetype at = 0; at < text.size(); at += kPiece)
            bytes += QByteArray(encoder.encode(text.sliced(at, std::min(kPiece, text.size() - at))));
        bytes += '\n';
    }
    return bytes;
}

} // namespace

QByteArray Series_File_Bytes(const QStringList& values) { return seriesBytes(values, Series_File_Size(values)); }

std::optional<QByteArray> Series_File_Bytes_Within_Bound(const QStringList& values) {
    const qint64 size = Series_File_Size(values);
    if (size > kMaxSeriesFileBytes)
        return std::nullopt;
    QByteArray bytes = seriesBytes(values, size);
    if (!Series_Bytes_Within_Bound(bytes))
        return std::nullopt;
    return bytes;
}

QString Series_File_Path(const QString& folder, const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    const QString fileName = name + QLatin1Char('.') + batch_file_EXT;
    const QString found = Find_File_Ignoring_Case(folder, fileName);
    return found.isEmpty() ? QDir(folder).filePath(fileName) : found;
}

QString Fit_Series_Name(const QString& folder, const QString& name, const QString& tail) {
    const QString extension = QLatin1Char('.') + batch_file_EXT;
    return Fit_File_Name(folder, name, tail + extension).chopped(extension.size());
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
// The files kept hold this many bytes together at most, so the values kept stay a small
// multiple of one series at the bound, however many are bound.
constexpr off_t kCachedSeriesBytes = 128 * 1024 * 1024;
off_t cachedBytes = 0;
std::mutex cacheMutex;
QHash<QString, CachedSeries>& cache() {
    static QHash<QString, CachedSeries> entries;
    return entries;
}

} // namespace

SeriesRead Read_Series_File(const QString& path) {
    SeriesRead read;
    try {
        tw::TextFileBytes file = tw::Read_Text_File_Bytes(path);
        switch (file.failure) {
        case tw::TextFileFailure::None:
            break;
        case tw::TextFileFailure::NotReadable:
            // Gone between the look and the open: no series, as the read rule says.
            if (!QFileInfo::exists(path))
                return read;
            read.failure = Series_Unreadable_Message(path);
            return read;
        case tw::TextFileFailure::NotRegular:
            read.failure = Series_Unreadable_Message(path);
            return read;
        case tw::TextFileFailure::TooLarge:
            read.failure = Series_Too_Large_Message(path);
            return read;
        }
        if (!Series_Bytes_Within_Bound(file.bytes)) {
            read.failure = Series_Too_Large_Message(path);
            return read;
        }
        read.values = Series_Values_From_Bytes(std::move(file.bytes));
        // Bytes that are not UTF-8 are a file that cannot be read, not a series without values.
        if (!read.values)
            read.failure = Series_Unreadable_Message(path);
    } catch (const std::bad_alloc&) {
        read.values.reset();
        read.failure = Series_Too_Large_Message(path);
    }
    return read;
}

SeriesRead Read_Series_Checked(const QString& folder, const QString& name) {
    SeriesRead read;
    try {
        const QString path = Series_File_Path(folder, name);
        if (path.isEmpty())
            return read;
        const std::optional<FileIdentity> before = identityOf(path);
        if (!before) {
            if (QFileInfo::exists(path))
                read.failure = Series_Unreadable_Message(path);
            return read;
        }
        {
            const std::lock_guard<std::mutex> lock(cacheMutex);
            const auto found = cache().constFind(path);
            if (found != cache().constEnd() && found->identity == *before) {
                read.values = found->values;
                return read;
            }
        }
        read = Read_Series_File(path);
        // Kept only when the file did not change while it was read.
        if (read.failure.isEmpty() && before->size <= kCachedSeriesBytes && identityOf(path) == before) {
            const std::lock_guard<std::mutex> lock(cacheMutex);
            if (cache().contains(path))
                cachedBytes -= cache().value(path).identity.size;
            if (cache().size() >= kCachedSeries || cachedBytes + before->size > kCachedSeriesBytes) {
                cache().clear();
                cachedBytes = 0;
            }
            cache().insert(path, CachedSeries{*before, read.values});
            cachedBytes += before->size;
        }
    } catch (const std::exception& failure) {
        read.values.reset();
        read.failure = QString::fromUtf8(failure.what());
    }
    if (!read.failure.isEmpty())
        Show_NSLog_Message(read.failure);
    return read;
}

std::optional<QStringList> Read_Series(const QString& folder, const QString& name) {
    return Read_Series_Checked(folder, name).values;
}

bool Write_Series(const QString& folder, const QString& name, const QStringList& values, QString* error) {
    const std::optional<QByteArray> bytes = Series_File_Bytes_Within_Bound(values);
    if (!bytes) {
        if (error)
            *error = Series_Too_Large_To_Save_Message(name);
        return false;
    }
    return Write_Series_Bytes(folder, name, *bytes, error);
}

bool Write_Series_Bytes(const QString& folder, const QString& name, const QByteArray& bytes, QString* error) {
    const QString path = Series_File_Path(folder, name);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("The series name cannot be a file name.");
        return false;
    }
    if (!Series_Bytes_Within_Bound(bytes)) {
        if (error)
            *error = Series_Too_Large_To_Save_Message(name);
        return false;
    }
    return Write_File_Atomically(path, bytes, error);
}

Series_Stream_Writer::Series_Stream_Writer(const QString& folder, const QString& name)
    : path_(Series_File_Path(folder, name)) {}

Series_Stream_Writer::~Series_Stream_Writer() = default;

bool Series_Stream_Writer::Open(QString* error) {
    if (path_.isEmpty()) {
        if (error)
            *error = QStringLiteral("The series name cannot be a file name.");
        return false;
    }
    file_ = std::make_unique<AtomicFileWriter>(path_);
    if (file_->open(error))
        return true;
    file_.reset();
    return false;
}

bool Series_Stream_Writer::Append(const QString& value) {
    if (!file_ || overBound_ || failed_)
        return false;
    QByteArray line = value.toUtf8();
    line += '\n';
    // Each line feed may start a value: counting them all holds the values to the bound, and a
    // read never makes more.
    written_ += line.size();
    lineFeeds_ += line.count('\n');
    if (written_ > kMaxSeriesFileBytes || lineFeeds_ > kMaxSeriesValues) {
        overBound_ = true;
        return false;
    }
    if (!file_->write(line))
        failed_ = true;
    return !failed_;
}

bool Series_Stream_Writer::Commit(QString* error) {
    if (!file_) {
        if (error)
            *error = QStringLiteral("The series file is not open.");
        return false;
    }
    if (overBound_) {
        if (error)
            *error = Series_Too_Large_To_Save_Message(QFileInfo(path_).completeBaseName());
        file_.reset();
        return false;
    }
    // A write that failed on the way is refused here too, with its reason.
    const bool done = file_->commit(error);
    file_.reset();
    return done;
}

bool Is_Series_File_Name(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && fileName.mid(dot + 1).compare(batch_file_EXT, Qt::CaseInsensitive) == 0;
}

std::optional<QStringList> Series_File_Entries(const QString& folder) {
    std::optional<QStringList> entries = Read_Folder_Entries(folder);
    if (entries) {
        const QDir dir(folder);
        entries->removeIf([&](const QString& name) {
            return !Is_Series_File_Name(name) || !QFileInfo(dir.filePath(name)).isFile();
        });
    }
    return entries;
}

QStringList Get_datasheet_File_Name_Array(const QString& folder) {
    QStringList names;
    for (const QString& entry : Series_File_Entries(folder).value_or(QStringList()))
        names << entry.left(entry.lastIndexOf(QLatin1Char('.')));
    return names;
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
