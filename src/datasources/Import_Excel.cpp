/*
 * Runs the window that takes ticked columns of one sheet into the design's table or the series
 * wizard. Open_excel_Wnd resets the window, loads the sheet box and runs it modally; choosing a
 * sheet fills ListData_xl with its headings, and the list on screen is redrawn from there. OK
 * copies the choices into an ImportRun shared by the job's steps and its end. The steps only
 * collect rows in that run, and the end, back on the GUI thread, hands them to their destination
 * and closes the window with 1 or 0.
 */
#include "datasources/Import_Excel.h"

#include "datasources/BatchWizard.h"
#include "datasources/DataTableView.h"
#include "datasources/ImportValues.h"
#include "datasources/SheetBoxLoading.h"
#include "datasources/SpreadsheetImport.h"
#include "datasources/SpreadsheetTable.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "progress/PleaseWait.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "platform/Alerts.h"
#include "platform/Clock.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

namespace {


// The import's steps: reading the sheet, then the rows taken in slices, so Stop answers soon.
constexpr int kImportSteps = 100;

// What one import reads and builds. The first four fields are fixed when OK starts it; the rest
// are written by the job's thread alone and read on the GUI thread once the job has ended.
struct ImportRun {
    // The number passed to Read_Sheet_Rows, not the position in the sheet box.
    int sheet = 1;
    // Decides whether the first row is left out of the data. The titles come from the first row
    // either way.
    bool headingRow = true;
    // One entry for each line of the column list, in the same order, so the index is the column.
    std::vector<bool> ticked;

    int taken = 0; // rows within the cap
    // The rows of the whole sheet, the heading row and those over the cap included.
    int rowsRead = 0;
    // Once set, the remaining steps do nothing and the end shows this text.
    QString failure;
    bool firstRowHasCells = false;
    QStringList titles;
    QList<QStringList> rows;
    QList<QStringList> cells; // the ticked cells of the rows taken
};

void readSheet(ImportRun& run) {
    // Step 0 of the job. The sheet is read in one call, so a Stop pressed meanwhile can take
    // effect only after it.
    QString failure;
    run.rows = Read_Sheet_Rows(run.sheet, &failure);
    run.rowsRead = int(run.rows.size());
    if (!failure.isEmpty()) {
        Show_NSLog_Message(failure);
        run.failure = failure;
        return;
    }
    // The heading row counts towards the cap here; takeSlice leaves it out afterwards.
    run.taken = Check_Max_Excel_Row_Count(run.rowsRead);
    if (run.taken <= 0)
        return;
    run.firstRowHasCells = !run.rows.front().isEmpty();
    if (run.firstRowHasCells)
        run.titles = Ticked_Column_Titles(run.rows.front(), run.ticked);
    run.cells.reserve(run.taken);
}

// Takes one of 99 slices, for steps 1 to 99. A slice ends where the next begins, so no row is lost
// or taken twice. With 201 rows taken and a heading row, the span is 200: step 1 covers rows 1 and
// 2, and step 99 covers rows 198 to 200. With fewer rows than slices, some slices are empty.
void takeSlice(ImportRun& run, int step) {
    const int first = run.headingRow ? 1 : 0;
    const int span = std::max(0, run.taken - first);
    // Widened to 64 bits before the multiplication, so the product is not bound by the range of
    // int.
    const int from = first + int(qint64(span) * (step - 1) / (kImportSteps - 1));
    const int to = first + int(qint64(span) * step / (kImportSteps - 1));
    // A row without cells is passed over, so cells may hold fewer rows than the span.
    for (int r = from; r < to; ++r)
        if (!run.rows.at(r).isEmpty())
            run.cells.append(Ticked_Cells(run.rows.at(r), run.ticked));
}

// The table replaced in one step: the columns rebuilt from the titles (the row-number column kept)
// and the rows appended.
int applyToDesignTable(const ImportRun& run) {
    SpreadsheetTable& table = Data_From_Excel_Window();
    // Counts the columns as they are named, Column1 upwards, and ends as the width given to each
    // new row. It stays 0 when the first row had no cells; the table's columns are then left
    // alone.
    int columns = 0;
    if (run.firstRowHasCells) {
        while (table.ColList.size() > 1)
            table.ColList.removeLast();
        for (const QString& title : run.titles)
            table.ColList.append({QStringLiteral("Column%1").arg(++columns), title});
    }
    table.Clear_Rows();
    // Only the rows the table accepts are counted, and the sum becomes rowsImported.
    int appended = 0;
    for (const QStringList& values : run.cells)
        appended += table.Create_List_By_Array(values, columns) ? 1 : 0;
    return appended;
}

// The ticked cells row by row, left to right, to the series wizard in one step; empty cells add
// nothing. A cell's line break becomes a space, since each value is one line of a series.
int handToSeriesWizard(const ImportRun& run) {
    QStringList values;
    int changed = 0;
    for (const QStringList& cells : run.cells)
        for (const QString& cell : cells)
            if (!cell.isEmpty())
                values << One_Line_Value(cell, changed);
    // The values are handed over before the message opens, so the wizard already has them while
    // the user reads it.
    BatchWizard::defaultInstance().Create_Value_List(values);
    if (changed > 0)
        Show_MessageBox(Import_Changed_Values_Message(changed));
    // This way counts values, not rows: two rows of three filled cells give 6.
    return int(values.size());
}

// 25 of 100 gives "25 %". A total of 0 gives "0 %" rather than a division by zero.
QString percentText(double done, int total) {
    return QStringLiteral("%1 %").arg(total > 0 ? int(done * 100 / total) : 0);
}

// The button has no parent yet; it gets one when its row becomes part of the window's layout.
QPushButton* addButton(QHBoxLayout* row, const QString& title, const char* name) {
    auto* button = new QPushButton(title);
    button->setObjectName(QLatin1String(name));
    row->addWidget(button);
    return button;
}

} // namespace

// Made on first use and not deleted here, so the window and its widgets are kept from one import
// to the next. Open_excel_Wnd therefore has to reset every field it relies on.
Import_Excel* Import_Excel::defaultInstance() {
    static Import_Excel* made = new Import_Excel;
    return made;
}

// Defined here because the header only declares ProgressOwner, and destroying the unique_ptr needs
// the complete type.
Import_Excel::~Import_Excel() = default;

// Builds the widgets once and connects them. The window is the context of each connection, so the
// handlers are cut off when it is destroyed.
Import_Excel::Import_Excel() {
    window = Make_Data_Window("Import_Excel", QStringLiteral("Import from Spreadsheet"));
    window->resize(520, 460);
    auto* column = new QVBoxLayout(window);
    auto* form = new QFormLayout;
    const SheetSourceFields source = Add_Sheet_Source_Fields(form);
    file_path = source.path;
    Sheet_ComboBox = source.sheets;
    contains_header = source.headings;
    column->addLayout(form);
    ColList = new QTableWidget(0, 2);
    ColList->setObjectName(QStringLiteral("ColList"));
    ColList->setAccessibleName(QStringLiteral("Columns"));
    ColList->setHorizontalHeaderLabels({QStringLiteral("Take"), QStringLiteral("Column")});
    ColList->verticalHeader()->hide();
    ColList->horizontalHeader()->setStretchLastSection(true);
    ColList->setColumnWidth(0, 50);
    ColList->setSelectionBehavior(QAbstractItemView::SelectRows);
    column->addWidget(ColList, 1);
    auto* buttons = new QHBoxLayout;
    select_all_btn = addButton(buttons, QStringLiteral("Select All"), "Select_ALL_Pressed");
    clear_all_btn = addButton(buttons, QStringLiteral("Clear All"), "Clear_All_Pressed");
    buttons->addStretch();
    cancel_btn = addButton(buttons, QStringLiteral("Cancel"), "CancelPressed");
    ok_btn = addButton(buttons, QStringLiteral("OK"), "OKPressed");
    ok_btn->setDefault(true);
    column->addLayout(buttons);
    for (QPushButton* button : {select_all_btn, clear_all_btn, cancel_btn, ok_btn})
        button->setAccessibleName(button->text());

    QObject::connect(select_all_btn, &QPushButton::clicked, window, [this] { Select_ALL_Pressed(); });
    QObject::connect(clear_all_btn, &QPushButton::clicked, window, [this] { Clear_All_Pressed(); });
    QObject::connect(ok_btn, &QPushButton::clicked, window, [this] { OKPressed(); });
    QObject::connect(cancel_btn, &QPushButton::clicked, window, [this] { CancelPressed(); });
    QObject::connect(Sheet_ComboBox, &QComboBox::currentIndexChanged, window,
                     [this] { comboBoxSelectionDidChange(Sheet_ComboBox); });
    // Ticking a line in the list is the line's new state.
    QObject::connect(ColList, &QTableWidget::itemChanged, window, [this](QTableWidgetItem* item) {
        // The signal comes for both columns, but only the tick column holds state.
        if (item->column() != 0 || item->row() < 0 || item->row() >= ListData_xl.size())
            return;
        ListData_xl[item->row()].State = item->checkState() == Qt::Checked;
    });
    progress_ = std::make_unique<ProgressOwner>(window, counters_, percentText);
}

int Import_Excel::Open_excel_Wnd(const QString& path) {
    Excel_Sheet_Number = 1;
    file_path->setText(path);
    contains_header->setChecked(true);
    ListData_xl.clear();
    showLines();
    {
        // The box and sheetNumbers are emptied as one step with the signal held back, so the
        // handler does not run between them.
        const QSignalBlocker quiet(Sheet_ComboBox);
        Sheet_ComboBox->clear();
        sheetNumbers.clear();
    }
    sheetFailure.clear();
    rowsRead = 0;
    rowsImported = 0;
    // Loaded before the window runs, so it opens with its sheets and columns in place.
    Load_Val_Thread(path);
    Pause_Before_Running();
    window->setResult(0);
    const int code = tw::runModal(*window);
    window->hide();
    return code;
}

// The load runs on the GUI thread, and this call returns only when it has ended.
void Import_Excel::Load_Val_Thread(const QString& path) {
    tw::runOnGuiThreadAndWait([this, path] { Load_file_Func(path); });
}

void Import_Excel::Load_file_Func(const QString& path) {
    Load_Sheet_Box(window, path, Sheet_ComboBox, sheetNumbers, sheetFailure, [this] { comboBoxSelectionDidChange(Sheet_ComboBox); });
}

void Import_Excel::comboBoxSelectionDidChange(QComboBox* sender) {
    if (sender != Sheet_ComboBox)
        return;
    const int item = Sheet_ComboBox->currentIndex();
    if (item < 0 || item >= sheetNumbers.size())
        return;
    try {
        sheetFailure.clear();
        const QStringList heading = Read_Heading_Row(sheetNumbers.at(item), &sheetFailure);
        // The old sheet's lines go even when the new one gave no heading. OKPressed then finds an
        // empty list and shows sheetFailure. New lines start unticked.
        ListData_xl.clear();
        showLines();
        for (const QString& text : heading)
            Create_List(text, false);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}

// A column outside the list counts as not taken.
bool Import_Excel::Get_Selection_State(int column) const {
    return column >= 0 && column < ListData_xl.size() && ListData_xl.at(column).State;
}

void Import_Excel::Create_List(const QString& text, bool state) {
    ListData_xl.append({state, Trim_Str(text)});
    showLines();
}

void Import_Excel::showLines() {
    // Filling the cells would otherwise raise itemChanged for each one and write half-drawn rows
    // back into ListData_xl.
    const QSignalBlocker quiet(ColList);
    ColList->setRowCount(int(ListData_xl.size()));
    for (int row = 0; row < ListData_xl.size(); ++row) {
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        tick->setCheckState(ListData_xl.at(row).State ? Qt::Checked : Qt::Unchecked);
        // The cell shows no text: a screen reader names it by the column it takes.
        tick->setData(Qt::AccessibleTextRole, QStringLiteral("Take %1").arg(ListData_xl.at(row).Extension));
        ColList->setItem(row, 0, tick);
        auto* heading = new QTableWidgetItem(ListData_xl.at(row).Extension);
        heading->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ColList->setItem(row, 1, heading);
    }
}

// Changes the lines first and then redraws, since the list on screen is only a picture of
// ListData_xl.
void Import_Excel::Select_ALL_Pressed() {
    for (ImportColumnLine& line : ListData_xl)
        line.State = true;
    showLines();
}

void Import_Excel::Clear_All_Pressed() {
    for (ImportColumnLine& line : ListData_xl)
        line.State = false;
    showLines();
}

bool Import_Excel::Check_For_One_Extension_Selection() const {
    return std::any_of(ListData_xl.begin(), ListData_xl.end(), [](const ImportColumnLine& l) { return l.State; });
}

void Import_Excel::OKPressed() {
    // A second OK during a running import would start another job on the same window.
    if (importing_)
        return;
    // Exceptions must not travel through Qt's signal handling, so they end here as a message.
    try {
        if (ListData_xl.isEmpty()) {
            // A sheet that could not be read says why, rather than that it has no column.
            Show_MessageBox(sheetFailure.isEmpty() ? QStringLiteral("There is no column.") : sheetFailure);
            return;
        }
        if (!Check_For_One_Extension_Selection()) {
            Show_MessageBox(QStringLiteral("No column is selected."));
            return;
        }
        // Any mode other than "E" goes to the series wizard.
        if (open_mode == QLatin1String("E"))
            Create_Excel_List_Func(file_path->text());
        else
            Insert_file_Func(file_path->text());
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

void Import_Excel::Create_Excel_List_Func(const QString& path) { startImport(path, false); }

void Import_Excel::Insert_file_Func(const QString& path) { startImport(path, true); }

void Import_Excel::startImport(const QString&, bool toSeriesWizard) {
    // Shared by the step and end handlers, so it lives as long as either does. The choices are
    // copied in, and later changes in the window do not reach a running import.
    auto run = std::make_shared<ImportRun>();
    const int item = Sheet_ComboBox->currentIndex();
    // Without a valid item in the sheet box, the global sheet number is used.
    run->sheet = item >= 0 && item < sheetNumbers.size() ? sheetNumbers.at(item) : Excel_Sheet_Number;
    run->headingRow = contains_header->isChecked();
    for (const ImportColumnLine& line : ListData_xl)
        run->ticked.push_back(line.State);
    importing_ = true;
    ProgressJob job;
    job.total = kImportSteps;
    job.item = [run](int step) {
        try {
            // Step 0 reads and the later steps slice. After a failure or an empty sheet they run
            // through without work.
            if (step == 0)
                readSheet(*run);
            else if (run->taken > 0 && run->failure.isEmpty())
                takeSlice(*run, step);
        } catch (const std::exception& failure) {
            run->failure = QString::fromUtf8(failure.what());
            // Asks the job to stop, since the remaining steps have nothing left to do.
            Stop_Processing_Now = 1;
        }
    };
    job.finished = [this, run, toSeriesWizard](const ProgressOutcome& outcome) {
        tw::runOnGuiThreadAndWait([this, run, outcome, toSeriesWizard] {
            importing_ = false;
            rowsRead = run->rowsRead;
            // A failure, a stop or a sheet without rows leaves the design's table as it was.
            if (!run->failure.isEmpty()) {
                // Looked at before the stop, because a step that throws sets Stop_Processing_Now
                // too, and the window would otherwise close without a word.
                Show_MessageBox(run->failure);
                return endRun(0);
            }
            if (outcome.stopped || Stop_Processing_Now.load())
                return endRun(0);
            if (run->taken <= 0) {
                Show_MessageBox(kImportCorruptFile);
                return endRun(0);
            }
            try {
                // The first point at which anything outside the run is changed; everything before
                // it can be dropped without a trace.
                if (toSeriesWizard)
                    rowsImported = handToSeriesWizard(*run);
                else
                    rowsImported = applyToDesignTable(*run);
            } catch (const std::exception& failure) {
                Show_MessageBox(QString::fromUtf8(failure.what()));
                return endRun(0);
            }
            endRun(1);
        });
    };
    Start_Progress_Job(*progress_, std::move(job));
}

// Has no effect while an import runs; the progress panel's Stop is the way out then.
void Import_Excel::CancelPressed() {
    if (importing_)
        return;
    endRun(0);
}

// Ends the modal run with its code: 1 for an import carried out, 0 for the rest. The QPointer is
// null once the window has been destroyed.
void Import_Excel::endRun(int code) {
    if (window)
        window->done(code);
}

// The leading :: picks the free function. Without it the member's own name is found first, and
// Hide_Destroy_Modeless would call itself without end.
void Import_Excel::Show_Create_Modeless() { ::Show_Create_Modeless(window); }
void Import_Excel::Hide_Destroy_Modeless() { ::Hide_Destroy_Modeless(); }
