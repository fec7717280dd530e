// Worksheet parts, read from the package within the part cap and streamed row by row.
#include "datasources/SpreadsheetWriter.h"

#include "datasources/SSZipArchive.h"
#include "datasources/SpreadsheetDates.h"
#include "datasources/SpreadsheetText.h"
#include "datasources/SpreadsheetXml.h"
#include "model/Log.h"
#include "model/StringHelpers.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

// Bounds of one table, whatever the part claims: the rows a sheet can have, and the cells
// (empty ones included) that rows made whole may hold.
constexpr qsizetype kMaxRows = 1048576;
constexpr qsizetype kMaxCells = qsizetype(1) << 24;
// Texts a format lays out anew (a prefix before each code, say) are copies, where a text shown as
// it is shares the part's: the copies of one table are bounded.
constexpr qsizetype kMaxLaidOutCharacters = qsizetype(1) << 27;

struct Cell {
    int column = -1;
    QString type;
    QString style;
    QString value;   // the "v" text
    QString inlined; // the text runs of an inline string
    bool formula = false;
    bool valued = false; // a "v" element is there, empty or not
};

// The 0-based column of a cell reference's letters (those before the first digit 1 to 9); -1
// when they are not a column within a sheet. Every cell of a sheet passes here: no copies.
int columnOfReference(QStringView reference) {
    int64_t number = 0;
    qsizetype letters = 0;
    for (const QChar c : reference) {
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            break;
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return -1;
        number = number * 26 + (c.unicode() - 64);
        if (number > kMaxSpreadsheetColumns)
            return -1;
        ++letters;
    }
    return letters == 0 ? -1 : int(number - 1);
}

// Reads one "c" element; the column follows the previous cell's when there is no "r".
bool readCell(SpreadsheetPart& part, int previous, Cell& cell, QString& failure) {
    const QXmlStreamAttributes a = part.xml().attributes();
    const QStringView reference = a.value(QLatin1String("r"));
    if (reference.isNull()) {
        cell.column = previous + 1;
    } else {
        cell.column = columnOfReference(reference);
        if (cell.column < 0) {
            failure = QStringLiteral("The cell reference %1 is not valid.").arg(reference.toString());
            return false;
        }
    }
    if (cell.column >= kMaxSpreadsheetColumns) {
        failure = QStringLiteral("A cell lies beyond the last column of a sheet.");
        return false;
    }
    cell.type = a.value(QLatin1String("t")).toString();
    cell.style = a.value(QLatin1String("s")).toString();
    while (part.nextChild()) {
        const QStringView name = part.xml().name();
        if (name == QLatin1String("v")) {
            cell.valued = true;
            cell.value += part.allText();
        } else if (name == QLatin1String("is")) {
            cell.inlined += part.textRuns();
        } else {
            // The formula is not computed here: its stored result is what the cell shows.
            cell.formula = cell.formula || name == QLatin1String("f");
            part.skip();
        }
    }
    return true;
}

// An ISO 8601 date, or date and time, as written: any zone suffix is dropped, since the
// cell shows the wall-clock reading it holds.
bool parseIsoMoment(const QString& text, QDate& day, QTime& time) {
    const qsizetype t = text.indexOf(QLatin1Char('T'));
    day = QDate::fromString(t < 0 ? text : text.left(t), Qt::ISODate);
    time = QTime(0, 0);
    if (!day.isValid())
        return false;
    if (t < 0)
        return true;
    QString clock = text.mid(t + 1);
    const qsizetype zone = clock.indexOf(QRegularExpression(QStringLiteral("[Z+-]")));
    if (zone >= 0)
        clock.truncate(zone);
    time = QTime::fromString(clock, Qt::ISODateWithMs);
    return time.isValid();
}

bool isStringType(const QString& type) {
    return type == QLatin1String("str") || type == QLatin1String("inlineStr");
}

// A formula whose result the file does not hold: no value at all, or an empty one where only a
// text result may be empty (libraries that write formulas without computing them leave "v"
// empty or out).
bool lacksResult(const Cell& cell) {
    return cell.formula && (!cell.valued || (cell.value.isEmpty() && cell.type != QLatin1String("str")));
}

// The formula cells of a sheet whose results cannot be trusted: the first few by reference, how
// many there are, and their columns.
struct UntrustedResults {
    static constexpr int kNamed = 5;
    QStringList cells;
    qsizetype count = 0;
    QSet<int> columns;

    void add(int column, qsizetype row) {
        if (cells.size() < kNamed)
            cells << SpreadsheetWriter::ColumnIndexToName(column + 1) + QString::number(row);
        ++count;
        columns.insert(column);
    }
    // The message of the one reader, so that every window reading a workbook says it alike.
    QString failure(const QString& sheet, bool recalculates) const {
        QString where = cells.join(QStringLiteral(", "));
        if (count > cells.size())
            where += QStringLiteral(" and %1 more").arg(count - cells.size());
        QList<int> sorted(columns.begin(), columns.end());
        std::sort(sorted.begin(), sorted.end());
        QStringList letters;
        for (int column : sorted)
            letters << SpreadsheetWriter::ColumnIndexToName(column + 1);
        where = QStringLiteral("%1 %2, in %3 %4")
                    .arg(count == 1 ? QStringLiteral("cell") : QStringLiteral("cells"), where,
                         letters.size() == 1 ? QStringLiteral("column") : QStringLiteral("columns"),
                         letters.join(QStringLiteral(", ")));
        const QString why =
            recalculates
                ? QStringLiteral("The workbook asks to be recalculated when it is opened, so the results the sheet "
                                 "\u201c%1\u201d holds for its formulas may be out of date (%2).")
                : QStringLiteral("The sheet \u201c%1\u201d has formulas whose results the file does not hold (%2).");
        return why.arg(sheet, where) +
               QStringLiteral(" Formulas are not computed here: open the workbook in a spreadsheet program, save it "
                              "there, and read it again.");
    }
};

} // namespace

SpreadsheetRead SpreadsheetWriter::readSheet(const QString& partName, bool headingOnly) {
    data = SpreadsheetTable();
    QString failure;
    QMap<QString, QByteArray> entries;
    SSZipError error;
    if (!readable_)
        failure = QStringLiteral("No workbook is open (it could not be read, or another was written since): open "
                                 "the workbook again.");
    else if (!SSZipArchive::readEntries(workbookPath_, {partName}, entries, &error, Spreadsheet_Part_Limits()))
        failure = QStringLiteral("The worksheet %1 couldn't be read: %2").arg(partName, error.description);
    else if (!entries.contains(partName))
        failure = QStringLiteral("The workbook has no worksheet %1.").arg(partName);
    if (!failure.isEmpty()) {
        Show_NSLog_Message(QStringLiteral("Error: %1").arg(failure));
        return {data, failure};
    }
    return ReadSheetPart(entries.value(partName), partName, headingOnly);
}

SpreadsheetRead SpreadsheetWriter::ReadSheetPart(const QByteArray& bytes, const QString& partName, bool headingOnly) {
    data = SpreadsheetTable();
    QString failure;
    SpreadsheetPart part;
    part.open(bytes, partName);

    SpreadsheetTable table;
    QStringList heading;
    bool haveHeading = false;
    int widest = 0;       // columns of the widest row
    qsizetype cells = 0;  // cells of the rows made whole so far
    bool sawSheetData = false;
    UntrustedResults missing; // formulas without a result
    UntrustedResults stale;   // formulas of a workbook that asks to be recalculated
    qsizetype rowNumber = 0; // the 1-based row of the sheet being read

    auto fail = [&](const QString& why) -> SpreadsheetRead {
        Show_NSLog_Message(QStringLiteral("Error: %1").arg(why));
        data = SpreadsheetTable();
        return {data, why};
    };

    // A sheet has few cell formats and many cells: each format is looked up once.
    QHash<QString, CellFormat> formats;
    auto formatOf = [&](const QString& style) -> const CellFormat& {
        auto found = formats.constFind(style);
        if (found == formats.cend())
            found = formats.insert(style, cellFormatOfStyle(style));
        return *found;
    };
    // A number cell as the workbook shows it: a date, or the number through its format. A text
    // that is no number stays as it is.
    auto shownNumber = [&](const QString& value, const QString& style, bool dates) -> QString {
        const CellFormat& format = formatOf(style);
        if (format.datePattern) {
            if (!dates)
                return value;
            const QString converted = Spreadsheet_Serial_To_String(value, *format.datePattern, dateSystem);
            return converted.isEmpty() ? value : converted;
        }
        double number = 0;
        if (!Spreadsheet_Number_Value(value, number))
            return value;
        return format.number.format(number);
    };

    // A text cell as the workbook shows it: through its format's text section. A shared string
    // is laid out once for each style it shows under, and every cell showing it shares the text.
    QHash<QString, QString> sharedShown;
    qsizetype laidOut = 0; // characters of the texts laid out anew
    auto shownText = [&](const QString& text, const QString& style, long long sharedIndex) -> QString {
        const SpreadsheetNumberFormat& number = formatOf(style).number;
        if (number.showsTextAsIs())
            return text;
        QString key;
        if (sharedIndex >= 0) {
            key = style + QLatin1Char(':') + QString::number(sharedIndex);
            const auto found = sharedShown.constFind(key);
            if (found != sharedShown.cend())
                return *found;
        }
        const QString shown = number.formatText(text);
        laidOut += shown.size();
        if (sharedIndex >= 0)
            sharedShown.insert(key, shown);
        return shown;
    };

    const bool worksheet = part.root() && part.xml().name() == QLatin1String("worksheet");
    while (worksheet && failure.isEmpty() && part.nextChild()) {
        const QStringView name = part.xml().name();
        // The declared dimension is not read: writers leave it stale or claim the whole grid,
        // and the cells themselves say how wide the sheet is.
        if (name == QLatin1String("sheetData") && !sawSheetData) {
            sawSheetData = true;
            while (failure.isEmpty() && part.nextChild()) {
                if (part.xml().name() != QLatin1String("row")) {
                    part.skip();
                    continue;
                }
                if (table.size() >= kMaxRows) {
                    failure = QStringLiteral("The sheet has more rows than a sheet can have.");
                    break;
                }
                const bool first = !haveHeading;
                const long long numbered =
                    Spreadsheet_Integer_Value(part.xml().attributes().value(QLatin1String("r")).toString());
                rowNumber = numbered > rowNumber && numbered <= kMaxRows ? qsizetype(numbered) : rowNumber + 1;
                QStringList row;
                int previous = -1;
                while (failure.isEmpty() && part.nextChild()) {
                    if (part.xml().name() != QLatin1String("c")) {
                        part.skip();
                        continue;
                    }
                    if (headingOnly && !first) {
                        // Past the heading only the sheet's width counts: a cell's place, not its value.
                        const QStringView reference = part.xml().attributes().value(QLatin1String("r"));
                        const int column = reference.isNull() ? previous + 1 : columnOfReference(reference);
                        if (column < 0 || column >= kMaxSpreadsheetColumns) {
                            failure = column < 0 ? QStringLiteral("The cell reference %1 is not valid.").arg(reference.toString())
                                                 : QStringLiteral("A cell lies beyond the last column of a sheet.");
                            break;
                        }
                        part.skip();
                        previous = column;
                        widest = qMax(widest, column + 1);
                        continue;
                    }
                    Cell cell;
                    if (!readCell(part, previous, cell, failure))
                        break;
                    previous = cell.column;
                    widest = qMax(widest, cell.column + 1);
                    if (lacksResult(cell))
                        missing.add(cell.column, rowNumber);
                    else if (cell.formula && recalculatesOnLoad_)
                        stale.add(cell.column, rowNumber);
                    // The row is made whole up to this cell, within the table's bound.
                    if (cell.column >= row.size()) {
                        cells += cell.column + 1 - row.size();
                        if (cells > kMaxCells) {
                            failure = QStringLiteral("The sheet has more cells than can be read.");
                            break;
                        }
                        row.resize(cell.column + 1);
                    }
                    QString value;
                    if (cell.type == QLatin1String("s")) {
                        if (sharedStrings.isEmpty()) {
                            failure = QStringLiteral("A cell refers to the shared strings, but the workbook has none.");
                            break;
                        }
                        long long n = Spreadsheet_Integer_Value(cell.value);
                        if (n == sharedStrings.size())
                            n = sharedStrings.size() - 1;
                        // The heading keeps the text as typed: it names the column.
                        if (n >= 0 && n < sharedStrings.size())
                            value = headingOnly ? sharedStrings[qsizetype(n)]
                                                : shownText(sharedStrings[qsizetype(n)], cell.style, n);
                    } else if (headingOnly) {
                        // Booleans and dates keep their stored text in the heading; numbers show
                        // as they do in the sheet.
                        value = cell.value + cell.inlined;
                        if (isStringType(cell.type))
                            value = Unescape_Spreadsheet_Text(value);
                        else if (!value.isEmpty() && (cell.type.isEmpty() || cell.type == QLatin1String("n")))
                            value = shownNumber(value, cell.style, false);
                    } else if (cell.type == QLatin1String("b")) {
                        value = Spreadsheet_Integer_Value(cell.value) == 1 ? QStringLiteral("true")
                                                                            : QStringLiteral("false");
                    } else if (cell.type == QLatin1String("d")) {
                        value = cell.value;
                        QDate day;
                        QTime time;
                        if (parseIsoMoment(Trim_Str(cell.value), day, time))
                            value = Spreadsheet_Moment_To_String(
                                day, time, formatOf(cell.style).datePattern.value_or(QString()), dateSystem);
                    } else if (isStringType(cell.type)) {
                        value =
                            shownText(Unescape_Spreadsheet_Text(cell.value + cell.inlined), cell.style, -1);
                    } else if (cell.type.isEmpty() || cell.type == QLatin1String("n")) {
                        value = cell.value + cell.inlined;
                        if (!value.isEmpty())
                            value = shownNumber(value, cell.style, true);
                    } else {
                        value = cell.value + cell.inlined; // an error value such as #N/A
                    }
                    if (laidOut > kMaxLaidOutCharacters) {
                        failure = QStringLiteral(
                            "The sheet's texts, as their formats show them, are longer than can be read.");
                        break;
                    }
                    if (!value.isEmpty())
                        row[cell.column] = value;
                }
                if (first) {
                    heading = row;
                    haveHeading = true;
                }
                if (!headingOnly)
                    table.append(row);
            }
        } else {
            part.skip();
        }
    }
    if (failure.isEmpty())
        failure = part.failure();
    // A formula read as empty, or as the zero a writer put there for the spreadsheet program to
    // replace, would be a value lost without a word.
    if (failure.isEmpty() && missing.count > 0)
        failure = missing.failure(sheetTitle(partName), false);
    else if (failure.isEmpty() && stale.count > 0)
        failure = stale.failure(sheetTitle(partName), true);
    if (!failure.isEmpty())
        return fail(failure);

    if (!headingOnly) {
        data = table;
        return {data, QString()};
    }

    // The sheet is as wide as its widest row, so that the count and the heading agree.
    Excel_Sheet_Columns = widest;
    if (Excel_Sheet_Columns <= 0 || !haveHeading)
        return {data, QString()};
    // The heading names every column present in the sheet, the empty ones by number.
    QStringList names;
    names.reserve(widest);
    for (int k = 0; k < widest; ++k) {
        const QString text = k < heading.size() ? heading[k] : QString();
        names.append(text.isEmpty() ? QStringLiteral("Untitled Column %1").arg(k + 1) : text);
    }
    data = SpreadsheetTable{names};
    return {data, QString()};
}

SpreadsheetRead SpreadsheetWriter::ReadData(const QString& partName) {
    return readSheet(partName, false);
}

SpreadsheetRead SpreadsheetWriter::ReadData_only_column() {
    SpreadsheetWriter& self = instance();
    return self.readSheet(self.sheetPartName(Excel_Sheet_Number), true);
}
