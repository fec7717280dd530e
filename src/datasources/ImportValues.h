#pragma once
// The values an import takes from a text, CSV or RTF file, pasted text or a picture folder.
// Widget-free; the import wizard reads on a worker with these. A series file holds one value a
// line, so a value never keeps a line break: the break becomes a space and is counted, for the
// import's end message.
#include <QString>
#include <QStringList>
#include <optional>

struct ImportedValues {
    QStringList values;
    int changed = 0; // values whose line breaks became spaces
    int skipped = 0; // pictures left out: their names hold line breaks
    QString failure; // the message when the source gave no text
};

// The line rule of the file import: every backslash, "{" and "}" removed, then Trim_Str.
QString chk_and_insert_validation(const QString& text);

// A value as one line of a series file; `changed` counts those that held a line break.
QString One_Line_Value(const QString& value, int& changed);

// What kind of text a file holds, by its extension (any case): CSV, RTF, or else text.
enum class ImportTextKind { Text, Csv, Rtf };

// The text rule, on the text's lines (split at each line end, as Decode_Text_Lines gives them):
// the text trimmed, each record through the line rule, empty results skipped. A record is a line,
// or, in a text that is not a document's (`Text`), the lines a quoted cell runs over: its
// tab-separated cells read as spreadsheet programs write them (SeparatedCells.h) and joined by
// their tabs again.
ImportedValues Text_Import_Values(QStringList lines, ImportTextKind kind = ImportTextKind::Text);
// CSV as its writers write it: records end at CRLF, CR or LF outside quotes, fields end at
// commas, a quoted field keeps its commas and line breaks and reads "" as one quote. Each field
// through the line rule; empty results skipped.
ImportedValues Csv_Import_Values(QStringList lines);

// The lines of a text, CSV or RTF file (its kind by its extension, any case): read, decoded (an
// RTF file's plain text) and split at each line end. None, with `failure`, when the file cannot
// be read (`unreadable`: it cannot be opened), is too large (by size, or by more lines or fields
// than a series may hold values) or is no text.
struct ImportFileLines {
    std::optional<QStringList> lines;
    ImportTextKind kind = ImportTextKind::Text;
    bool unreadable = false;
    QString failure;
};
ImportFileLines Read_Import_Lines(const QString& path);

// A text, CSV or RTF file (its kind by its extension, any case) read, decoded and split into
// values. `failure` holds the message when the file cannot be read, is no text, is too large
// (by size, or by more lines or fields than a series may hold) or gives no value.
ImportedValues Read_Import_File(const QString& path);

// Pasted text trimmed and split at line feeds: in file mode every line of at least one
// character as it stands, in value mode every line trimmed and the empty ones dropped.
ImportedValues Pasted_Import_Values(const QString& pasted, bool fileMode);

// The full paths of the pictures directly in `folder` (by Allowd_Image_fileTypes, any case;
// folders and the files of subfolders are not taken), sorted by name. A picture whose name holds
// a line feed or carriage return is left out and counted in `skipped`.
ImportedValues Picture_Folder_Values(const QString& folder);

// Messages of the imports.
extern const QString kImportCorruptFile;
QString Import_Changed_Values_Message(int changed);
QString Import_Skipped_Pictures_Message(int skipped);
