#include "datasources/ImportValues.h"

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
    for (const QString& line : Trim_Str(text).split(QLatin1Char('\n')))
        take(result, line);
    return result;
}

QStringList Csv_Fields(const QString& text) {
    QStringList fields;
    const QString all = Trim_Str(text);
    QString field;
    bool quoted = false;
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
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            fields << field;
            field.clear();
            if (c == QLatin1Char('\r') && i + 1 < all.size() && all.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            field += c;
        }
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
    const tw::TextFileBytes read = tw::Read_Text_File_Bytes(path);
    switch (read.failure) {
    case tw::TextFileFailure::None:
        break;
    case tw::TextFileFailure::NotReadable:
        result.failure = QStringLiteral("Please select a valid file.");
        return result;
    case tw::TextFileFailure::TooLarge:
        result.failure = tw::Text_File_Too_Large_Message();
        return result;
    case tw::TextFileFailure::NotRegular:
        result.failure = kImportCorruptFile;
        return result;
    }
    const QString kind = QFileInfo(path).suffix().toUpper();
    const std::optional<QString> text =
        kind == QLatin1String("RTF") ? tw::Rtf_Plain_Text(read.bytes) : tw::Decode_Text_Bytes(read.bytes);
    if (!text || Trim_Str(*text).isEmpty()) {
        result.failure = kImportCorruptFile;
        return result;
    }
    result = kind == QLatin1String("CSV") ? Csv_Import_Values(*text) : Text_Import_Values(*text);
    if (result.values.isEmpty())
        result.failure = kImportCorruptFile;
    return result;
}

ImportedValues Pasted_Import_Values(const QString& pasted, bool fileMode) {
    ImportedValues result;
    QString text = Trim_Str(pasted);
    if (text.isEmpty()) {
        result.failure = QStringLiteral("Please enter some data.");
        return result;
    }
    // A paste from elsewhere may bring CR line ends: each is a line end here too.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (fileMode) {
            if (!line.isEmpty())
                result.values << line;
        } else {
            const QString value = Trim_Str(line);
            if (!value.isEmpty())
                result.values << value;
        }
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
        result.values << One_Line_Value(path, result.changed);
    }
    if (result.values.isEmpty())
        result.failure = QStringLiteral("The selected folder does not contains any image with supported extension.");
    return result;
}

QString Import_Changed_Values_Message(int changed) {
    return changed == 1 ? QStringLiteral("1 value held a line break, which became a space.")
                        : QStringLiteral("%1 values held line breaks, which became spaces.").arg(changed);
}
