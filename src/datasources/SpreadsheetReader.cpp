// The workbook-level reads: unpacking, shared strings, cell formats and sheet names.
#include "datasources/SpreadsheetWriter.h"

#include "datasources/SSZipArchive.h"
#include "datasources/SpreadsheetDates.h"
#include "datasources/SpreadsheetText.h"
#include "datasources/SpreadsheetXml.h"
#include "model/FileHelpers.h"
#include "model/Log.h"
#include "model/StringHelpers.h"

namespace {

QString partPath(const SpreadsheetWriter& s, const QString& name) {
    return s.tmpDir + name;
}

QString sheetPartName() {
    return QStringLiteral("xl/worksheets/sheet%1.xml").arg(Excel_Sheet_Number);
}

} // namespace

SpreadsheetRead SpreadsheetWriter::ReadWorkbook(const QString& path, bool only_col) {
    SpreadsheetWriter& self = instance();
    if (!only_col) {
        if (!self.unpacked_)
            return {{}, QStringLiteral("No workbook has been unpacked.")};
        return self.ReadData(partPath(self, sheetPartName()));
    }
    Excel_Sheet_Columns = 1;
    if (self.tmpDir.isEmpty())
        return {self.data, QStringLiteral("The temporary folder could not be made.")};
    // Nothing of an earlier workbook may survive into this one, and a package that fails
    // half-way leaves nothing behind to be read.
    self.unpacked_ = false;
    self.sharedStrings.clear();
    self.Styles.clear();
    self.Styles_Fmt_Code.clear();
    Delete_Folder(self.tmpDir);
    SSZipError error;
    if (!SSZipArchive::unzipFileAtPath(path, self.tmpDir, true, QString(), &error)) {
        Delete_Folder(self.tmpDir);
        Create_Folder(self.tmpDir);
        return {self.data, QStringLiteral("The file is not a workbook that can be read: %1.").arg(error.description)};
    }
    self.unpacked_ = true;
    self.ReadSharedStrings(partPath(self, QStringLiteral("xl/sharedStrings.xml")));
    self.Read_All_Styles(partPath(self, QStringLiteral("xl/styles.xml")));
    return {self.data, QString()};
}

QString SpreadsheetWriter::ReadSharedStrings(const QString& path) {
    sharedStrings = QStringList();
    SpreadsheetPart part;
    QString failure;
    if (!part.open(path, failure))
        return failure;
    QStringList strings;
    if (part.root() && part.xml().name() == QLatin1String("sst")) {
        while (part.nextChild()) {
            if (part.xml().name() == QLatin1String("si"))
                strings.append(Unescape_Spreadsheet_Text(part.textRuns()));
            else
                part.skip();
        }
    }
    failure = part.failure();
    if (failure.isEmpty())
        sharedStrings = strings;
    return failure;
}

QString SpreadsheetWriter::Read_All_Styles(const QString& path) {
    Styles = QStringList();
    Styles_Fmt_Code.clear();
    SpreadsheetPart part;
    QString failure;
    if (!part.open(path, failure))
        return failure;
    QStringList styles;
    QList<QPair<QString, QString>> formats;
    QXmlStreamReader& xml = part.xml();
    // Both lists may sit at any depth; each child of theirs is one entry.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD) {
            xml.raiseError(QStringLiteral("document type declarations are not read"));
            break;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("cellXfs")) {
            while (part.nextChild()) {
                const QStringView id = xml.attributes().value(QLatin1String("numFmtId"));
                // A cell format without a number format uses the general one.
                styles.append(id.isNull() ? QStringLiteral("0") : id.toString());
                part.skip();
            }
        } else if (xml.name() == QLatin1String("numFmts")) {
            while (part.nextChild()) {
                const QXmlStreamAttributes a = xml.attributes();
                formats.append({a.value(QLatin1String("numFmtId")).toString(),
                                a.value(QLatin1String("formatCode")).toString()});
                part.skip();
            }
        }
    }
    failure = part.failure();
    if (failure.isEmpty()) {
        Styles = styles;
        Styles_Fmt_Code = formats;
    }
    return failure;
}

QStringList SpreadsheetWriter::Read_Sheet_Name() {
    SpreadsheetWriter& self = instance();
    SpreadsheetPart part;
    QString failure;
    if (!part.open(partPath(self, QStringLiteral("xl/workbook.xml")), failure))
        return {};
    QStringList names;
    QXmlStreamReader& xml = part.xml();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return {};
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
            names.append(xml.attributes().value(QLatin1String("name")).toString());
    }
    if (xml.hasError())
        return {};
    return names;
}

QString SpreadsheetWriter::Get_Date_Time_Format_String(int formatId) const {
    for (const auto& pair : Styles_Fmt_Code) {
        if (Spreadsheet_Integer_Value(pair.first) == formatId)
            return Trim_Str(Translate_Spreadsheet_Format_Code(pair.second).pattern);
    }
    return QString();
}

QString SpreadsheetWriter::Excel_Xml_Date_To_String(const QString& value, const QString& pattern) const {
    return Spreadsheet_Serial_To_String(value, pattern);
}

std::optional<QString> SpreadsheetWriter::datePatternOfStyle(const QString& styleText) const {
    const long long style = Spreadsheet_Integer_Value(styleText);
    // A workbook without cell formats, or a style it does not have, shows general numbers.
    const long long formatId =
        (style >= 0 && style < Styles.size()) ? Spreadsheet_Integer_Value(Styles[qsizetype(style)]) : 0;
    for (const auto& pair : Styles_Fmt_Code) {
        if (Spreadsheet_Integer_Value(pair.first) == formatId) {
            const SpreadsheetDateFormat format = Translate_Spreadsheet_Format_Code(pair.second);
            if (!format.isDate)
                return std::nullopt;
            return Trim_Str(format.pattern);
        }
    }
    // Built-in date and time formats the workbook does not list show the default patterns.
    const bool builtInDate = (formatId >= 14 && formatId <= 17) || (formatId >= 19 && formatId <= 22);
    if (builtInDate)
        return QString();
    return std::nullopt;
}
