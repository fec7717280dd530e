/*
 * Runs a modal window that imports up to four columns of one spreadsheet sheet into a value list.
 * Open_excel_Wnd resets the controls and loads the sheet box before the dialog runs; choosing a
 * sheet reads its heading row into the four column boxes. OKPressed checks the choices, and
 * Insert_file_Func copies them with the list's present rows into a SheetRun that a progress job
 * works on. The job's finished handler returns to the GUI thread, passes the new rows to the list
 * and closes the dialog. While importing_ is set, OK and Cancel do nothing.
 */
#include "export/Import_Excel_Barcode.h"
#include "export/ValueListWindowParts.h"

#include "datasources/DataTableView.h"
#include "datasources/SheetBoxLoading.h"
#include "datasources/SpreadsheetImport.h"
#include "export/Import_From_Txt_File.h"
#include "export/ValueList.h"
#include "export/ValueListImport.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "platform/ButtonState.h"
#include "platform/Alerts.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

namespace {

// The spoken name is passed in, because line edits and combo boxes have no caption to take it
// from.
template <typename T> T* named(T* widget, const char* name, const QString& spoken) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(spoken);
    return widget;
}

// Cuts the fraction off: 1 of 3 gives 33.3 and shows "33 %". A total of 0 shows "0 %" instead of
// dividing by zero.
QString percentText(double done, int total) {
    return QStringLiteral("%1 %").arg(total > 0 ? int(done * 100 / total) : 0);
}

// What one import reads and makes; written by the job's thread, read on the GUI thread after.
struct SheetRun {
    int sheet = 1;
    bool headingRow = true;
    // Column indexes counted from 0 in the heading row, with -1 for a part that is not imported.
    ValueListSheetColumns columns;
    bool atStart = true;
    QList<BarcodeValueRow> old;
    // Stays false when reading fails or gives no rows, which the finished handler treats as a
    // refusal.
    bool sheetHadRows = false;
    ValueListImport result;
    // Text of an exception thrown in the job, which is logged. A sheet that could not be read puts
    // its reason in result.failure instead, and that one is shown to the user.
    QString failure;
};

} // namespace

Import_Excel_Barcode* Import_Excel_Barcode::defaultInstance() {
    static Import_Excel_Barcode* made = new Import_Excel_Barcode;
    return made;
}

// Defined here because the header only declares ProgressOwner, and unique_ptr needs the complete
// type to delete it.
Import_Excel_Barcode::~Import_Excel_Barcode() = default;

Import_Excel_Barcode::Import_Excel_Barcode() {
    window = Make_Data_Window("Import_Excel_Barcode", QStringLiteral("Import List from Spreadsheet"));
    auto* column = new QVBoxLayout(window);
    auto* form = new QFormLayout;
    file_path = named(new QLineEdit, "file_path", QStringLiteral("Spreadsheet file"));
    file_path->setReadOnly(true);
    form->addRow(QStringLiteral("Spreadsheet file:"), file_path);
    Sheet_ComboBox = named(new QComboBox, "Sheet_ComboBox", QStringLiteral("Sheet"));
    form->addRow(QStringLiteral("Sheet:"), Sheet_ComboBox);
    contains_header = named(new QCheckBox(QStringLiteral("First row contains headings")), "contains_header",
                            QStringLiteral("First row contains headings"));
    form->addRow(QString(), contains_header);
    column->addLayout(form);
    auto* parts = named(new QGroupBox(QStringLiteral("Create List Option")), "create_list_option",
                        QStringLiteral("Create List Option"));
    auto* grid = new QGridLayout(parts);
    // Holds the addresses of the member pointers, so the loop below sets the members themselves.
    // The connections further down rely on that.
    const struct {
        QCheckBox** box;
        QComboBox** combo;
        const char* boxName;
        const char* comboName;
        const char* title;
    } lines[] = {
        {&chk_value, &value_ComboBox, "chk_value", "value_ComboBox", "Barcode Value"},
        {&chk_header, &header_ComboBox, "chk_header", "header_ComboBox", "Barcode Header"},
        {&chk_footer, &footer_ComboBox, "chk_footer", "footer_ComboBox", "Barcode Footer"},
        {&chk_pq, &pq_ComboBox, "chk_pq", "pq_ComboBox", "Print Quantity"},
    };
    int row = 0;
    for (const auto& line : lines) {
        const QString title = QLatin1String(line.title);
        *line.box = named(new QCheckBox(title), line.boxName, title);
        *line.combo = named(new QComboBox, line.comboName, title + QStringLiteral(" column"));
        (*line.combo)->setMinimumWidth(180);
        grid->addWidget(*line.box, row, 0);
        grid->addWidget(*line.combo, row, 1);
        ++row;
    }
    column->addWidget(parts);
    const WriteRowsRadios where = Add_Write_Rows_Box(column);
    radioButton_At_Start = where.atStart;
    radioButton_At_End = where.atEnd;
    const OkCancelButtons buttons = Add_Ok_Cancel_Row(column);
    ok_btn = buttons.ok;
    cancel_btn = buttons.cancel;

    QObject::connect(ok_btn, &QPushButton::clicked, window, [this] { OKPressed(); });
    QObject::connect(cancel_btn, &QPushButton::clicked, window, [this] { CancelPressed(); });
    tw::onStateChange(radioButton_At_Start, window, [this] { Start_Radio_Pressed(); });
    tw::onStateChange(radioButton_At_End, window, [this] { End_Radio_Pressed(); });
    // toggled also fires when code changes a box, so clearing a ticked box in Open_excel_Wnd
    // disables its column box as well.
    QObject::connect(chk_value, &QCheckBox::toggled, window, [this] { VAL_Chkbox_Checked(); });
    QObject::connect(chk_header, &QCheckBox::toggled, window, [this] { HDR_Chkbox_Checked(); });
    QObject::connect(chk_footer, &QCheckBox::toggled, window, [this] { FTR_Chkbox_Checked(); });
    QObject::connect(chk_pq, &QCheckBox::toggled, window, [this] { PQT_Chkbox_Checked(); });
    // The lambda copies the box pointer, which lets one handler tell the five boxes apart by
    // sender.
    for (QComboBox* box : {Sheet_ComboBox, value_ComboBox, header_ComboBox, footer_ComboBox, pq_ComboBox})
        QObject::connect(box, &QComboBox::currentIndexChanged, window,
                         [this, box] { comboBoxSelectionDidChange(box); });
    // counters_ is declared before progress_ in the class, so it is destroyed after it and
    // outlives the owner it was passed to.
    progress_ = std::make_unique<ProgressOwner>(window, counters_, percentText);
}

// The list is borrowed and must live until this returns. The window object is kept between runs,
// so the state of the last workbook has to be cleared before the new one loads.
int Import_Excel_Barcode::Open_excel_Wnd(const QString& path, ValueListModel& list) {
    list_ = &list;
    Excel_Sheet_Number = 1;
    file_path->setText(path);
    contains_header->setChecked(true);
    Start_Radio_Pressed();
    for (QCheckBox* box : {chk_value, chk_header, chk_footer, chk_pq})
        box->setChecked(false);
    // Needed besides the loop above: a box that is already clear emits no toggled, so at the first
    // opening the column boxes would stay enabled.
    for (QComboBox* box : {value_ComboBox, header_ComboBox, footer_ComboBox, pq_ComboBox})
        box->setEnabled(false);
    {
        // clear() changes the current index, and the handler would run while sheetNumbers still
        // belongs to the previous workbook.
        const QSignalBlocker quiet(Sheet_ComboBox);
        Sheet_ComboBox->clear();
    }
    sheetNumbers.clear();
    Refresh_Column_Combo();
    excel_content.clear();
    sheetFailure.clear();
    // Waits for the load, so the sheet box has been dealt with before the dialog starts to run.
    tw::runOnGuiThreadAndWait([this, path] { Load_file_Func(path); });
    Pause_Before_Running();
    window->setResult(0);
    const int code = tw::runModal(*window);
    window->hide();
    // Both Insert_file_Func and the finished handler test list_, so nothing is written to the
    // caller's list after this.
    list_ = nullptr;
    return code;
}

// The callback names the sheet box as sender, so loading takes the same path as a choice made by
// the user.
void Import_Excel_Barcode::Load_file_Func(const QString& path) {
    // Listed as the other spreadsheet windows list them: by part, each item reading its own.
    Load_Sheet_Box(window, path, Sheet_ComboBox, sheetNumbers, sheetFailure, [this] { comboBoxSelectionDidChange(Sheet_ComboBox); });
}

// Signals are blocked, so the handler does not update the columns; they are set to -1 by hand.
// OKPressed reads -1 as no column to choose from.
void Import_Excel_Barcode::Refresh_Column_Combo() {
    try {
        for (QComboBox* box : {value_ComboBox, header_ComboBox, footer_ComboBox, pq_ComboBox}) {
            const QSignalBlocker quiet(box);
            box->clear();
        }
        val_col = hdr_col = ftr_col = pq_col = -1;
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

void Import_Excel_Barcode::comboBoxSelectionDidChange(QComboBox* sender) {
    if (sender == Sheet_ComboBox) {
        const int item = Sheet_ComboBox->currentIndex();
        // An empty combo box has index -1, and an item without an entry in sheetNumbers has no
        // sheet to read.
        if (item < 0 || item >= sheetNumbers.size())
            return;
        Excel_Sheet_Number = sheetNumbers.at(item);
        // Comes before the read, so a sheet whose headings cannot be read leaves empty boxes and
        // columns at -1, not those of the sheet before.
        Refresh_Column_Combo();
        try {
            sheetFailure.clear();
            excel_content = Read_Heading_Row(Excel_Sheet_Number, &sheetFailure);
        } catch (const std::exception& failure) {
            Show_NSLog_Message(QString::fromUtf8(failure.what()));
            excel_content.clear();
        }
        if (excel_content.isEmpty())
            return;
        // Qt selects the first item added to an empty combo box and would signal it for each box;
        // the columns are set together below instead. The first heading is thus the starting
        // choice for all four parts.
        for (QComboBox* box : {value_ComboBox, header_ComboBox, footer_ComboBox, pq_ComboBox}) {
            const QSignalBlocker quiet(box);
            box->addItems(excel_content);
            box->setCurrentIndex(0);
        }
        val_col = hdr_col = ftr_col = pq_col = 0;
        return;
    }
    // The index in the box is the column: with headings Code, Name and Qty, choosing Qty in the
    // value box sets val_col to 2.
    const int chosen = sender->currentIndex();
    if (sender == value_ComboBox)
        val_col = chosen;
    else if (sender == header_ComboBox)
        hdr_col = chosen;
    else if (sender == footer_ComboBox)
        ftr_col = chosen;
    else if (sender == pq_ComboBox)
        pq_col = chosen;
}

void Import_Excel_Barcode::VAL_Chkbox_Checked() {
    // Only the box is disabled; val_col keeps its index, so ticking again brings back the earlier
    // choice. Insert_file_Func leaves out the column of an unticked part.
    value_ComboBox->setEnabled(chk_value->isChecked());
}
void Import_Excel_Barcode::HDR_Chkbox_Checked() {
    header_ComboBox->setEnabled(chk_header->isChecked());
}
void Import_Excel_Barcode::FTR_Chkbox_Checked() {
    footer_ComboBox->setEnabled(chk_footer->isChecked());
}
void Import_Excel_Barcode::PQT_Chkbox_Checked() {
    pq_ComboBox->setEnabled(chk_pq->isChecked());
}

// Sets both buttons, since OKPressed takes At Start only when this one is on and the other is off.
void Import_Excel_Barcode::Start_Radio_Pressed() {
    radioButton_At_Start->setChecked(true);
    radioButton_At_End->setChecked(false);
}

void Import_Excel_Barcode::End_Radio_Pressed() {
    radioButton_At_End->setChecked(true);
    radioButton_At_Start->setChecked(false);
}

void Import_Excel_Barcode::OKPressed() {
    // A second click during an import would start another job on the same progress_.
    if (importing_)
        return;
    try {
        if (!chk_value->isChecked() && !chk_header->isChecked() && !chk_footer->isChecked() &&
            !chk_pq->isChecked()) {
            Show_MessageBox(QStringLiteral("Please select at least one from 'Create List Option'."));
            chk_value->setFocus();
            return;
        }
        // The order decides which message comes first, as the loop stops at the first ticked part
        // without a column.
        const struct {
            QCheckBox* box;
            int column;
            const char* message;
        } checks[] = {
            {chk_value, val_col, "Please select column for 'Barcode Value' list."},
            {chk_header, hdr_col, "Please select column for 'Barcode Header' list."},
            {chk_footer, ftr_col, "Please select column for 'Barcode Footer' list."},
            {chk_pq, pq_col, "Please select column for 'Barcode Print Quantity' list."},
        };
        for (const auto& check : checks)
            if (check.box->isChecked() && check.column < 0) {
                // A sheet that could not be read says why, rather than asking for a column.
                Show_MessageBox(sheetFailure.isEmpty() ? QString(QLatin1String(check.message)) : sheetFailure);
                return;
            }
        overwrite_text_load_row = radioButton_At_Start->isChecked() && !radioButton_At_End->isChecked();
        Insert_file_Func(file_path->text());
        // The job works from the SheetRun and does not read the headings, so they can be dropped
        // once it has been handed over.
        excel_content.clear();
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

void Import_Excel_Barcode::Insert_file_Func(const QString&) {
    if (!list_)
        return;
    // Both lambdas share this object, so it lives until the last of them is gone.
    auto run = std::make_shared<SheetRun>();
    run->sheet = Excel_Sheet_Number;
    run->headingRow = contains_header->isChecked();
    // An unticked part becomes -1 whatever its box shows: with Value alone ticked on the third
    // column, the result is {2, -1, -1, -1}.
    run->columns = {chk_value->isChecked() ? val_col : -1, chk_header->isChecked() ? hdr_col : -1,
                    chk_footer->isChecked() ? ftr_col : -1, chk_pq->isChecked() ? pq_col : -1};
    run->atStart = overwrite_text_load_row;
    // The job gets its own copy of the rows and does not touch list_, which is left to the GUI
    // thread.
    run->old = list_->rows();
    // Set before the job starts, so no click can slip in between.
    importing_ = true;
    ProgressJob job;
    // The whole sheet is a single item, so the item index passed to the job does not matter.
    job.total = 1;
    job.item = [run](int) {
        try {
            QString failure;
            QList<QStringList> rows = Read_Sheet_Rows(run->sheet, &failure);
            if (!failure.isEmpty()) {
                Show_NSLog_Message(failure);
                run->result.failure = failure;
                return;
            }
            // Rows past the answered count are dropped from the end: an answer of 300 for 500 rows
            // keeps the first 300.
            const int taken = Check_Max_Excel_Row_Count(int(rows.size()));
            if (taken < rows.size())
                rows.resize(taken);
            // The heading row is still counted here, so a sheet with nothing but headings passes
            // as having rows.
            run->sheetHadRows = taken > 0;
            // Passes the address of the stop flag, not its value, so a change made during the work
            // can be seen.
            run->result = Sheet_Into_Value_List(run->old, rows, run->headingRow, run->columns, run->atStart,
                                                &Stop_Processing_Now);
        } catch (const std::exception& failure) {
            run->failure = QString::fromUtf8(failure.what());
        }
    };
    job.finished = [this, run](const ProgressOutcome& outcome) {
        tw::runOnGuiThreadAndWait([this, run, outcome] {
            // Comes first, so each of the endings below leaves the window ready for the next
            // import.
            importing_ = false;
            if (!run->failure.isEmpty()) {
                Show_NSLog_Message(run->failure);
                return endRun(1);
            }
            // Tested before the result: a stopped import closes quietly with 0 and is not reported
            // as a corrupted file.
            if (outcome.stopped)
                return endRun(0);
            // An empty sheet brings no reason of its own and gets the general message.
            if (!run->sheetHadRows || !run->result.success) {
                Show_MessageBox(
                    run->result.failure.isEmpty()
                        ? QStringLiteral(
                              "Either file is corrupted or selected file contains invalid characters.")
                        : run->result.failure);
                return endRun(1);
            }
            if (list_)
                list_->setRows(run->result.rows);
            if (!run->result.notice.isEmpty())
                Show_MessageBox(run->result.notice);
            endRun(1);
        });
    };
    Start_Progress_Job(*progress_, std::move(job));
}

void Import_Excel_Barcode::CancelPressed() {
    // A running import is ended through its finished handler, which closes the dialog itself.
    if (importing_)
        return;
    excel_content.clear();
    endRun(0);
}

void Import_Excel_Barcode::endRun(int code) {
    if (window)
        window->done(code);
}
