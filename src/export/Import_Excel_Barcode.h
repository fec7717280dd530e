#pragma once
// The value list's spreadsheet import: one sheet of a workbook, up to four of its columns as
// the Value, Header, Footer and PQ of the list's rows, At Start or At End. The rows are read and
// worked out on a worker behind the progress panel; the list takes them in one step when the
// work has ended, so Stop or a failure leaves it as it was. One window for the process.
#include "progress/ProgressCounters.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class ProgressOwner;
class QCheckBox;
class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ValueListModel;

class Import_Excel_Barcode {
  public:
    static Import_Excel_Barcode* defaultInstance();
    ~Import_Excel_Barcode();

    QPointer<QDialog> window;
    QLineEdit* file_path = nullptr;
    QCheckBox* contains_header = nullptr;
    QComboBox* Sheet_ComboBox = nullptr;
    // The sheet each item of the sheet box reads, item by item.
    QList<int> sheetNumbers;
    QCheckBox* chk_value = nullptr;
    QCheckBox* chk_header = nullptr;
    QCheckBox* chk_footer = nullptr;
    QCheckBox* chk_pq = nullptr;
    QComboBox* value_ComboBox = nullptr;
    QComboBox* header_ComboBox = nullptr;
    QComboBox* footer_ComboBox = nullptr;
    QComboBox* pq_ComboBox = nullptr;
    QRadioButton* radioButton_At_Start = nullptr;
    QRadioButton* radioButton_At_End = nullptr;
    QPushButton* ok_btn = nullptr;
    QPushButton* cancel_btn = nullptr;
    int val_col = -1;
    int hdr_col = -1;
    int ftr_col = -1;
    int pq_col = -1;
    // The heading row of the chosen sheet.
    QStringList excel_content;
    // Why the chosen sheet's headings could not be read; empty when they were.
    QString sheetFailure;

    // Opens the workbook, pauses and runs the window over `list`; answers 1 when the window
    // ended by an import (done or refused with its message), 0 for Cancel or a stop.
    int Open_excel_Wnd(const QString& path, ValueListModel& list);

    void OKPressed();
    void CancelPressed();
    void Start_Radio_Pressed();
    void End_Radio_Pressed();
    void VAL_Chkbox_Checked();
    void HDR_Chkbox_Checked();
    void FTR_Chkbox_Checked();
    void PQT_Chkbox_Checked();
    void comboBoxSelectionDidChange(QComboBox* sender);
    void Load_file_Func(const QString& path);
    void Refresh_Column_Combo();
    void Insert_file_Func(const QString& path);

  private:
    Import_Excel_Barcode();
    void endRun(int code);

    ValueListModel* list_ = nullptr;
    ProgressCounters counters_;
    std::unique_ptr<ProgressOwner> progress_;
    bool importing_ = false;
};
