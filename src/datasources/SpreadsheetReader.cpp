// The workbook-level reads: opening the package, shared strings, cell formats, sheet names and
// the part each sheet is kept in.
#include "datasources/SpreadsheetWriter.h"

#include "datasources/SSZipArchive.h"
#include "datasources/SpreadsheetDates.h"
#include "datasources/SpreadsheetText.h"
#include "datasources/SpreadsheetXml.h"
#include "model/Log.h"
#include "model/StringHelpers.h"

#include <QFileInfo>

namespace {

// The namespaces a sheet's relationship identifier may be written in: the transitional one and
// the Strict form's.
const QLatin1String kRelationshipsNamespaces[] = {
    QLatin1String("http://schemas.openxmlformats.org/officeDocument/2006/relationships"),
    QLatin1String("http://purl.oclc.org/ooxml/officeDocument/relationships"),
};

// The sheets the workbook part lists, in its order, each with its relationship's identifier;
// none when the part cannot be read through. The names and the parts they lead to come from this
// one reading, so a damaged part can never name one sheet and lead to another's part.
QList<QPair<QString, QString>> sheetEntries(const QByteArray& workbookPart, const QString& name) {
    SpreadsheetPart part;
    part.open(workbookPart, name);
    QList<QPair<QString, QString>> sheets;
    QXmlStreamReader& xml = part.xml();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return {};
        if (!xml.isStartElement() || xml.name() != QLatin1String("sheet"))
            continue;
        QString identifier;
        for (const QLatin1String& space : kRelationshipsNamespaces)
            if (identifier.isEmpty())
                identifier = xml.attributes().value(space, QLatin1String("id")).toString();
        sheets.append({xml.attributes().value(QLatin1String("name")).toString(), identifier});
    }
    if (xml.hasError())
        return {};
    return sheets;
}

bool isOn(QStringView attribute) {
    const QStringView on = attribute.trimmed();
    return on == QLatin1String("1") || on == QLatin1String("true");
}

// What the workbook part's properties say: the date system ("date1904", an XML boolean) and
// whether the workbook asks to be recalculated when opened ("fullCalcOnLoad").
struct WorkbookProperties {
    SpreadsheetDateSystem dateSystem = SpreadsheetDateSystem::From1900;
    bool recalculatesOnLoad = false;
};

WorkbookProperties propertiesOf(const QByteArray& workbookPart, const QString& name) {
    WorkbookProperties properties;
    SpreadsheetPart part;
    part.open(workbookPart, name);
    if (!part.root())
        return properties;
    while (part.nextChild()) {
        const QXmlStreamAttributes a = part.xml().attributes();
        if (part.xml().name() == QLatin1String("workbookPr") && isOn(a.value(QLatin1String("date1904"))))
            properties.dateSystem = SpreadsheetDateSystem::From1904;
        else if (part.xml().name() == QLatin1String("calcPr") && isOn(a.value(QLatin1String("fullCalcOnLoad"))))
            properties.recalculatesOnLoad = true;
        part.skip();
    }
    return properties;
}

// A list part the workbook names, read by `read`; the failure names the part.
template <typename Read>
QString readListPart(const QMap<QString, QByteArray>& parts, const QString& name, Read read) {
    if (name.isEmpty())
        return QString();
    if (!parts.contains(name))
        return QStringLiteral("The file is not a workbook that can be read: its part %1 is missing.").arg(name);
    const QString failure = read(parts.value(name));
    return failure.isEmpty() ? QString()
                             : QStringLiteral("The workbook's part %1 couldn't be read: %2").arg(name, failure);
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
    self.package_ = WorkbookPackage();
    self.sheets_.clear();
    self.recalculatesOnLoad_ = false;
    self.sharedStrings.clear();
    self.Styles.clear();
    self.Styles_Fmt_Code.clear();
    self.dateSystem = SpreadsheetDateSystem::From1900;
    const auto failed = [&](const QString& why) {
        self.sharedStrings.clear();
        self.Styles.clear();
        self.Styles_Fmt_Code.clear();
        return SpreadsheetRead{self.data, why};
    };
    WorkbookPackage package = Find_Workbook_Parts(path);
    if (!package.failure.isEmpty())
        return failed(package.failure);
    QMap<QString, QByteArray> parts;
    SSZipError error;
    QStringList wanted{package.workbook};
    for (const QString& list : {package.sharedStrings, package.styles})
        if (!list.isEmpty())
            wanted << list;
    if (!SSZipArchive::readEntries(path, wanted, parts, &error, Spreadsheet_Part_Limits()))
        return failed(QStringLiteral("The file is not a workbook that can be read: %1.").arg(error.description));
    if (!parts.contains(package.workbook))
        return failed(QStringLiteral("The file is not a workbook that can be read: it has no workbook part."));
    // A list part the workbook names but that is missing or damaged would lose every text or
    // every format of its cells: the workbook is refused, naming the part.
    QString failure = readListPart(parts, package.sharedStrings,
                                   [&](const QByteArray& bytes) { return self.ReadSharedStrings(bytes); });
    if (failure.isEmpty())
        failure = readListPart(parts, package.styles, [&](const QByteArray& bytes) { return self.Read_All_Styles(bytes); });
    if (!failure.isEmpty())
        return failed(failure);
    const QByteArray& workbookPart = parts[package.workbook];
    const WorkbookProperties properties = propertiesOf(workbookPart, package.workbook);
    self.dateSystem = properties.dateSystem;
    self.recalculatesOnLoad_ = properties.recalculatesOnLoad;
    self.sheets_ = Workbook_Sheet_Parts(package, sheetEntries(workbookPart, package.workbook));
    self.package_ = std::move(package);
    self.readable_ = true;
    self.workbookPath_ = path;
    return {self.data, QString()};
}

QString SpreadsheetWriter::ReadSharedStrings(const QByteArray& bytes) {
    sharedStrings = QStringList();
    SpreadsheetPart part;
    part.open(bytes, QStringLiteral("the shared strings"));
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
    part.open(bytes, QStringLiteral("the styles"));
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
    QStringList names;
    for (const WorkbookSheetPart& sheet : Workbook_Sheets())
        names.append(sheet.name);
    return names;
}

QList<WorkbookSheetPart> SpreadsheetWriter::Workbook_Sheets() {
    const SpreadsheetWriter& self = instance();
    return self.readable_ ? self.sheets_ : QList<WorkbookSheetPart>();
}

QString SpreadsheetWriter::Sheet_Part_Name(int number) { return instance().sheetPartName(number); }

QString SpreadsheetWriter::sheetPartName(int number) const {
    // A workbook part naming no sheet (or one that cannot be read) has its sheets listed by their
    // parts' numbers, so sheet N is the part of that number.
    if (number >= 1 && number <= sheets_.size())
        return sheets_.at(number - 1).part;
    return Numbered_Sheet_Part(package_, number);
}

QString SpreadsheetWriter::sheetTitle(const QString& partName) const {
    for (const WorkbookSheetPart& sheet : sheets_)
        if (sheet.part == partName && !sheet.name.isEmpty())
            return sheet.name;
    return QFileInfo(partName).completeBaseName();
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
