/*
 * Runs the window that writes ticked columns of a sheet as series files, either one series for
 * each column or all of them into one. Choosing a sheet fills ListData_xl, which holds each
 * column's tick, heading and series name, and OK checks the input and copies it into a
 * SheetToSeriesRun. The job's single step reads the sheet and makes all file contents in memory;
 * only its end, on the GUI thread, writes them to the series folder. Until a write succeeds the
 * window stays open, so the user can correct the input and press OK again. Answers about existing
 * files are kept in globals that are reset on each opening.
 */
#include "datasources/Import_Excel_DataSheet.h"

#include "datasources/BatchWizard.h"
#include "datasources/DataTableView.h"
#include "datasources/ImportValues.h"
#include "datasources/SeriesBound.h"
#include "datasources/SeriesStore.h"
#include "datasources/SheetBoxLoading.h"
#include "datasources/SpreadsheetImport.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "progress/PleaseWait.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "platform/ButtonState.h"
#include "platform/Alerts.h"
#include "platform/ModalRunner.h"
#include "platform/OneLineText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

// What one writing reads and makes. The first fields are fixed when OK starts it; the rest are
// written by the job's thread alone and read on the GUI thread once the job has ended.
struct SheetToSeriesRun {
    // The number passed to Read_Sheet_Rows, not the position in the sheet box.
    int sheet = 1;
    bool headingRow = true;
    // One entry for each line of the column list, ticked or not, so the index is the column in the
    // sheet.
    std::vector<bool> ticked;
    bool eachColumn = true;
    // Runs in step with columns and series: entry i of all three belongs to the i-th ticked
    // column, not to column i of the sheet.
    QStringList names;   // each-column way: the cleaned name of each ticked column, in order
    QStringList columns; // each-column way: each ticked column as the list shows it, in order
    QString fillName;  // fill way
    // 0 makes a new series, 1 replaces one and 2 adds to one; these are the ids of the radio
    // buttons in matrix_fill_type.
    int fillOption = 0;

    int rowsRead = 0;          // the records read, the heading row not counted
    bool headingAlone = false; // the sheet held its heading row and nothing else
    // When set, nothing is written and this text is shown.
    QString failure;
    QList<QByteArray> series; // each-column way: the series file of each ticked column
    QByteArray filled;         // fill way
    // Values that held a line break, summed over all columns, for one message at the end.
    int changed = 0;
};

namespace {

// The columns of the list: the tick, the heading and the series name.
enum { kTakeColumn = 0, kHeadingColumn = 1, kHeaderColumn = 2 };

// Shown for a sheet without records, except when the one-series way meets a sheet with no rows at
// all.
const QString kNoDataInSheet = QStringLiteral(
    "There is no data in selected sheet.\nPlease select another Sheet/Spreadsheet File.\nEither file is corrupted or "
    "selected file contains invalid characters.");
// Asked in the one-series way, when the name typed for a new series is already taken.
const QString kReplaceQuestion = QStringLiteral("Batch Processing Series already exists. Do you want to replace it?");

QPushButton* addButton(QHBoxLayout* row, const QString& title, const char* name) {
    auto* button = new QPushButton(title);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(title);
    row->addWidget(button);
    return button;
}

// Rows end at their last cell, so a column past the end of a short row reads as empty.
QString cellText(const QStringList& row, int c) { return c < row.size() ? Trim_Str(row.at(c)) : QString(); }

// The series file of `values`, or the run's failure when it would be over the bound.
bool madeWithinBound(SheetToSeriesRun& run, const QStringList& values, QByteArray& bytes) {
    // No bytes come back when the values are over the bound; the caller's bytes are then left as
    // they were.
    std::optional<QByteArray> made = Series_File_Bytes_Within_Bound(values);
    if (!made) {
        run.failure = Import_Too_Large_Message();
        return false;
    }
    bytes = std::move(*made);
    return true;
}

// Every series is made and checked against the bound here, before anything is written.
void readAndMake(SheetToSeriesRun& run) {
    QString failure;
    const QList<QStringList> rows = Read_Sheet_Rows(run.sheet, &failure);
    if (!failure.isEmpty()) {
        Show_NSLog_Message(failure);
        run.failure = failure;
        return;
    }
    // Index of the first record: 1 when the first row is a heading, otherwise 0.
    const int first = run.headingRow ? 1 : 0;
    // The heading row is no record: a sheet of headings alone has nothing to import.
    run.rowsRead = qMax(0, int(rows.size()) - first);
    // A single row with the heading box ticked gives 0 records and true. A sheet with no rows
    // gives 0 and false, which leads to another message in the one-series way.
    run.headingAlone = run.rowsRead == 0 && !rows.isEmpty();
    if (run.rowsRead == 0)
        return;
    if (run.eachColumn) {
        // Every ticked column, a heading-less one past the first row's last cell too: the first
        // row is only as long as its last cell.
        for (int c = 0; c < int(run.ticked.size()); ++c) {
            if (!run.ticked[c])
                continue;
            // One value for each record, an empty one where the row has no such cell, so line n of
            // each series comes from the same record.
            QStringList values;
            values.reserve(rows.size());
            for (int r = first; r < rows.size(); ++r)
                values << One_Line_Value(cellText(rows.at(r), c), run.changed);
            // The entry is added first and filled in place. Over the bound the whole run fails, so
            // the half-made list is never written.
            run.series.append(QByteArray());
            if (!madeWithinBound(run, values, run.series.back()))
                return;
        }
        return;
    }
    // Row by row, left to right: with both columns ticked, rows "a", "b" and "c", "d" give a, b,
    // c, d.
    QStringList filled;
    for (int r = first; r < rows.size(); ++r) {
        const QStringList& row = rows.at(r);
        // Ends at the shorter of the row and the tick list. A short row adds nothing for its
        // missing cells, while an empty cell inside the row adds an empty value.
        for (int c = 0; c < row.size() && c < int(run.ticked.size()); ++c)
            if (run.ticked[c])
                filled << One_Line_Value(Trim_Str(row.at(c)), run.changed);
    }
    // The result needs no test here, because a refusal is already recorded in the run's failure.
    madeWithinBound(run, filled, run.filled);
}

// The keep-or-replace question of the each-column way; sets replace_keep_file_flag and, with
// "Apply to All" ticked, Msg_Apply_All_Chk.
void askKeepOrReplace(const QString& name) {
    tw::AlertRequest request;
    request.message = QStringLiteral("File already exists\n\n") + name +
                      QStringLiteral("\n\nFile already exists in this location.\n\nDo you want to Keep or Replace it?");
    request.buttons = {QStringLiteral("Keep Both"), QStringLiteral("Replace"), QStringLiteral("Cancel")};
    request.style = tw::AlertStyle::Warning;
    request.checkBox = tw::AlertCheckBox{QStringLiteral("Apply to All"), true, false};
    const tw::AlertAnswer answer = tw::runAlertWithCheckBox(request);
    // One line for each button, without and with "Apply to All": Keep Both gives 1 or 3, Replace 0
    // or 2, Cancel 4 or 5. Replace with the box ticked picks codes[1][1], which is 2, and
    // writeEachColumn treats it like 0.
    static const int codes[3][2] = {{1, 3}, {0, 2}, {4, 5}};
    // An answer that is none of the three buttons counts as Cancel.
    const int button = answer.button >= 0 && answer.button < 3 ? answer.button : 2;
    replace_keep_file_flag = codes[button][answer.checked ? 1 : 0];
    // From now on the question is not asked again, and replace_keep_file_flag keeps this answer
    // for the rest of the columns.
    if (answer.checked)
        Msg_Apply_All_Chk = 1;
}

} // namespace

// Made on first use and not deleted here. The window is used again for each import, so
// Open_excel_datasheet_Wnd has to put back what the last one left.
Import_Excel_DataSheet* Import_Excel_DataSheet::defaultInstance() {
    static Import_Excel_DataSheet* made = new Import_Excel_DataSheet;
    return made;
}

// Defined here because destroying a unique_ptr needs the complete ProgressOwner type.
Import_Excel_DataSheet::~Import_Excel_DataSheet() = default;

// Builds the window once: the sheet fields, the column list, the two ways, the box for the
// one-series way and the buttons. The connections use the window as context and end with it.
Import_Excel_DataSheet::Import_Excel_DataSheet() {
    window = Make_Data_Window("Import_Excel_DataSheet", QStringLiteral("Spreadsheet to Series"));
    window->resize(560, 540);
    auto* column = new QVBoxLayout(window);
    auto* form = new QFormLayout;
    const SheetSourceFields source = Add_Sheet_Source_Fields(form);
    file_path = source.path;
    Sheet_ComboBox = source.sheets;
    contains_header = source.headings;
    column->addLayout(form);

    ColList = new QTableWidget(0, 3);
    ColList->setObjectName(QStringLiteral("ColList"));
    ColList->setAccessibleName(QStringLiteral("Columns"));
    ColList->setHorizontalHeaderLabels({QStringLiteral("Take"), QStringLiteral("Column"), QStringLiteral("Series name")});
    ColList->horizontalHeaderItem(kHeaderColumn)->setData(Qt::UserRole, QStringLiteral("Header"));
    ColList->verticalHeader()->hide();
    ColList->horizontalHeader()->setStretchLastSection(true);
    ColList->setColumnWidth(kTakeColumn, 50);
    ColList->setColumnWidth(kHeadingColumn, 200);
    column->addWidget(ColList, 1);

    // The group makes the two ways exclusive: checking one unchecks the other.
    auto* ways = new QButtonGroup(window);
    Each_col_RD = new QRadioButton(QStringLiteral("Each column as a series of its own"));
    Each_col_RD->setObjectName(QStringLiteral("Each_col_RD"));
    Fill_col_RD = new QRadioButton(QStringLiteral("All columns into one series"));
    Fill_col_RD->setObjectName(QStringLiteral("Fill_col_RD"));
    for (QRadioButton* way : {Each_col_RD, Fill_col_RD}) {
        way->setAccessibleName(way->text());
        ways->addButton(way);
        column->addWidget(way);
    }
    fill_box = new QGroupBox(QStringLiteral("One series"));
    fill_box->setObjectName(QStringLiteral("fill_box"));
    fill_box->setAccessibleName(QStringLiteral("One series"));
    auto* fill = new QVBoxLayout(fill_box);
    auto* options = new QHBoxLayout;
    // A group of its own, so that choosing an option here does not uncheck one of the two ways
    // above.
    matrix_fill_type = new QButtonGroup(window);
    const char* optionNames[] = {"matrix_fill_new", "matrix_fill_replace", "matrix_fill_add"};
    const QString optionTitles[] = {QStringLiteral("New series"), QStringLiteral("Replace a series"),
                                    QStringLiteral("Add to a series")};
    for (int option = 0; option < 3; ++option) {
        auto* radio = new QRadioButton(optionTitles[option]);
        radio->setObjectName(QLatin1String(optionNames[option]));
        radio->setAccessibleName(optionTitles[option]);
        // The index becomes the button's id, which reaches Fill_Type_CellClick and later
        // fillOption. The order of the two name tables therefore fixes what 0, 1 and 2 do.
        matrix_fill_type->addButton(radio, option);
        options->addWidget(radio);
    }
    fill->addLayout(options);
    list_name = new QLineEdit;
    list_name->setObjectName(QStringLiteral("list_name"));
    list_name->setAccessibleName(QStringLiteral("New series name"));
    tw::keepOneLine(list_name);
    fill->addWidget(list_name);
    List_ComboBox = new QComboBox;
    List_ComboBox->setObjectName(QStringLiteral("List_ComboBox"));
    List_ComboBox->setAccessibleName(QStringLiteral("Existing series"));
    fill->addWidget(List_ComboBox);
    column->addWidget(fill_box);

    auto* buttons = new QHBoxLayout;
    select_all_btn = addButton(buttons, QStringLiteral("Select All"), "Select_ALL_Pressed");
    clear_all_btn = addButton(buttons, QStringLiteral("Clear All"), "Clear_All_Pressed");
    buttons->addStretch();
    cancel_btn = addButton(buttons, QStringLiteral("Cancel"), "CancelPressed");
    ok_btn = addButton(buttons, QStringLiteral("OK"), "OKPressed");
    ok_btn->setDefault(true);
    column->addLayout(buttons);

    QObject::connect(select_all_btn, &QPushButton::clicked, window, [this] { Select_ALL_Pressed(); });
    QObject::connect(clear_all_btn, &QPushButton::clicked, window, [this] { Clear_All_Pressed(); });
    QObject::connect(ok_btn, &QPushButton::clicked, window, [this] { OKPressed(); });
    QObject::connect(cancel_btn, &QPushButton::clicked, window, [this] { CancelPressed(); });
    tw::onStateChange(Each_col_RD, window, [this] { Each_Col_RD_Click(); });
    tw::onStateChange(Fill_col_RD, window, [this] { Fill_Col_RD_Click(); });
    QObject::connect(matrix_fill_type, &QButtonGroup::idToggled, window, [this](int id, bool on) {
        // A change raises this twice, for the button going off and the one going on; only the
        // latter is the choice.
        if (on)
            Fill_Type_CellClick(id);
    });
    QObject::connect(Sheet_ComboBox, &QComboBox::currentIndexChanged, window,
                     [this] { comboBoxSelectionDidChange(Sheet_ComboBox); });
    // A tick or an edited series name in the list is the line's new state.
    QObject::connect(ColList, &QTableWidget::itemChanged, window, [this](QTableWidgetItem* item) {
        // Signals for a row the list does not have are dropped. The heading column has no branch
        // because it cannot be edited.
        if (item->row() < 0 || item->row() >= ListData_xl.size())
            return;
        if (item->column() == kTakeColumn)
            ListData_xl[item->row()].State = item->checkState() == Qt::Checked;
        else if (item->column() == kHeaderColumn)
            ListData_xl[item->row()].Header = item->text();
    });
    progress_ = std::make_unique<ProgressOwner>(window, counters_, progressTextOfDone);
}

void Import_Excel_DataSheet::Open_excel_datasheet_Wnd(const QString& path) {
    series_written = 0;
    // The last import's answer and its "Apply to All" are forgotten, so existing files are asked
    // about afresh.
    replace_keep_file_flag = 0;
    Msg_Apply_All_Chk = 0;
    Msg_Apply_All_Chk_for_in_use = 0;
    matrix_fill_type->button(0)->setChecked(true);
    // Called directly because setChecked raises no signal when the button is already checked, as
    // it may be from the last opening.
    Fill_Type_CellClick(0);
    // Each opening starts with one series for each column, whatever was chosen last time.
    Each_Col_RD_Click();
    Excel_Sheet_Number = 1;
    file_path->setText(path);
    contains_header->setChecked(true);
    ListData_xl.clear();
    showLines();
    {
        // The box and its numbers are emptied together with the signal held back, so the handler
        // does not run between the two.
        const QSignalBlocker quiet(Sheet_ComboBox);
        Sheet_ComboBox->clear();
        sheetNumbers.clear();
    }
    sheetFailure.clear();
    List_ComboBox->clear();
    list_name->clear();
    // Runs on the GUI thread and is waited for, so the sheets and columns are in place before the
    // window is shown.
    tw::runOnGuiThreadAndWait([this, path] { Load_file_Func(path); });
    // The series that can be replaced or added to, read anew on each opening because imports add
    // files to the folder.
    List_ComboBox->addItems(Get_datasheet_File_Name_Array(Data_Folder_Path));
    if (List_ComboBox->count() > 0)
        List_ComboBox->setCurrentIndex(0);
    Pause_Before_Running();
    window->raise();
    window->activateWindow();
    window->setResult(0);
    // The result code is not passed on; series_written tells how many series the opening produced.
    tw::runModal(*window);
    window->hide();
}

void Import_Excel_DataSheet::Load_file_Func(const QString& path) {
    Load_Sheet_Box(window, path, Sheet_ComboBox, sheetNumbers, sheetFailure, [this] { comboBoxSelectionDidChange(Sheet_ComboBox); });
}

void Import_Excel_DataSheet::comboBoxSelectionDidChange(QComboBox* sender) {
    if (sender != Sheet_ComboBox)
        return;
    const int item = Sheet_ComboBox->currentIndex();
    if (item < 0 || item >= sheetNumbers.size())
        return;
    try {
        // The position in the box, counted from 1. The reads take sheetNumbers, and runOf falls
        // back to this global only when the box has no valid item.
        Excel_Sheet_Number = item + 1;
        sheetFailure.clear();
        // Read before the list is touched, since the result decides between three cases: a failure
        // empties the list, no heading keeps it, and a heading replaces it.
        const QStringList heading = Read_Heading_Row(sheetNumbers.at(item), &sheetFailure);
        // A sheet that could not be read offers no column of another sheet's.
        if (!sheetFailure.isEmpty()) {
            ListData_xl.clear();
            showLines();
        }
        // A sheet without a first row leaves the list as it was.
        if (heading.isEmpty())
            return;
        ListData_xl.clear();
        // The heading serves twice: trimmed as the column's title, and as it stands as the
        // proposed series name, which is cleaned only when OK is pressed.
        for (const QString& text : heading)
            Create_List(text, false, text);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}

// Adds the line to ListData_xl and redraws the whole list from it.
void Import_Excel_DataSheet::Create_List(const QString& text, bool state, const QString& name) {
    ListData_xl.append({state, Trim_Str(text), name});
    showLines();
}

void Import_Excel_DataSheet::showLines() {
    // Setting the items would otherwise raise itemChanged, and the handler would write into
    // ListData_xl while it is being read here.
    const QSignalBlocker quiet(ColList);
    ColList->setRowCount(int(ListData_xl.size()));
    for (int row = 0; row < ListData_xl.size(); ++row) {
        const SeriesColumnLine& line = ListData_xl.at(row);
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        tick->setCheckState(line.State ? Qt::Checked : Qt::Unchecked);
        ColList->setItem(row, kTakeColumn, tick);
        auto* heading = new QTableWidgetItem(line.Extension);
        heading->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ColList->setItem(row, kHeadingColumn, heading);
        auto* name = new QTableWidgetItem(line.Header);
        // The series name is the one text the user may edit; the handler for itemChanged carries
        // the edit back into Header.
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        ColList->setItem(row, kHeaderColumn, name);
    }
}

void Import_Excel_DataSheet::Select_ALL_Pressed() {
    // The state is set in the lines and the list redrawn from them. Edited series names survive,
    // since they are held in the lines too.
    for (SeriesColumnLine& line : ListData_xl)
        line.State = true;
    showLines();
}

void Import_Excel_DataSheet::Clear_All_Pressed() {
    for (SeriesColumnLine& line : ListData_xl)
        line.State = false;
    showLines();
}

// Also runs in answer to the buttons' own signals. It does not go round in circles, because
// setting a button to the state it already has raises no signal.
void Import_Excel_DataSheet::Each_Col_RD_Click() {
    Each_col_RD->setChecked(true);
    Fill_col_RD->setChecked(false);
    fill_box->setEnabled(false);
    ColList->setColumnHidden(kHeaderColumn, false);
}

// The series names are hidden, not cleared: they come back when the user returns to the other way.
void Import_Excel_DataSheet::Fill_Col_RD_Click() {
    Each_col_RD->setChecked(false);
    Fill_col_RD->setChecked(true);
    fill_box->setEnabled(true);
    ColList->setColumnHidden(kHeaderColumn, true);
}

void Import_Excel_DataSheet::Fill_Type_CellClick(int option) {
    // An id outside 0 to 2 falls back to a new series. After this exactly one of the name field
    // and the series box is visible.
    fill_col_option = option >= 0 && option <= 2 ? option : 0;
    list_name->setVisible(fill_col_option == 0);
    List_ComboBox->setVisible(fill_col_option != 0);
}

void Import_Excel_DataSheet::OKPressed() {
    // A second OK would start another job while the first is still running.
    if (importing_)
        return;
    try {
        // A sheet that could not be read says why, rather than that it has no column.
        if (ListData_xl.isEmpty())
            return Show_MessageBox(sheetFailure.isEmpty() ? QStringLiteral("There is no column.") : sheetFailure);
        if (std::none_of(ListData_xl.begin(), ListData_xl.end(), [](const SeriesColumnLine& l) { return l.State; }))
            return Show_MessageBox(QStringLiteral("No column is selected."));
        // The checks below concern the one-series way alone; the names of single columns are
        // checked in Create_file_For_Col_Func.
        if (Each_col_RD->isChecked())
            return Create_file_For_Col_Func(file_path->text());
        if (fill_col_option != 0 && Trim_Str(List_ComboBox->currentText()).isEmpty())
            return Show_MessageBox(QStringLiteral("Please select list name."));
        // Tested on the cleaned name, so a text of which nothing would be left is refused like an
        // empty one.
        if (fill_col_option == 0 && Typed_File_Name(list_name->text()).isEmpty())
            return Show_MessageBox(QStringLiteral("Please enter list name."));
        Insert_file_Func(file_path->text());
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

namespace {
// Copies the user's choices into a new run, so that the job's thread does not touch the widgets or
// ListData_xl.
std::shared_ptr<SheetToSeriesRun> runOf(const QList<SeriesColumnLine>& lines, const QList<int>& sheets, int item,
                                        bool headingRow) {
    auto run = std::make_shared<SheetToSeriesRun>();
    run->sheet = item >= 0 && item < sheets.size() ? sheets.at(item) : Excel_Sheet_Number;
    run->headingRow = headingRow;
    // Unticked lines go in too; leaving them out would shift the index away from the sheet's
    // column.
    for (const SeriesColumnLine& line : lines)
        run->ticked.push_back(line.State);
    return run;
}
} // namespace

void Import_Excel_DataSheet::Create_file_For_Col_Func(const QString&) {
    auto run = runOf(ListData_xl, sheetNumbers, Sheet_ComboBox->currentIndex(), contains_header->isChecked());
    run->eachColumn = true;
    // Every name is checked before anything is read or written: a heading wrapped in its cell, or
    // holding a tab, names its series on one line, cut to what the series folder takes in one name.
    for (const SeriesColumnLine& line : ListData_xl) {
        if (!line.State)
            continue;
        const QString name = Typed_File_Name(line.Header);
        // One bad name refuses the whole import, and the run is dropped before the job starts.
        if (name.isEmpty())
            return Show_MessageBox(QStringLiteral("Please enter valid series name."));
        // Name and heading are added together and in list order, the order in which readAndMake
        // makes the series, so the three lists match by index.
        run->names << Fit_Series_Name(Data_Folder_Path, name);
        run->columns << line.Extension;
    }
    start(run);
}

void Import_Excel_DataSheet::Insert_file_Func(const QString&) {
    auto run = runOf(ListData_xl, sheetNumbers, Sheet_ComboBox->currentIndex(), contains_header->isChecked());
    run->eachColumn = false;
    run->fillOption = fill_col_option;
    // The name comes from whichever field is visible: the typed one for a new series, the chosen
    // one for replace and add.
    run->fillName = Typed_File_Name(fill_col_option == 0 ? list_name->text() : List_ComboBox->currentText());
    if (run->fillName.isEmpty())
        return Show_MessageBox(QStringLiteral("Please enter list name."));
    // Only a new series asks. Replace and add are choices the user has already made for an
    // existing series. Answering No returns to the open window.
    if (run->fillOption == 0 && Series_File_Exists(Data_Folder_Path, run->fillName) &&
        !Show_YES_NO_MessageBox(kReplaceQuestion))
        return;
    start(run);
}

void Import_Excel_DataSheet::start(std::shared_ptr<SheetToSeriesRun> run) {
    // Set before the job starts, so OK and Cancel do nothing until its end clears it.
    importing_ = true;
    ProgressJob job;
    // Reading and making are a single step, so a Stop is seen only after it. That is early enough,
    // because nothing has been written by then.
    job.total = 1;
    job.item = [run](int) {
        try {
            readAndMake(*run);
        } catch (const std::exception& failure) {
            // Caught on the job's thread and carried over as text, so the end can show it on the
            // GUI thread.
            run->failure = QString::fromUtf8(failure.what());
        }
    };
    job.finished = [this, run](const ProgressOutcome& outcome) {
        // Both the messages and the file writing run on the GUI thread, and the job's end waits
        // for them.
        tw::runOnGuiThreadAndWait([this, run, outcome] {
            importing_ = false;
            // A failure, a stop or a sheet without rows writes nothing and keeps the window open.
            if (!run->failure.isEmpty())
                return Show_MessageBox(run->failure);
            // A stopped run is dropped without a message; the window stays open with the user's
            // choices.
            if (outcome.stopped || Stop_Processing_Now.load())
                return;
            // Each-column runs and sheets with only a heading get the longer message; an empty
            // sheet in the one-series way gets the corrupt-file one.
            if (run->rowsRead == 0)
                return Show_MessageBox(run->eachColumn || run->headingAlone ? kNoDataInSheet : kImportCorruptFile);
            try {
                if (run->eachColumn)
                    writeEachColumn(*run);
                else
                    writeFilled(*run);
            } catch (const std::exception& failure) {
                return Show_MessageBox(QString::fromUtf8(failure.what()));
            }
        });
    };
    Start_Progress_Job(*progress_, std::move(job));
}

void Import_Excel_DataSheet::writeEachColumn(const SheetToSeriesRun& run) {
    // Each ticked column is written, or the run stops at the column that could not be, naming it,
    // and takes back the series it made anew: no import is left half done.
    QStringList made;
    // Goes through both lists only as far as the shorter one reaches, so neither index can run
    // over.
    for (int i = 0; i < run.series.size() && i < run.names.size(); ++i) {
        const QString& name = run.names.at(i);
        QString path = Series_File_Path(Data_Folder_Path, name);
        bool existed = Series_File_Exists(Data_Folder_Path, name);
        if (existed) {
            // With "Apply to All" given earlier, the question is skipped and the flag still holds
            // that answer.
            if (!Msg_Apply_All_Chk)
                askKeepOrReplace(name);
            // 1 and 3 keep both files, 0 and 2 replace, and 4 and 5 pass over this column.
            const int answer = replace_keep_file_flag;
            if (answer == 1 || answer == 3) {
                // The new file gets a path of its own. It then counts as made anew, so a later
                // failure removes it while the older file stays.
                path = Check_Exist_Path_and_Create_New(path, 1);
                existed = false;
            } else if (answer != 0 && answer != 2) {
                // Cancel leaves out this column only; the loop goes on with the next one.
                continue;
            }
        }
        QString error;
        if (!Write_File_Atomically(path, run.series.at(i), &error)) {
            Show_NSLog_Message(error);
            // Only files made anew are deleted. Deleting a replaced one would take away a series
            // that was there before the import.
            for (const QString& written : made)
                Delete_File(written);
            // Takes back just the deleted files: after three writes, one of them a replacement,
            // made holds 2 and series_written ends at 1 more than before the run.
            series_written -= int(made.size());
            // The three texts are filled in by one call, so a "%1" inside a name is not taken for
            // a place marker. The window stays open.
            return Show_MessageBox(QStringLiteral("The column \u201c%1\u201d could not be written as the series "
                                                  "\u201c%2\u201d: the import stopped there, and the series it had "
                                                  "made anew were removed.\n%3")
                                       .arg(run.columns.value(i), name, error));
        }
        ++series_written;
        if (!existed)
            made << path;
    }
    // Lets the series wizard show the new files in its list.
    if (file_name_Insert == 1)
        BatchWizard::defaultInstance().Fill_List();
    if (run.changed > 0)
        Show_MessageBox(Import_Changed_Values_Message(run.changed));
    // Closes the window even when every column was passed over; series_written then has not
    // changed.
    endRun(1);
}

void Import_Excel_DataSheet::writeFilled(const SheetToSeriesRun& run) {
    const QString path = Series_File_Path(Data_Folder_Path, run.fillName);
    // Stays empty for a new or replaced series, so the file ends up with the new values alone.
    QByteArray bytes;
    // Adding keeps the series' own bytes and starts the new values on a line of their own.
    if (run.fillOption == 2) {
        QFile existing(path);
        // A series that has vanished since the box was filled is not an error: the values then
        // start a new file.
        if (existing.exists()) {
            if (!existing.open(QIODevice::ReadOnly))
                return Show_MessageBox(QStringLiteral("Error in file accessing."));
            bytes = existing.readAll();
            // Without this the first new value would join the last old one: "a", "b" without a
            // final line end plus "c" would read "a", "bc".
            if (!bytes.isEmpty() && !bytes.endsWith('\n'))
                bytes += '\n';
        }
    }
    bytes += run.filled;
    // Added to a series, the values may make more than a series holds.
    if (!Series_Bytes_Within_Bound(bytes))
        return Show_MessageBox(Import_Too_Large_Message());
    QString error;
    // A failed write leaves series_written alone and the window open.
    if (!Write_File_Atomically(path, bytes, &error)) {
        Show_NSLog_Message(error);
        return Show_MessageBox(File_Access_Error_Message(error));
    }
    ++series_written;
    if (file_name_Insert == 1)
        BatchWizard::defaultInstance().Fill_List();
    if (run.changed > 0)
        Show_MessageBox(Import_Changed_Values_Message(run.changed));
    // Reached only after a successful write; each return above leaves the window open.
    endRun(1);
}

void Import_Excel_DataSheet::CancelPressed() {
    // Ignored during a run, so the window cannot be closed by this button while the job still has
    // its end to report.
    if (importing_)
        return;
    endRun(0);
}

// The code goes to the dialog as its result. The QPointer is null once the window has been
// destroyed, and the call then does nothing.
void Import_Excel_DataSheet::endRun(int code) {
    if (window)
        window->done(code);
}
