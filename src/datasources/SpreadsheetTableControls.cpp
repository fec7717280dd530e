// The design's spreadsheet table as the window reads it and offers it in its choosers.
#include "datasources/DesignBinding.h"

#include "datasources/SpreadsheetTable.h"
#include "model/Globals.h"
#include "model/Log.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <exception>

namespace {
QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}
} // namespace

int DesignBinding::Calculate_Excel_table_rows() {
    // Row lookups by Get_sel_row_col_value_of_Excel are bounded by this stored count, which
    // appending or clearing rows does not update. With 3 stored and 5 rows in the table, row 3
    // reads as empty until this runs again.
    Excel_table_rows = Data_From_Excel_Window().Row_Count();
    return Excel_table_rows;
}

// The rows go; the columns stay for the next binding.
void DesignBinding::Clear_Delete_Excel_table_rows() { Data_From_Excel_Window().Clear_Rows(); }

QString DesignBinding::Get_sel_row_col_value_of_Excel(int row, int column) const {
    // A negative row, or one the table has lost since the count was taken, gets past this test and
    // is answered as empty by Cell.
    if (row >= Excel_table_rows.load())
        return QString();
    return Data_From_Excel_Window().Cell(row, column);
}

QString DesignBinding::Get_First_Value_Of_Excel_Binding(int column) const {
    return Data_From_Excel_Window().First_Value(column);
}

void DesignBinding::Fill_Excel_Col_Name_In_Combo(QComboBox* combo) {
    if (!combo)
        return;
    try {
        combo->clear();
        combo->addItems(Data_From_Excel_Window().Column_Chooser_Items());
        // Filling an empty combo box makes its first item current; -1 leaves nothing chosen, not
        // even the placeholder.
        combo->setCurrentIndex(-1);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}

void DesignBinding::Add_Excel_Col_Name_In_Combo(QComboBox* combo) {
    if (!combo)
        return;
    QStringList items = itemsOf(combo);
    // The helper decides on a copy of the texts, and the combo box changes only when it accepts.
    if (Add_Excel_Col_Name_In_List(items))
        combo->addItem(items.back());
}

void DesignBinding::Remove_Excel_Col_Name_In_Combo(QComboBox* combo) {
    if (!combo)
        return;
    QStringList items = itemsOf(combo);
    // Index 2 must stay the entry the helper drops from its copy.
    if (Remove_Excel_Col_Name_In_List(items))
        combo->removeItem(2);
}
