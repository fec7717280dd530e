/*
 * Keeps the rows and column titles copied from a spreadsheet and answers lookups by position. A
 * row is a map, so writing and reading a cell both go through the key built from its column
 * number, and the two sides must spell it alike. Titles are held apart from the rows, so replacing
 * one leaves the other untouched. The two list helpers at the end work on plain texts and leave
 * the widget to their caller.
 */
#include "datasources/SpreadsheetTable.h"

#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"

namespace {
QString columnKey(int column) { return QStringLiteral("Column%1").arg(column); }
} // namespace

SpreadsheetTable& SpreadsheetTable::defaultInstance() {
    static SpreadsheetTable table;
    return table;
}

SpreadsheetTable& Data_From_Excel_Window() { return SpreadsheetTable::defaultInstance(); }

bool SpreadsheetTable::Create_List_By_Array(const QStringList& values, int count) {
    if (count < 0 || values.size() < count) {
        Show_NSLog_Message(QStringLiteral("A spreadsheet row of %1 values cannot fill %2 columns.")
                               .arg(values.size())
                               .arg(count));
        return false;
    }
    SpreadsheetTableRow row;
    // The size is read before the append, so the first row gets "1", and numbering starts again at
    // 1 once the rows are cleared.
    row.insert(QStringLiteral("Extension"), QString::number(ListData.size() + 1));
    // Keys count from 1 and values from 0: with three values and a count of 2, values 0 and 1
    // become Column1 and Column2 and the third is dropped.
    for (int i = 1; i <= count; ++i)
        row.insert(columnKey(i), Trim_Str(values.at(i - 1)));
    ListData.append(row);
    return true;
}

void SpreadsheetTable::Set_Column_Titles(const QStringList& titles) {
    if (titles.isEmpty())
        return;
    while (ColList.size() > 1)
        ColList.removeLast();
    // Title 0 is passed over because the row-number column holds that place: "No.", "Name",
    // "Price" gives Column1 "Name" and Column2 "Price".
    for (int i = 1; i < titles.size(); ++i)
        ColList.append({columnKey(i), titles.at(i)});
}

QString SpreadsheetTable::Column_Title_For_Header(const QString& header, int column) {
    const QString title = Trim_Str(header);
    return title.isEmpty() ? QStringLiteral("Untitled Column %1").arg(column) : title;
}

QStringList SpreadsheetTable::Column_Titles() const {
    QStringList titles;
    for (const SpreadsheetColumn& column : ColList)
        titles << column.title;
    return titles;
}

QString SpreadsheetTable::Cell(int row, int column) const {
    if (row < 0 || row >= ListData.size())
        return QString();
    const SpreadsheetTableRow& entries = ListData.at(row);
    return entries.value(column == 0 ? QStringLiteral("Extension") : columnKey(column));
}

QString SpreadsheetTable::First_Value_Of_Column(const QList<SpreadsheetTableRow>& rows, int column) {
    if (rows.isEmpty())
        return QString();
    const QString value = rows.front().value(column == 0 ? QStringLiteral("Extension") : columnKey(column));
    return value.isEmpty() ? QStringLiteral(" ") : value;
}

QStringList SpreadsheetTable::Column_Chooser_Items() const {
    QStringList items{combo_first_Select};
    for (qsizetype i = 1; i < ColList.size(); ++i)
        items << ColList.at(i).title;
    return items;
}

const QString& Spreadsheet_Source_Item() {
    static const QString item = QStringLiteral("Spreadsheet");
    return item;
}

bool Add_Excel_Col_Name_In_List(QStringList& entries) {
    // Size is the only test, so a second call in a row finds three entries and adds nothing.
    if (entries.size() != 2)
        return false;
    entries << Spreadsheet_Source_Item();
    return true;
}

bool Remove_Excel_Col_Name_In_List(QStringList& entries) {
    if (entries.size() != 3)
        return false;
    entries.removeAt(2);
    return true;
}
