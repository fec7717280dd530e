#pragma once
// The spreadsheet import window: chosen columns of one sheet of a workbook taken into the design's
// spreadsheet table (mode "E") or handed, cell by cell, to the series wizard's value list (mode
// "D"). The workbook is opened before the window runs; OK reads the sheet
// and builds the table on a worker behind the progress panel, whose Stop leaves the table as it
// was. One window for the process.
#include "progress/ProgressCounters.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

class ProgressOwner;
class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QTableWidget;

// One line of the column list: whether the column is taken, and its heading.
struct ImportColumnLine {
    bool State = false;
    QString Extension;
};

class Import_Excel {
  public:
    static Import_Excel* defaultInstance();
    ~Import_Excel();

    QPointer<QDialog> window;
    QLineEdit* file_path = nullptr;
    QCheckBox* contains_header = nullptr;
    QComboBox* Sheet_ComboBox = nullptr;
    QTableWidget* ColList = nullptr;
    QPushButton* select_all_btn = nullptr;
    QPushButton* clear_all_btn = nullptr;
    QPushButton* ok_btn = nullptr;
    QPushButton* cancel_btn = nullptr;
    QList<ImportColumnLine> ListData_xl;
    // "E": into the design's spreadsheet table; "D": values for the series wizard.
    QString open_mode = QStringLiteral("D");
    // The worksheet part each item of the sheet box stands for.
    // Item by item of the sheet box, the sheet the reads take.
    QList<int> sheetNumbers;
    // Why the chosen sheet's headings could not be read; empty when they were.
    QString sheetFailure;
    // Rows of the last import: read, and taken into the table.
    int rowsRead = 0;
    int rowsImported = 0;

    // Opens the workbook, pauses 1.0 s and runs the window; answers 1 when the import was carried
    // out, 0 for Cancel, a stopped import, an import that read no row or failed.
    int Open_excel_Wnd(const QString& path);

    void Load_Val_Thread(const QString& path);
    void Load_file_Func(const QString& path);
    void comboBoxSelectionDidChange(QComboBox* sender);
    bool Get_Selection_State(int column) const;
    void Create_List(const QString& text, bool state);
    void Select_ALL_Pressed();
    void Clear_All_Pressed();
    bool Check_For_One_Extension_Selection() const;
    void OKPressed();
    void CancelPressed();
    void Show_Create_Modeless();
    void Hide_Destroy_Modeless();

  private:
    Import_Excel();
    void showLines();
    void Create_Excel_List_Func(const QString& path);
    void Insert_file_Func(const QString& path);
    void startImport(const QString& path, bool toSeriesWizard);
    void endRun(int code);

    ProgressCounters counters_;
    std::unique_ptr<ProgressOwner> progress_;
    bool importing_ = false;
};
