#pragma once
// The window that shows the design's spreadsheet table read-only, with its row and column
// counts. One window for the process.
#include <QPointer>

class QDialog;
class QLineEdit;
class QTableWidget;
class QWidget;

class SpreadsheetTableWindow {
  public:
    static SpreadsheetTableWindow& defaultInstance();

    QPointer<QDialog> window;
    QTableWidget* ColList = nullptr;
    QWidget* ColListsclview = nullptr;
    QLineEdit* rows_count = nullptr;
    QLineEdit* column_count = nullptr;

    // Shows the table modally; answers the code that ended the run (1 from OK).
    int Open_Wnd();
    void OK_Click();

  private:
    SpreadsheetTableWindow();
};
