#include "datasources/SpreadsheetImport.h"

#include "datasources/SSZipArchive.h"
#include "datasources/SpreadsheetWriter.h"
#include "model/Alerts.h"
#include "model/StringHelpers.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

int Check_Max_Excel_Row_Count(int rows) {
    if (!CHECK_MAX_EXCEL_ROWS || rows <= MAX_EXCEL_ROWS)
        return rows;
    Show_MessageBox(QStringLiteral("For Qualitative and Performance reasons, Data from the spreadsheet shows only first "
                                   "10000 rows of your spreadsheet file."));
    return MAX_EXCEL_ROWS;
}

namespace {
// A workbook of chart sheets alone offers nothing to read, and says so.
QList<WorkbookSheet> noWorksheet(const QList<WorkbookSheet>& sheets, QString* failure) {
    if (sheets.isEmpty() && failure)
        *failure = QStringLiteral("The workbook holds no worksheet.");
    return sheets;
}
} // namespace

QList<WorkbookSheet> Open_Workbook_Sheets(const QString& path, QString* failure) {
    const SpreadsheetRead opened = SpreadsheetWriter::ReadWorkbook(path, true);
    if (!opened.ok()) {
        if (failure)
            *failure = opened.failure;
        return {};
    }
    const auto fileNameOf = [](const QString& part) {
        return QFileInfo(part).completeBaseName();
    };
    QList<WorkbookSheet> sheets;
    // Each sheet by its place in the workbook, which is what the reads take: the workbook's
    // relationships say which part holds it, whatever the part is called and whatever order the
    // parts were numbered in. A chart sheet has no rows; a worksheet whose part the package
    // lacks is offered all the same, so that its read says which part is missing.
    const QList<WorkbookSheetPart> listed = SpreadsheetWriter::Workbook_Sheets();
    for (int key = 1; key <= listed.size(); ++key) {
        const WorkbookSheetPart& sheet = listed.at(key - 1);
        if (sheet.worksheet)
            sheets.append({key, fileNameOf(sheet.part), sheet.name});
    }
    if (!listed.isEmpty())
        return noWorksheet(sheets, failure);
    // No sheet named: the reads then take sheet N to be the part "sheet<N>.xml". By number, as a
    // listing's order would put sheet10 before sheet2.
    QStringList names;
    SSZipError error;
    if (!SSZipArchive::entryNames(path, names, &error)) {
        if (failure)
            *failure = error.description;
        return {};
    }
    static const QRegularExpression numbered(QStringLiteral("^xl/worksheets/sheet([1-9][0-9]{0,8})\\.xml$"),
                                             QRegularExpression::CaseInsensitiveOption);
    QList<int> numbers;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch())
            numbers << match.captured(1).toInt();
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (int number : numbers)
        sheets.append({number, QStringLiteral("sheet%1").arg(number), QString()});
    return noWorksheet(sheets, failure);
}

QStringList Read_Heading_Row(int sheet, QString* failure) {
    Excel_Sheet_Number = sheet;
    const SpreadsheetRead heading = SpreadsheetWriter::ReadData_only_column();
    if (!heading.ok() && failure)
        *failure = heading.failure;
    if (!heading.ok() || heading.table.isEmpty())
        return {};
    return heading.table.front();
}

QList<QStringList> Read_Sheet_Rows(int sheet, QString* failure) {
    Excel_Sheet_Number = sheet;
    SpreadsheetRead rows = SpreadsheetWriter::ReadWorkbook(QString(), false);
    if (!rows.ok() && failure)
        *failure = rows.failure;
    return std::move(rows.table);
}

QStringList Ticked_Cells(const QStringList& row, const std::vector<bool>& ticked) {
    QStringList cells;
    for (size_t c = 0; c < ticked.size(); ++c)
        if (ticked[c])
            cells << (qsizetype(c) < row.size() ? Trim_Str(row.at(qsizetype(c))) : QString());
    return cells;
}

QStringList Ticked_Column_Titles(const QStringList& firstRow, const std::vector<bool>& ticked) {
    QStringList titles;
    int k = 0;
    // Every ticked column gets a title, one past the first row's end too, so titles and cells agree.
    for (size_t c = 0; c < ticked.size(); ++c) {
        if (!ticked[c])
            continue;
        ++k;
        const QString text = qsizetype(c) < firstRow.size() ? Trim_Str(firstRow.at(qsizetype(c))) : QString();
        titles << (text.isEmpty() ? QStringLiteral("Untitled Column %1").arg(k) : text);
    }
    return titles;
}
