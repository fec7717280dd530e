#include "datasources/SpreadsheetTable.h"

void SpreadsheetTable::Set_Column_Titles(const QStringList& titles) {
    if (titles.isEmpty())
        return;
    while (ColList.size() > 1)
        ColList.removeLast();
    for (int i = 1; i < titles.size(); ++i)
        ColList.append({QStringLiteral("Column%1").arg(i), titles.at(i)});
}

QStringList SpreadsheetTable::Column_Titles() const {
    QStringList titles;
    for (const SpreadsheetColumn& column : ColList)
        titles << column.title;
    return titles;
}

SpreadsheetTable& Data_From_Excel_Window() {
    static SpreadsheetTable table;
    return table;
}
