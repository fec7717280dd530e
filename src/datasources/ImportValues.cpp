#include "datasources/ImportValues.h"

#include "datasources/SeriesBound.h"
#include "model/FileHelpers.h"
#include "model/StringHelpers.h"
#include "platform/RtfText.h"
#include "platform/TextFileReading.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

const QString kImportCorruptFile = QStringLiteral("Either file is corrupted or selected file contains invalid characters.");

QString chk_and_insert_validation(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char('\\'));
    out.remove(QLatin1Char('{'));
    out.remove(QLatin1Char('}'));
    return Trim_Str(out);
}

QString One_Line_Value(const QString& value, int& changed) {
    if (!value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    ++changed;
    QString out = value;
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

namespace {

void take(ImportedValues& into, const QString& piece) {
    const QString value = chk_and_insert_validation(piece);
    if (!value.isEmpty())
        into.values << One_Line_Value(value, into.changed);
}

} // namespace

ImportedValues Text_Import_Values(const QString& text) {
    ImportedValues result;
    // Lines as views into the one text: a file of many short lines is not copied line by line.
    const QString trimmed = Trim_Str(text);
    for (const QStringView line : QStringView(trimmed).split(QLatin1Char('\n')))
        take(result, line.toString());
    return result;
}

QStringList Csv_Fields(const QString& text) {
    QStringList fields;
    const QString all = Trim_Str(text);
    QString field;
    bool quoted = false;
    // A quote opens a quoted field only as the field's first character; anywhere else it is
    // part of the value, as spreadsheet programs read it.
    bool atFieldStart = true;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QChar c = all.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < all.size() && all.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && atFieldStart) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
            atFieldStart = true;
            continue;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            fields << field;
            field.clear();
            if (c == QLatin1Char('\r') && i + 1 < all.size() && all.at(i + 1) == QLatin1Char('\n'))
                ++i;
            atFieldStart = true;
            continue;
        } else {
            field += c;
        }
        atFieldStart = false;
    }
    fields << field;
    return fields;
}

ImportedValues Csv_Import_Values(const QString& text) {
    ImportedValues result;
    for (const QString& field : Csv_Fields(text))
        take(result, field);
    return result;
}

ImportedValues Read_Import_File(const QString& path) {
    ImportedValues result;
    tw::TextFileBytes read = tw::Read_Text_File_Bytes(path);
    switch (read.failure) {
    case tw::TextFileFailure::None:
        break;
    case tw::TextFileFailure::NotReadable:
        result.failure = QStringLiteral("Please select a valid file.");
        return result;
    case tw::TextFileFailure::TooLarge:
        result.failure = Import_Too_Large_Message();
        return result;
    case tw::TextFileFailure::NotRegular:
        result.failure = kImportCorruptFile;
        return result;
    }
    const QString kind = QFileInfo(path).suffix().toUpper();
    const bool csv = kind == QLatin1String("CSV");
    const bool rtf = kind == QLatin1String("RTF");
    // More values than a series may hold are refused before the text is made: the text and its
    // values would take many times the file's size.
    if (!rtf && Import_Over_Value_Bound(read.bytes, csv)) {
        result.failure = Import_Too_Large_Message();
        return result;
    }
    std::optional<QString> text = rtf ? tw::Rtf_Plain_Text(read.bytes) : tw::Decode_Text_Bytes(read.bytes);
    read.bytes = QByteArray();
    if (text && rtf && Import_Over_Value_Bound(*text, csv)) {
        result.failure = Import_Too_Large_Message();
        return result;
    }
    if (!text || Trim_Str(*text).isEmpty()) {
        result.failure = kImportCorruptFile;
        return result;
    }
    result = csv ? Csv_Import_Values(*text) : Text_Import_Values(*text);
    if (result.values.size() > kMaxSeriesValues) {
        result = ImportedValues();
        result.failure = Import_Too_Large_Message();
        return result;
    }
    if (result.values.isEmpty())
        result.failure = kImportCorruptFile;
    return result;
}

namespace {
const QString kPastedTooLarge = QStringLiteral("The text holds more than 1,048,576 lines and cannot be imported.");
} // namespace

ImportedValues Pasted_Import_Values(const QString& pasted, bool fileMode) {
    ImportedValues result;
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
    std::sort(entries.begin(), entries.end());
    for (const QString& entry : entries) {
        const QString path = dir.filePath(entry);
        const QFileInfo info(path);
        if (!info.exists() || info.isDir() || !types.contains(info.suffix().toLower()))
            continue;
        // A path with a line break cannot be one line of a series, and with the break changed
        // it would name no file.
        if (entry.contains(QLatin1Char('\n')) || entry.contains(QLatin1Char('\r'))) {
            ++result.skipped;
            continue;
        }
        if (result.values.size() >= kMaxSeriesValues) {
            result.values.clear();
            result.failure = Import_Too_Large_Message();
            return result;
        }
        result.values << path;
    }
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
