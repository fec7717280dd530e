#pragma once
// The spreadsheet-to-series window: chosen columns of one sheet of a workbook written as series,
// each column a series of its own (named in the list's "Header" column) or all of them filling
// one series (new, replacing or added to an existing one). The sheet is read on a worker behind
// the progress panel; the series are written at the end in one step each, so Stop writes none.
// One window for the process.
#include "progress/ProgressCounters.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class ProgressOwner;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
struct SheetToSeriesRun;

// One line of the column list: whether the column is taken, its heading, and the name of the
// series it becomes in the each-column way.
struct SeriesColumnLine {
    bool State = false;
    QString Extension;
    QString Header;
};

class Import_Excel_DataSheet {
  public:
    static Import_Excel_DataSheet* defaultInstance();
    ~Import_Excel_DataSheet();

    QPointer<QDialog> window;
    QLineEdit* file_path = nullptr;
    QCheckBox* contains_header = nullptr;
    QComboBox* Sheet_ComboBox = nullptr;
    QTableWidget* ColList = nullptr;
    QRadioButton* Each_col_RD = nullptr;
    QRadioButton* Fill_col_RD = nullptr;
    QGroupBox* fill_box = nullptr;
    QButtonGroup* matrix_fill_type = nullptr;
    QLineEdit* list_name = nullptr;
    QComboBox* List_ComboBox = nullptr;
    QPushButton* select_all_btn = nullptr;
    QPushButton* clear_all_btn = nullptr;
    QPushButton* ok_btn = nullptr;
    QPushButton* cancel_btn = nullptr;

    QList<SeriesColumnLine> ListData_xl;
    // Item by item of the sheet box, the sheet the reads take.
    QList<int> sheetNumbers;
    // Why the chosen sheet's headings could not be read; empty when they were.
    QString sheetFailure;
    int32_t fill_col_option = 0;
    int32_t file_name_Insert = 0;
    // Series files written by the last run.
    int series_written = 0;

    void Open_excel_datasheet_Wnd(const QString& path);

    void Load_file_Func(const QString& path);
    void comboBoxSelectionDidChange(QComboBox* sender);
    void Create_List(const QString& text, bool state, const QString& name);
    void Select_ALL_Pressed();
    void Clear_All_Pressed();
    void Each_Col_RD_Click();
    void Fill_Col_RD_Click();
    void Fill_Type_CellClick(int option);
    void OKPressed();
    void CancelPressed();

  private:
    Import_Excel_DataSheet();
    void showLines();
    void Create_file_For_Col_Func(const QString& path);
    void Insert_file_Func(const QString& path);
    void start(std::shared_ptr<SheetToSeriesRun> run);
    void writeEachColumn(const SheetToSeriesRun& run);
    void writeFilled(const SheetToSeriesRun& run);
    void endRun(int code);

    ProgressCounters counters_;
    std::unique_ptr<ProgressOwner> progress_;
    bool importing_ = false;
};
