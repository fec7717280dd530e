// The workbook-level reads: opening the package, shared strings, cell formats, sheet names and
// the part each sheet is kept in.
#include "datasources/SpreadsheetWriter.h"

#include "datasources/SSZipArchive.h"
#include "datasources/SpreadsheetDates.h"
#include "datasources/SpreadsheetText.h"
#include "datasources/SpreadsheetXml.h"
#include "model/Log.h"
#include "model/StringHelpers.h"

namespace {

const QString kWorkbookPart = QStringLiteral("xl/workbook.xml");
const QString kWorkbookRelationships = QStringLiteral("xl/_rels/workbook.xml.rels");
const QString kSharedStringsPart = QStringLiteral("xl/sharedStrings.xml");
const QString kStylesPart = QStringLiteral("xl/styles.xml");
const QLatin1String kRelationshipsNamespace("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

SSZipLimits partLimits() {
    SSZipLimits limits;
    limits.maxEntryBytes = kMaxSpreadsheetPartBytes;
    return limits;
}

// A relationship target as a part name of the package: relative to the workbook's folder
// "xl/" unless it starts at the root; nothing for a target that leaves the package.
QString partNameOfTarget(const QString& target) {
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
    QStringList kept;
    for (const QString& piece : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("."))
            continue;
        if (piece == QLatin1String("..")) {
            if (kept.isEmpty())
                return QString();
            kept.removeLast();
            continue;
        }
        kept.append(piece);
    }
    return kept.join(QLatin1Char('/'));
}

// A sheet as the workbook part lists it: its name and its relationship's identifier.
struct SheetEntry {
    QString name;
    QString identifier;
};

// The sheets the workbook part lists, in its order; none when the part cannot be read through.
// The names and the parts they lead to come from this one reading, so a damaged part can never
// name one sheet and lead to another's part.
QList<SheetEntry> sheetEntries(const QByteArray& workbookPart) {
    SpreadsheetPart part;
    part.open(workbookPart, kWorkbookPart);
    QList<SheetEntry> sheets;
    QXmlStreamReader& xml = part.xml();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return {};
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
            sheets.append({xml.attributes().value(QLatin1String("name")).toString(),
                           xml.attributes().value(kRelationshipsNamespace, QLatin1String("id")).toString()});
    }
    if (xml.hasError())
        return {};
    return sheets;
}

// The date system the workbook part's properties name: 1904 when "date1904" is on (an XML
// boolean, "1" or "true"), else 1900.
SpreadsheetDateSystem dateSystemOf(const QByteArray& workbookPart) {
    SpreadsheetPart part;
    part.open(workbookPart, kWorkbookPart);
    if (!part.root())
        return SpreadsheetDateSystem::From1900;
    while (part.nextChild()) {
        if (part.xml().name() != QLatin1String("workbookPr")) {
            part.skip();
            continue;
        }
        const QString on = part.xml().attributes().value(QLatin1String("date1904")).toString().trimmed();
        return on == QLatin1String("1") || on == QLatin1String("true") ? SpreadsheetDateSystem::From1904
                                                                       : SpreadsheetDateSystem::From1900;
    }
    return SpreadsheetDateSystem::From1900;
}

} // namespace

SpreadsheetRead SpreadsheetWriter::ReadWorkbook(const QString& path, bool only_col) {
    SpreadsheetWriter& self = instance();
    if (!only_col)
        return self.ReadData(self.readable_ ? self.sheetPartName(Excel_Sheet_Number) : QString());
    Excel_Sheet_Columns = 1;
    // Nothing of an earlier workbook may survive into this one, and a package that fails
    // half-way leaves nothing behind to be read.
    self.readable_ = false;
    self.workbookPath_.clear();
    self.workbookPart_.clear();
    self.workbookRelationships_.clear();
    self.sharedStrings.clear();
    self.Styles.clear();
    self.Styles_Fmt_Code.clear();
    self.dateSystem = SpreadsheetDateSystem::From1900;
    QMap<QString, QByteArray> parts;
    SSZipError error;
    if (!SSZipArchive::readEntries(path, {kWorkbookPart, kWorkbookRelationships, kSharedStringsPart, kStylesPart},
                                   parts, &error, partLimits()))
        return {self.data, QStringLiteral("The file is not a workbook that can be read: %1.").arg(error.description)};
    if (!parts.contains(kWorkbookPart))
        return {self.data, QStringLiteral("The file is not a workbook that can be read: it has no workbook part.")};
    self.readable_ = true;
    self.workbookPath_ = path;
    self.workbookPart_ = parts.value(kWorkbookPart);
    self.workbookRelationships_ = parts.value(kWorkbookRelationships);
    self.dateSystem = dateSystemOf(self.workbookPart_);
    // A missing list part leaves its list empty, as an unreadable one does.
    if (parts.contains(kSharedStringsPart))
        self.ReadSharedStrings(parts.value(kSharedStringsPart));
    if (parts.contains(kStylesPart))
        self.Read_All_Styles(parts.value(kStylesPart));
    return {self.data, QString()};
}

QString SpreadsheetWriter::ReadSharedStrings(const QByteArray& bytes) {
    sharedStrings = QStringList();
    SpreadsheetPart part;
    part.open(bytes, kSharedStringsPart);
    QStringList strings;
    if (part.root() && part.xml().name() == QLatin1String("sst")) {
        while (part.nextChild()) {
            if (part.xml().name() == QLatin1String("si"))
                strings.append(Unescape_Spreadsheet_Text(part.textRuns()));
            else
                part.skip();
        }
    }
    const QString failure = part.failure();
    if (failure.isEmpty())
        sharedStrings = strings;
    return failure;
}

QString SpreadsheetWriter::Read_All_Styles(const QByteArray& bytes) {
    Styles = QStringList();
    Styles_Fmt_Code.clear();
    SpreadsheetPart part;
    part.open(bytes, kStylesPart);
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
    const QString failure = part.failure();
    if (failure.isEmpty()) {
        Styles = styles;
        Styles_Fmt_Code = formats;
    }
    return failure;
}

QStringList SpreadsheetWriter::Read_Sheet_Name() {
    SpreadsheetWriter& self = instance();
    if (!self.readable_)
        return {};
    QStringList names;
    for (const SheetEntry& sheet : sheetEntries(self.workbookPart_))
        names.append(sheet.name);
    return names;
}

QString SpreadsheetWriter::Sheet_Part_Name(int number) { return instance().sheetPartName(number); }

QString SpreadsheetWriter::sheetPartName(int number) const {
    const QString byNumber = QStringLiteral("xl/worksheets/sheet%1.xml").arg(number);
    // The n-th sheet's relationship identifier, in workbook order. A workbook part naming no
    // sheet (or one that cannot be read) has its sheets listed by their parts' numbers, so sheet
    // N is the part of that number.
    const QList<SheetEntry> sheets = sheetEntries(workbookPart_);
    const QString identifier = number >= 1 && number <= sheets.size() ? sheets.at(number - 1).identifier : QString();
    if (identifier.isEmpty() || workbookRelationships_.isEmpty())
        return byNumber;
    SpreadsheetPart rels;
    rels.open(workbookRelationships_, kWorkbookRelationships);
    QXmlStreamReader& xml = rels.xml();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return byNumber;
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship") &&
            xml.attributes().value(QLatin1String("Id")) == identifier) {
            if (xml.attributes().value(QLatin1String("TargetMode")) == QLatin1String("External"))
                return byNumber;
            const QString name = partNameOfTarget(xml.attributes().value(QLatin1String("Target")).toString());
            return name.isEmpty() ? byNumber : name;
        }
    }
    return byNumber;
}

QString SpreadsheetWriter::Get_Date_Time_Format_String(int formatId) const {
    for (const auto& pair : Styles_Fmt_Code) {
        if (Spreadsheet_Integer_Value(pair.first) == formatId)
            return Trim_Str(Translate_Spreadsheet_Format_Code(pair.second).pattern);
    }
    return QString();
}

QString SpreadsheetWriter::Excel_Xml_Date_To_String(const QString& value, const QString& pattern) const {
    return Spreadsheet_Serial_To_String(value, pattern, dateSystem);
}

SpreadsheetWriter::CellFormat SpreadsheetWriter::cellFormatOfStyle(const QString& styleText) const {
    const long long style = Spreadsheet_Integer_Value(styleText);
    // A workbook without cell formats, or a style it does not have, shows general numbers.
    const long long formatId =
        (style >= 0 && style < Styles.size()) ? Spreadsheet_Integer_Value(Styles[qsizetype(style)]) : 0;
    CellFormat format;
    for (const auto& pair : Styles_Fmt_Code) {
        if (Spreadsheet_Integer_Value(pair.first) != formatId)
            continue;
        // A code that lays out numbers is one; else a code with date or time fields shows dates;
        // anything else shows general numbers.
        format.number = SpreadsheetNumberFormat::parse(pair.second);
        if (!format.number.understood()) {
            const SpreadsheetDateFormat date = Translate_Spreadsheet_Format_Code(pair.second);
            if (date.isDate)
                format.datePattern = Trim_Str(date.pattern);
        }
        return format;
    }
    // Built-in date and time formats the workbook does not list show the default patterns, but
    // for the times and durations whose codes every spreadsheet program shows alike.
    const QString builtInTime = Spreadsheet_Builtin_Time_Code(formatId);
    if (!builtInTime.isEmpty())
        format.datePattern = Trim_Str(Translate_Spreadsheet_Format_Code(builtInTime).pattern);
    else if (Spreadsheet_Builtin_Date_Id(formatId))
        format.datePattern = QString();
    else
        format.number = SpreadsheetNumberFormat::parse(Spreadsheet_Builtin_Number_Code(formatId));
    return format;
}
