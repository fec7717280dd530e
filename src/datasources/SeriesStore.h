#pragma once
// The series files of the series folder: one file per series, "<name>.<batch_file_EXT>", UTF-8
// text with each value followed by a line feed. Every reader and writer of the program goes
// through here, so a series reads the same wherever it is shown, bound or printed.
// Widget-free and stateless apart from the message of the path check.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class AtomicFileWriter;

// The read rule: the bytes decoded as strict UTF-8 (a byte-order mark dropped), the end of the
// text trimmed of blanks, line ends and control characters, the rest split at every line feed.
// Pieces stay as they are (a carriage return stays at the end of its value) and leading empty
// values keep their rows. A text that trims to nothing is one empty value. None when the bytes
// are not UTF-8. The bytes are taken and let go as their values are made.
std::optional<QStringList> Series_Values_From_Bytes(QByteArray bytes);
// The bytes the one writer writes: each value followed by "\n", UTF-8 without byte-order mark.
QByteArray Series_File_Bytes(const QStringList& values);
// How many they are, counted without making them (a lone surrogate is written as U+FFFD).
qint64 Series_File_Size(const QStringList& values);
// Those bytes when a read takes them (Series_Bytes_Within_Bound, SeriesBound.h); none when it
// would refuse them. Their size is counted first: values decoded from an 8-bit text grow when
// written as UTF-8, and bytes over the size bound are never made.
std::optional<QByteArray> Series_File_Bytes_Within_Bound(const QStringList& values);

// The file of the named series: the folder's entry whose name equals "<name>.<ext>" ignoring
// case, or the path the name makes when there is none yet (empty for a name with a slash).
QString Series_File_Path(const QString& folder, const QString& name);
bool Series_File_Exists(const QString& folder, const QString& name);
// `name` followed by `tail` (a counter), the name cut so that the series' file, with the series
// extension, fits a name of `folder` (Fit_File_Name): a name made from other text gives way so
// that its series can be written.
QString Fit_Series_Name(const QString& folder, const QString& name, const QString& tail = QString());
// A read of a series file: the values by the read rule (none for a missing or undecodable
// file), and `failure`, the message naming the file, when a file is there but was not read: not
// UTF-8, over the series bound (SeriesBound.h), not a regular file, refused by the system or too
// large for memory. Such a series is not "no series": callers that show series show the message.
// An empty file is read: it is one empty value.
struct SeriesRead {
    std::optional<QStringList> values;
    QString failure;
};
SeriesRead Read_Series_File(const QString& path);
// The named series' file read as above; a failure is also written to the log.
SeriesRead Read_Series_Checked(const QString& folder, const QString& name);
// The values alone, for callers whose neutral answer for a failure is no values.
std::optional<QStringList> Read_Series(const QString& folder, const QString& name);
// Replaces the series' content as a whole: written beside the file and renamed over it, so the
// old content stays until the new one is complete. False (and `error`) when it failed, and
// without writing when the series would be over the bound (`error` then says so).
bool Write_Series(const QString& folder, const QString& name, const QStringList& values, QString* error = nullptr);
// The same with the series file's bytes already made.
bool Write_Series_Bytes(const QString& folder, const QString& name, const QByteArray& bytes, QString* error = nullptr);

// The same for a series made value by value (a generated sequence of a million values is never
// held whole): the values go to a new file beside the series' file, and Commit puts it in place.
// A writer dropped without Commit leaves the series as it was and no file behind.
class Series_Stream_Writer {
  public:
    Series_Stream_Writer(const QString& folder, const QString& name);
    ~Series_Stream_Writer();
    Series_Stream_Writer(const Series_Stream_Writer&) = delete;
    Series_Stream_Writer& operator=(const Series_Stream_Writer&) = delete;
    // False (and `error`) when the new file cannot be made.
    bool Open(QString* error = nullptr);
    // Writes the value and a line feed; false once a write has failed (Failed), or once what was
    // written passed the series bound (Over_Bound): each line feed is counted as a value.
    bool Append(const QString& value);
    bool Failed() const { return failed_; }
    bool Over_Bound() const { return overBound_; }
    // Replaces the series by what was written; false (and `error`) when that failed or passed
    // the bound.
    bool Commit(QString* error = nullptr);

  private:
    QString path_;
    std::unique_ptr<AtomicFileWriter> file_;
    qint64 written_ = 0;
    qint64 lineFeeds_ = 0;
    bool overBound_ = false;
    bool failed_ = false;
};

// Names of the series: the folder's files whose extension, lower-cased, is the series
// extension, sorted by whole file name in code-unit order before the extension is cut.
QStringList Get_datasheet_File_Name_Array(const QString& folder);

// The series' files of a folder as Get_datasheet_File_Name_Array finds them, each under its own
// file name (extension included, so "A.txt" and "A.TXT" are two); none when the folder cannot be
// read, which an empty folder is not.
std::optional<QStringList> Series_File_Entries(const QString& folder);

// Whether a file name bears the series extension, in any case of its letters.
bool Is_Series_File_Name(const QString& fileName);
// Position of `name` in `names`, ignoring case; -1 when absent.
int Series_Index_In(const QStringList& names, const QString& name);
int Get_Data_SetIndex_According_Name(const QString& folder, const QString& name);
// The number of values; 0 for a missing or undecodable file.
int Get_Data_Set_Series_Item_Count(const QString& folder, const QString& name);
// Value 0; "" when the file is missing or undecodable.
QString Get_First_Value_Of_Dataset(const QString& folder, const QString& name);

// NO when the trimmed path names an existing file or folder; otherwise shows "Please select
// valid file path." and answers YES.
bool Check_And_Validate_File_Path(const QString& path);
// Removes the spreadsheet work folder "ziptmp" with its content; a failure is ignored.
void Delete_Excel_File_Temp_Folder();
