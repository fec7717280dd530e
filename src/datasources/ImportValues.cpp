/*
 * Turns a text, CSV or RTF file, pasted text or a folder of pictures into the list of values for a
 * series. A file goes through Read_Import_File: Read_Import_Lines reads, bounds and decodes it,
 * the text or CSV rule cuts it into pieces, and keptValues cleans them and drops the empty ones.
 * Pasted text and picture folders have shorter ways of their own without that cleaning. Failures
 * come back as a message in the result, and a source over the series bound gives no values at all.
 */
#include "datasources/ImportValues.h"

#include "datasources/SeparatedCells.h"
#include "datasources/SeriesBound.h"
#include "model/FileHelpers.h"
#include "model/StringHelpers.h"
#include "model/TrimLines.h"
#include "platform/RtfText.h"
#include "platform/TextFileReading.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

// Also the answer for a file that decoded well but gave no value. The header's extern declaration
// lets other sources link to it; a const at namespace scope is otherwise local to its file.
const QString kImportCorruptFile = QStringLiteral("Either file is corrupted or selected file contains invalid characters.");

namespace {

// The line rule on a line of its own, in place: a long line is not copied to be cleaned.
void cleanLine(QString& line) {
    // The marks go before the trim: "{ a }" becomes " a " and then "a", while trimming first would
    // leave the inner spaces.
    line.remove(QLatin1Char('\\'));
    line.remove(QLatin1Char('{'));
    line.remove(QLatin1Char('}'));
    Trim_In_Place(line);
}

} // namespace

QString chk_and_insert_validation(const QString& text) {
    QString out = text;
    cleanLine(out);
    return out;
}

QString One_Line_Value(const QString& value, int& changed) {
    if (!value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    // Counts values, not breaks: a value with three line breaks adds one.
    ++changed;
    QString out = value;
    // CRLF goes first so that the pair makes one space; the two single replacements below would
    // make two of it.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

namespace {

// The pieces through the line rule, the empty results dropped, in the list they came in: a
// million values are not held twice while they are cleaned.
ImportedValues keptValues(QStringList pieces) {
    ImportedValues result;
    // The next free slot. It never passes the piece being read, so writing back cannot overwrite a
    // piece still to come. With "a", "{}", "b" the second cleans to nothing, "b" moves to slot 1
    // and the list is cut to two.
    qsizetype kept = 0;
    for (QString& piece : pieces) {
        cleanLine(piece);
        if (!piece.isEmpty())
            pieces[kept++] = One_Line_Value(std::exchange(piece, QString()), result.changed);
    }
    pieces.resize(kept);
    result.values = std::move(pieces);
    return result;
}

} // namespace

ImportedValues Text_Import_Values(QStringList lines, ImportTextKind kind) {
    Trim_Lines(lines);
    // A document's lines are taken one by one: its tabs and quotes are not read as spreadsheet
    // cells.
    if (kind == ImportTextKind::Rtf)
        return keptValues(std::move(lines));
    // Each record in place of the lines it was read from: a record of one cell is its line's own
    // string, so a text of plain lines is not copied.
    const qsizetype count = lines.size();
    QStringList records;
    records.reserve(count);
    SeparatedCells reader(lines, QLatin1Char('\t'), SeparatedCells::CarriageReturn::InCell,
                          SeparatedCells::Quotes::Read, true);
    QString record;
    while (reader.nextJoined(record))
        records.append(std::move(record));
    // The line list is let go before the cleaning starts; the reader is not used after this point.
    lines = QStringList();
    return keptValues(std::move(records));
}

ImportedValues Csv_Import_Values(QStringList lines) { return keptValues(Csv_Fields(std::move(lines))); }

// A result without lines always carries a failure message. The returns inside the switch come
// before the kind is worked out, so kind then still holds its default, Text.
ImportFileLines Read_Import_Lines(const QString& path) {
    ImportFileLines result;
    tw::TextFileBytes read = tw::Read_Text_File_Bytes(path);
    switch (read.failure) {
    case tw::TextFileFailure::None:
        break;
    case tw::TextFileFailure::NotReadable:
        // No other case sets this flag, so a caller can tell a file that did not open from one
        // with bad content.
        result.unreadable = true;
        result.failure = QStringLiteral("Please select a valid file.");
        return result;
    case tw::TextFileFailure::TooLarge:
        result.failure = Import_Too_Large_Message();
        return result;
    case tw::TextFileFailure::NotRegular:
        result.failure = kImportCorruptFile;
        return result;
    }
    const QString suffix = QFileInfo(path).suffix().toUpper();
    result.kind = suffix == QLatin1String("CSV")   ? ImportTextKind::Csv
                  : suffix == QLatin1String("RTF") ? ImportTextKind::Rtf
                                                   : ImportTextKind::Text;
    const bool csv = result.kind == ImportTextKind::Csv;
    const bool rtf = result.kind == ImportTextKind::Rtf;
    // More values than a series may hold are refused before the text is made: the text and its
    // values would take many times the file's size.
    if (!rtf && Import_Over_Value_Bound(read.bytes, csv)) {
        result.failure = Import_Too_Large_Message();
        return result;
    }
    if (rtf) {
        // RTF is measured on its plain text, since the line ends of its markup are not values.
        // When there is no text, lines stays unset and the corrupt-file message below applies.
        const std::optional<QString> text = tw::Rtf_Plain_Text(read.bytes);
        read.bytes = QByteArray();
        if (text && Import_Over_Value_Bound(*text, csv)) {
            result.failure = Import_Too_Large_Message();
            return result;
        }
        if (text)
            result.lines = text->split(QLatin1Char('\n'));
    } else {
        result.lines = tw::Decode_Text_Lines(std::move(read.bytes));
    }
    if (!result.lines)
        result.failure = kImportCorruptFile;
    return result;
}

ImportedValues Read_Import_File(const QString& path) {
    ImportedValues result;
    ImportFileLines read = Read_Import_Lines(path);
    if (!read.lines) {
        result.failure = read.failure;
        return result;
    }
    result = read.kind == ImportTextKind::Csv ? Csv_Import_Values(std::move(*read.lines))
                                              : Text_Import_Values(std::move(*read.lines), read.kind);
    // The bound is checked again on the finished values. A fresh result replaces the old one, so
    // the count of changed values goes together with the values.
    if (result.values.size() > kMaxSeriesValues) {
        result = ImportedValues();
        result.failure = Import_Too_Large_Message();
        return result;
    }
    // A file of blank lines, or of nothing but braces, decodes well and still ends here.
    if (result.values.isEmpty())
        result.failure = kImportCorruptFile;
    return result;
}

namespace {
// The number is written into the text and not taken from kMaxSeriesValues, so a new bound has to
// be entered here as well.
const QString kPastedTooLarge = QStringLiteral("The text holds more than 1,048,576 lines and cannot be imported.");
} // namespace

ImportedValues Pasted_Import_Values(const QString& pasted, bool fileMode) {
    ImportedValues result;
    // Trimming the whole text first takes blank lines off both ends, in file mode too, where the
    // lines between are kept as they stand.
    QString text = Trim_Str(pasted);
    if (text.isEmpty()) {
        result.failure = QStringLiteral("Please enter some data.");
        return result;
    }
    if (Import_Over_Value_Bound(text, false)) {
        result.failure = kPastedTooLarge;
        return result;
    }
    // A paste from elsewhere may bring CR line ends: each is a line end here too.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The pieces are views into text, so text must not change while the loop runs.
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (fileMode) {
            if (!line.isEmpty())
                result.values << line.toString();
        } else {
            const QString value = Trim_Str(line.toString());
            if (!value.isEmpty())
                result.values << value;
        }
    }
    if (result.values.size() > kMaxSeriesValues) {
        result.values.clear();
        result.failure = kPastedTooLarge;
    }
    return result;
}

ImportedValues Picture_Folder_Values(const QString& folder) {
    ImportedValues result;
    const QStringList types = Allowd_Image_fileTypes_List();
    const QDir dir(folder);
    QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::NoSort);
    // Plain QString order compares code units: "B.png" comes before "a.png", and "img10.png"
    // before "img2.png".
    std::sort(entries.begin(), entries.end());
    for (const QString& entry : entries) {
        const QString path = dir.filePath(entry);
        const QFileInfo info(path);
        // A symbolic link to a missing file is listed but does not exist, so it drops out here.
        // The suffix is what follows the last dot, in lower case: "a.b.PNG" counts as "png".
        if (!info.exists() || info.isDir() || !types.contains(info.suffix().toLower()))
            continue;
        // A path with a line break cannot be one line of a series, and with the break changed
        // it would name no file.
        if (entry.contains(QLatin1Char('\n')) || entry.contains(QLatin1Char('\r'))) {
            ++result.skipped;
            continue;
        }
        // Tested before the append, so exactly kMaxSeriesValues pictures pass and one more refuses
        // the whole folder.
        if (result.values.size() >= kMaxSeriesValues) {
            result.values.clear();
            result.failure = Import_Too_Large_Message();
            return result;
        }
        result.values << path;
    }
    // Also reached when every picture was left out for its name; skipped still holds their number.
    if (result.values.isEmpty())
        result.failure = QStringLiteral("The selected folder does not contains any image with supported extension.");
    return result;
}

QString Import_Skipped_Pictures_Message(int skipped) {
    return skipped == 1 ? QStringLiteral("1 picture was skipped: its name holds line breaks.")
                        : QStringLiteral("%1 pictures were skipped: their names hold line breaks.").arg(skipped);
}

QString Import_Changed_Values_Message(int changed) {
    return changed == 1 ? QStringLiteral("1 value held a line break, which became a space.")
                        : QStringLiteral("%1 values held line breaks, which became spaces.").arg(changed);
}
