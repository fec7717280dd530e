/*
 * Builds the sheet where the user picks file names, image type, record range and folder for an
 * export, and turns the picks into an ExportOptions. The window is reused, so
 * Reset_Export_Controls must run first, then the source lists and range values are filled, and
 * then the sheet is shown. Handlers keep dependent controls enabled or hidden to match the chosen
 * row and the batch box, and steppers copy their values into the text fields beside them.
 * exportOkay checks the input and stores the result in chosen, while exportCancel blanks the names
 * there; both end the dialog.
 */
#include "export/ExportWindow.h"

#include "platform/ButtonState.h"

#include "canvas/TypedNumber.h"
#include "datasources/DataSourceWindows.h"
#include "datasources/SpreadsheetTable.h"
#include "export/ExportChoices.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "platform/AccessibleControlNames.h"

#include "platform/TypedNumberBox.h"
#include "platform/WidgetMaker.h"

#include <QButtonGroup>
#include <QSignalBlocker>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Upper limit of the steppers while the batch box is off, and their limit until a record count is
// set.
constexpr int kUnboundedTotal = 999999;

// Hands the same widget back, so a control can be made, named and stored in one expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QRadioButton* radio(const QString& title, const char* name) {
    return named(new QRadioButton(title), name);
}

// A stepper beside its field, arrows only.
QSpinBox* stepper(const char* name) {
    // The lower limit of 1 matches record numbers, which count from 1 in this sheet.
    auto* s = named(new QSpinBox, name);
    s->setRange(1, kUnboundedTotal);
    make::arrowsOnly(s);
    return s;
}

// Starts at 1 like the steppers' lowest value, so field and stepper agree before a first change
// signal.
QLineEdit* numberField(const char* name) {
    auto* f = named(new QLineEdit(QStringLiteral("1")), name);
    f->setMaximumWidth(80);
    return f;
}

// A box and everything inside it, enabled together.
void enableBox(QWidget* box, bool on) {
    // Enabling a parent in Qt does not bring back a child that was itself disabled, and other
    // handlers here disable children one by one. Setting the flag on all descendants overrides
    // those, so a caller that wants part of the box off must disable that part afterwards.
    box->setEnabled(on);
    for (QWidget* child : box->findChildren<QWidget*>())
        child->setEnabled(on);
}

// An empty text and the list's prompt entry both mean that nothing was chosen.
bool isPlaceholder(const QString& name) {
    return name.isEmpty() || name == QLatin1String("<--Select-->");
}

} // namespace

// The button group makes the rows exclusive and gives each button its list position as id, so
// selectedRow can return the row directly. The order of `rows` is therefore part of the meaning of
// every row number used below.
RadioMatrix::RadioMatrix(QWidget* parent, const char* name, const QList<QRadioButton*>& rows)
    : QWidget(parent), rows_(rows), group_(new QButtonGroup(this)) {
    setObjectName(QLatin1String(name));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < rows_.size(); ++i) {
        column->addWidget(rows_[i]);
        group_->addButton(rows_[i], i);
    }
}

void RadioMatrix::selectCellAtRow(int row) {
    // value() yields a null pointer for a row outside the list, so a bad row leaves the selection
    // as it is.
    if (QRadioButton* cell = rows_.value(row))
        cell->setChecked(true);
}

// Gives -1 while no row is checked, which callers must allow for.
int RadioMatrix::selectedRow() const {
    return group_->checkedId();
}

// Creates the controls and connects them, but leaves the starting state to Reset_Export_Controls:
// no naming row or side is checked yet here. Controls put into a layout become children of the
// widget that owns the layout, so Qt deletes them with the window.
ExportWindow::ExportWindow(QWidget* parent) : ModalDialog(parent, "ExportWindow") {
    setWindowTitle(QStringLiteral("Export Labels"));
    auto* page = new QVBoxLayout(this);

    // Naming: the radio buttons are the matrix's rows.
    auto* naming = new QGroupBox(QStringLiteral("File names"));
    auto* namingRow = new QHBoxLayout(naming);
    exp_rad_def = radio(QStringLiteral("Default (e.g: Label 1, Label 2, Label 3 ...)"), "exp_rad_def");
    exp_rad_sn = radio(QStringLiteral("Series name and number"), "exp_rad_sn");
    exp_rad_sv = radio(QStringLiteral("Series value"), "exp_rad_sv");
    exp_rad_snv = radio(QStringLiteral("Series name and value"), "exp_rad_snv");
    exp_rad_cus = radio(QStringLiteral("Custom name"), "exp_rad_cus");
    exp_rad_exl_col = radio(QStringLiteral("Spreadsheet column value"), "exp_rad_exl_col");
    // The order is fixed by the row numbers used elsewhere: 0 default, 1 to 3 the series schemes,
    // 4 custom, 5 spreadsheet column. exportOkay uses the row as an index into its token table, so
    // a row moved here must move there and in the enabling rules too.
    ex_bar_matrix_file_name = new RadioMatrix(naming, "ex_bar_matrix_file_name",
                                              {exp_rad_def, exp_rad_sn, exp_rad_sv, exp_rad_snv, exp_rad_cus,
                                               exp_rad_exl_col});
    namingRow->addWidget(ex_bar_matrix_file_name);
    auto* sources = new QVBoxLayout;
    series_radio_box = named(new QGroupBox(QStringLiteral("Series")), "series_radio_box");
    auto* seriesRow = new QHBoxLayout(series_radio_box);
    Used_Seres_Label = named(new QLabel(QStringLiteral("Used series:")), "Used_Seres_Label");
    Used_Seres_In_Design = named(new QComboBox, "Used_Seres_In_Design");
    View_export_Series_btn = named(new QPushButton(QStringLiteral("View")), "View_export_Series_btn");
    seriesRow->addWidget(Used_Seres_Label);
    seriesRow->addWidget(Used_Seres_In_Design, 1);
    seriesRow->addWidget(View_export_Series_btn);
    excel_radio_box = named(new QGroupBox(QStringLiteral("Spreadsheet")), "excel_radio_box");
    auto* excelRow = new QHBoxLayout(excel_radio_box);
    Used_Excel_Col_In_Design = named(new QComboBox, "Used_Excel_Col_In_Design");
    // A hidden partner of the column list: entry i holds the column number of title i. The two
    // must be filled and cleared together.
    Used_Excel_Col_Index = named(new QComboBox, "Used_Excel_Col_Index");
    Used_Excel_Col_Index->hide();
    View_export_Exl_Col_btn = named(new QPushButton(QStringLiteral("View")), "View_export_Exl_Col_btn");
    excelRow->addWidget(Used_Excel_Col_In_Design, 1);
    excelRow->addWidget(Used_Excel_Col_Index);
    excelRow->addWidget(View_export_Exl_Col_btn);
    ex_bar_cus_name = named(new QLineEdit, "ex_bar_cus_name");
    ex_bar_cus_name->setPlaceholderText(QStringLiteral("Custom name"));
    sources->addWidget(series_radio_box);
    sources->addWidget(excel_radio_box);
    sources->addWidget(ex_bar_cus_name);
    sources->addStretch();
    namingRow->addLayout(sources, 1);
    page->addWidget(naming);

    // Prefix, suffix, type and side.
    auto* options = new QHBoxLayout;
    const PrefixSuffixControls affixes = Make_Prefix_Suffix_Controls();
    prefix_suffix_chk_box = affixes.prefix_suffix_chk_box;
    prefix_sufix_box = affixes.prefix_sufix_box;
    ex_bar_prefix = affixes.ex_bar_prefix;
    ex_bar_suffix = affixes.ex_bar_suffix;
    auto* affixColumn = new QVBoxLayout;
    affixColumn->addWidget(prefix_suffix_chk_box);
    affixColumn->addWidget(prefix_sufix_box);
    options->addLayout(affixColumn, 1);
    auto* typeAndSide = new QFormLayout;
    ex_bar_image_type_combo = named(new QComboBox, "ex_bar_image_type_combo");
    // The text of the chosen entry becomes the file extension as it stands, through imageType, and
    // the first entry is what a reset selects.
    ex_bar_image_type_combo->addItems({QStringLiteral("jpg"), QStringLiteral("tiff"), QStringLiteral("bmp"),
                                       QStringLiteral("png"), QStringLiteral("eps"), QStringLiteral("gif")});
    typeAndSide->addRow(QStringLiteral("Image type:"), ex_bar_image_type_combo);
    // Rows are 0 both, 1 front and 2 back; export_card_side_CellClick turns them into the side
    // text.
    matrix_export_card_side =
        new RadioMatrix(nullptr, "matrix_export_card_side",
                        {radio(QStringLiteral("Both sides"), "matrix_export_card_side_both"),
                         radio(QStringLiteral("Front"), "matrix_export_card_side_front"),
                         radio(QStringLiteral("Back"), "matrix_export_card_side_back")});
    typeAndSide->addRow(QStringLiteral("Side:"), matrix_export_card_side);
    export_combined_image_chk =
        named(new QCheckBox(QStringLiteral("Combined image")), "export_combined_image_chk");
    combined_image_H_or_V_chk = named(new QCheckBox(QStringLiteral("Side by side")), "combined_image_H_or_V_chk");
    typeAndSide->addRow(export_combined_image_chk);
    typeAndSide->addRow(combined_image_H_or_V_chk);
    options->addLayout(typeAndSide, 1);
    page->addLayout(options);

    // Batch and range.
    Export_with_batch_chk = named(new QCheckBox(QStringLiteral("Export one file per record")), "Export_with_batch_chk");
    Export_with_excel_chk = named(new QCheckBox(QStringLiteral("Spreadsheet records")), "Export_with_excel_chk");
    // Stays out of sight but still counts: Typed_Record reads its check mark when it limits the
    // total.
    Export_with_excel_chk->hide();
    page->addWidget(Export_with_batch_chk);
    page->addWidget(Export_with_excel_chk);
    export_range_box = named(new QGroupBox(QStringLiteral("Range")), "export_range_box");
    auto* range = new QHBoxLayout(export_range_box);
    All_print_rd = radio(QStringLiteral("All"), "All_print_rd");
    Sel_print_rd = radio(QStringLiteral("Selected"), "Sel_print_rd");
    tot_label = named(new QLabel(QStringLiteral("Total:")), "tot_label");
    Total_Text = numberField("Total_Text");
    // The total's own field stays hidden in this sheet, so its stepper shows the number.
    Total_Stepper = named(new tw::WholeNumberBox, "Total_Stepper");
    Total_Stepper->setRange(1, kUnboundedTotal);
    Total_Stepper->setFixedWidth(80);
    from_label = named(new QLabel(QStringLiteral("From:")), "from_label");
    from_Text = numberField("from_Text");
    from_Stepper = stepper("from_Stepper");
    to_label = named(new QLabel(QStringLiteral("To:")), "to_label");
    To_Text = numberField("To_Text");
    To_Stepper = stepper("To_Stepper");
    for (QWidget* w : std::initializer_list<QWidget*>{All_print_rd, tot_label, Total_Text, Total_Stepper, Sel_print_rd,
                                                      from_label, from_Text, from_Stepper, to_label, To_Text,
                                                      To_Stepper})
        range->addWidget(w);
    range->addStretch();
    page->addWidget(export_range_box);
    // Both handlers set both buttons and the enabled state themselves, so they can also be called
    // directly when no button has changed.
    tw::onStateChange(All_print_rd, this, [this] { All_print_RD_Clicked(); });
    tw::onStateChange(Sel_print_rd, this, [this] { Sel_Print_RD_Clicked(); });
    // A stepper's value goes into its field; a field's, once its edit ends and the main window's
    // text routing takes it, into its stepper.
    connect(from_Stepper, &QSpinBox::valueChanged, this, [this] { From_Stepper_Changed(); });
    connect(To_Stepper, &QSpinBox::valueChanged, this, [this] { To_Stepper_Changed(); });
    connect(Total_Stepper, &QSpinBox::valueChanged, this, [this] { Total_Val_Changed(); });
    connect(Export_with_batch_chk, &QCheckBox::toggled, this, [this] { Export_With_Batch_Changed(); });
    for (int row = 0; row < matrix_export_card_side->numberOfRows(); ++row)
        connect(matrix_export_card_side->cellAtRow(row), &QRadioButton::toggled, this, [this](bool on) {
            // A change of row signals twice, once for the button going off and once for the one
            // coming on. Acting on the second alone runs the handler once, when the new row is
            // already selected.
            if (on)
                export_card_side_CellClick();
        });
    connect(View_export_Series_btn, &QPushButton::clicked, this, [this] { View_Export_Panel_Series_Clicked(); });
    connect(View_export_Exl_Col_btn, &QPushButton::clicked, this, [this] { View_Export_Panel_Column_Clicked(); });

    // Destination and buttons.
    lower_path_btn_box = named(new QGroupBox, "lower_path_btn_box");
    lower_path_btn_box->setFlat(true);
    auto* lower = new QVBoxLayout(lower_path_btn_box);
    lower->setContentsMargins(0, 0, 0, 0);
    Export_Dest_Path = named(new QPlainTextEdit, "Export_Dest_Path");
    Export_Dest_Path->setMaximumHeight(48);
    Export_Dest_Path->setPlaceholderText(QStringLiteral("Destination folder"));
    auto* destination = new QHBoxLayout;
    destination->addWidget(Export_Dest_Path, 1);
    Export_Dest_Path_btn = named(new QPushButton(QStringLiteral("Choose…")), "Export_Dest_Path_btn");
    destination->addWidget(Export_Dest_Path_btn, 0, Qt::AlignTop);
    lower->addLayout(destination);
    connect(Export_Dest_Path_btn, &QPushButton::clicked, this, [this] { Export_Dest_Path_Clicked(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_btn_on_export_image = addDialogButton(buttons, QStringLiteral("Cancel"), "cancel_btn_on_export_image");
    export_btn_on_export_image = addDialogButton(buttons, QStringLiteral("Export"), "export_btn_on_export_image");
    // Lets Enter start the export from the sheet, apart from the controls that take the key
    // themselves.
    export_btn_on_export_image->setDefault(true);
    lower->addLayout(buttons);
    page->addWidget(lower_path_btn_box);
    connect(cancel_btn_on_export_image, &QPushButton::clicked, this, [this] { exportCancel(); });
    connect(export_btn_on_export_image, &QPushButton::clicked, this, [this] { exportOkay(); });
    for (QRadioButton* row : {exp_rad_def, exp_rad_sn, exp_rad_sv, exp_rad_snv, exp_rad_cus, exp_rad_exl_col})
        connect(row, &QRadioButton::toggled, this, [this](bool on) {
            // The row going off is skipped, so the controls are arranged once, for the newly
            // checked row.
            if (on)
                export_barcode_file_name_CellClick();
        });
    connect(prefix_suffix_chk_box, &QCheckBox::toggled, this, [this] { Prefix_suffix_Chk_Cliecked(); });
    // Closing the sheet is its cancel.
    onClose = [this] { exportCancel(); };
    Name_Window_Controls(this);
}

// Brings the reused sheet back to its starting state and remembers which sources are in use for
// later batch changes. Signals fire only when a value really changes, so states that a handler
// would normally set are also set directly here. The source lists come out empty and hidden, and
// the caller fills them and sets the totals afterwards.
void ExportWindow::Reset_Export_Controls(bool seriesInUse, bool excelInUse) {
    seriesInUse_ = seriesInUse;
    excelInUse_ = excelInUse;
    for (QComboBox* list : {Used_Seres_In_Design, Used_Excel_Col_In_Design}) {
        list->setCurrentIndex(-1);
        list->clear();
        list->setEnabled(false);
        list->hide();
    }
    // Emptied along with the visible column list, or the positions in the two would no longer
    // match.
    Used_Excel_Col_Index->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{Used_Seres_Label, View_export_Series_btn, View_export_Exl_Col_btn}) {
        w->setEnabled(false);
        w->hide();
    }
    // If another row was checked, this runs the naming handler; if row 0 was checked already,
    // nothing is signalled, which is why the lists and the custom name field are hidden explicitly
    // as well.
    ex_bar_matrix_file_name->selectCellAtRow(0);
    for (int row = 1; row < ex_bar_matrix_file_name->numberOfRows(); ++row) {
        // Rows 1 to 3 need a series and row 5 a spreadsheet, while row 4, the custom name, is open
        // at all times. With a spreadsheet but no series, rows 4 and 5 are enabled and 1 to 3 are
        // not.
        const bool on = (row >= 1 && row <= 3) ? seriesInUse : row == 5 ? excelInUse : true;
        ex_bar_matrix_file_name->cellAtRow(row)->setEnabled(on);
    }
    series_radio_box->setEnabled(seriesInUse);
    excel_radio_box->setEnabled(excelInUse);
    ex_bar_image_type_combo->setCurrentIndex(0);
    prefix_suffix_chk_box->setChecked(false);
    ex_bar_prefix->clear();
    ex_bar_suffix->clear();
    // Done directly because unchecking a box that was already off does not run its handler.
    enableBox(prefix_sufix_box, false);
    ex_bar_cus_name->clear();
    ex_bar_cus_name->setEnabled(false);
    ex_bar_cus_name->hide();
    for (QCheckBox* box : {export_combined_image_chk, combined_image_H_or_V_chk}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    // The side text is written next to the selection because selecting the front again, when it is
    // already checked, signals nothing.
    matrix_export_card_side->selectCellAtRow(1);
    export_card_side = QStringLiteral("F");
    // With both and back disabled, the front is the one side left open to a click after a reset.
    matrix_export_card_side->cellAtRow(0)->setEnabled(false);
    matrix_export_card_side->cellAtRow(2)->setEnabled(false);
    All_print_rd->setChecked(true);
    Total_Text->hide();
    from_Stepper->setValue(1);
    from_Text->setText(QStringLiteral("1"));
    // Called directly so that From and To are disabled even if All was checked before and no
    // signal came.
    All_print_RD_Clicked();
    const bool batch = seriesInUse || excelInUse;
    {
        // The batch box is set quietly: its handler would apply the range box before the
        // command sets the range fields.
        const QSignalBlocker quiet(Export_with_batch_chk);
        Export_with_batch_chk->setEnabled(batch);
        Export_with_batch_chk->setChecked(batch);
    }
    Export_with_excel_chk->hide();
    Export_with_excel_chk->setEnabled(excelInUse);
    Export_with_excel_chk->setChecked(excelInUse);
}

// All uses the total, so the total's controls are enabled and those of From and To are not;
// Sel_Print_RD_Clicked is the mirror image.
void ExportWindow::All_print_RD_Clicked() {
    All_print_rd->setChecked(true);
    Sel_print_rd->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{tot_label, Total_Stepper, Total_Text})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{from_label, from_Text, from_Stepper, to_label, To_Text, To_Stepper})
        w->setEnabled(false);
}

// Enables From and To, the two fields exportOkay reads when Selected is checked, and turns the
// total off.
void ExportWindow::Sel_Print_RD_Clicked() {
    Sel_print_rd->setChecked(true);
    All_print_rd->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{tot_label, Total_Stepper, Total_Text})
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{from_label, from_Text, from_Stepper, to_label, To_Text, To_Stepper})
        w->setEnabled(true);
}

// Sets limits and values for the part named by `set_for`: "TOT" the total, "TO" the end, "A" both.
// The limits change for all three steppers whichever part is named. A total of 0 or less counts as
// 1. Without the batch box the given `max` is ignored and 999999 used, and "A" also puts From back
// to 1.
void ExportWindow::Set_Tot_Value(int total, int max, const QString& set_for) {
    if (total <= 0)
        total = 1;
    const bool batch = Export_with_batch_chk->isChecked();
    if (!batch) {
        max = kUnboundedTotal;
        total = std::min(total, kUnboundedTotal);
    }
    // Keeps the limit from falling below the steppers' minimum of 1 when there are no records.
    max = std::max(max, 1);
    // The limit must go first, because a spin box cuts a value to its current maximum: going from
    // 10 records to 250, setting the value first would leave 10. A lower limit also pulls From
    // down, and its change signal then updates from_Text.
    for (QSpinBox* s : {Total_Stepper, To_Stepper, from_Stepper})
        s->setMaximum(max);
    const bool both = set_for == QLatin1String("A");
    if (both || set_for == QLatin1String("TOT")) {
        Total_Stepper->setValue(total);
        // Written directly as well, since the stepper signals nothing when its value stays the
        // same, and the field could then keep an older typed text.
        Total_Text->setText(QString::number(total));
    }
    if (both || set_for == QLatin1String("TO")) {
        To_Stepper->setValue(total);
        To_Text->setText(QString::number(total));
    }
    if (both && !batch) {
        from_Stepper->setValue(1);
        from_Text->setText(QStringLiteral("1"));
    }
}

// Matches the range box to the batch box; to be called after either the batch state or the range
// values were set by code.
void ExportWindow::Set_Enable_Diable_Range_Box() {
    if (Export_with_batch_chk->isChecked()) {
        enableBox(export_range_box, true);
        // enableBox has just enabled everything in the box, so the handler of the checked button
        // must run again to turn off the half that does not apply.
        if (All_print_rd->isChecked())
            All_print_RD_Clicked();
        else
            Sel_Print_RD_Clicked();
    } else {
        enableBox(export_range_box, false);
    }
}

void ExportWindow::Show_Hide_export_Range_Box(bool seriesOrExcelInUse) {
    for (QWidget* w : std::initializer_list<QWidget*>{series_radio_box, excel_radio_box, Export_with_batch_chk, export_range_box})
        w->setVisible(seriesOrExcelInUse);
    // Fits the window to what is now visible, so hidden boxes leave no empty space.
    adjustSize();
}

// Answers true for an empty name or the prompt entry as well, which makes addUsedSeries skip them.
// The match covers the whole text and respects case, so "Lot" and "lot" are two different series.
bool ExportWindow::Check_List_Name_Exist_In_Used_Ser_Combo(const QString& name) const {
    return isPlaceholder(name) || Used_Seres_In_Design->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0;
}

// Same rule as for series: a blank title or the prompt entry counts as present and is therefore
// not added.
bool ExportWindow::Check_Column_Name_Exist_In_Used_Excel_Combo(const QString& title) const {
    return isPlaceholder(title) ||
           Used_Excel_Col_In_Design->findText(title, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0;
}

void ExportWindow::addUsedSeries(const QString& name) {
    if (!Check_List_Name_Exist_In_Used_Ser_Combo(name))
        Used_Seres_In_Design->addItem(name);
}

// Column numbers start at 1; a number of 0 or less is dropped, as is a title already listed.
void ExportWindow::addUsedColumn(const QString& title, int index) {
    if (index <= 0 || Check_Column_Name_Exist_In_Used_Excel_Combo(title))
        return;
    // Title and number are added as a pair, because exportOkay finds the number by the title's
    // position.
    Used_Excel_Col_In_Design->addItem(title);
    Used_Excel_Col_Index->addItem(QString::asprintf("%d", index));
}

QString ExportWindow::imageType() const {
    return ex_bar_image_type_combo->currentText();
}

// Shows the controls that belong to the checked naming row and hides the others: the series list
// for rows 1 to 3, the custom name field for row 4, the column list for row 5. Rows 0 and -1 match
// none of these, so all of them are hidden.
void ExportWindow::export_barcode_file_name_CellClick() {
    const int row = ex_bar_matrix_file_name->selectedRow();
    const bool series = row >= 1 && row <= 3;
    const bool column = row == 5;
    for (QWidget* w : std::initializer_list<QWidget*>{Used_Seres_Label, Used_Seres_In_Design, View_export_Series_btn}) {
        w->setEnabled(series);
        w->setVisible(series);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Used_Excel_Col_In_Design, View_export_Exl_Col_btn}) {
        w->setEnabled(column);
        w->setVisible(column);
    }
    ex_bar_cus_name->setEnabled(row == 4);
    ex_bar_cus_name->setVisible(row == 4);
}

// The texts stay in the disabled fields; exportOkay hands the check mark to Read_Prefix_Suffix
// along with them.
void ExportWindow::Prefix_suffix_Chk_Cliecked() {
    enableBox(prefix_sufix_box, prefix_suffix_chk_box->isChecked());
}

void ExportWindow::Export_Dest_Path_Clicked() {
    const QString folder = Choose_Export_Destination(Export_Dest_Path->toPlainText());
    // An empty answer keeps the folder that was already entered.
    if (!folder.isEmpty())
        Export_Dest_Path->setPlainText(folder);
}

// Takes the number typed in a range field, or gives nothing when it is refused. With 120 records
// counted, From and To accept 1 to 120. It serves both the end of an edit and exportOkay, so the
// two apply one rule. A field other than the total or To is treated as From.
std::optional<int> ExportWindow::Typed_Record(QLineEdit* field) {
    const int records = Total_Batch_Excel_Card;
    QSpinBox* stepper = field == Total_Text ? Total_Stepper : field == To_Text ? To_Stepper : from_Stepper;
    // Only the total follows the batch boxes; "to" and "from" always count records. Without
    // records counted, or for a total without them, as far as the arrows reach.
    const bool bounded =
        field != Total_Text || Export_with_batch_chk->isChecked() || Export_with_excel_chk->isChecked();
    // With no records counted the upper end falls back to the stepper's maximum, so the range does
    // not become 1 to 0.
    const LayoutRange range{1, double(bounded && records >= 1 ? records : stepper->maximum())};
    const std::optional<double> typed =
        Take_Typed_Number(field, range, true, QString::number(stepper->value()));
    if (!typed)
        return std::nullopt;
    return int(*typed);
}

// Collects the choices in a local copy and assigns them to chosen after the last check. A refusal
// returns false with the sheet still open and chosen unchanged. The checks run in a fixed order,
// so the user meets one problem at a time: source, name, prefix and suffix, range, folder.
bool ExportWindow::exportOkay() {
    // Indexed by naming row. The entry for row 4 is empty because that row takes its name from the
    // custom field instead.
    static const char* const kTokens[] = {"<DEF>", "<SN>", "<SV>", "<SNV>", "", "<ECOL>"};
    ExportOptions options;
    const int row = ex_bar_matrix_file_name->selectedRow();
    if (row >= 1 && row <= 3) {
        const QString series = Used_Seres_In_Design->currentText().trimmed();
        if (isPlaceholder(series)) {
            Show_MessageBox(QStringLiteral("Please select series name."));
            return false;
        }
        options.naming.file_series_exported = series;
    }
    if (row == 5) {
        // The position is kept because it is also the key into the hidden list of column numbers.
        const int at = Used_Excel_Col_In_Design->currentIndex();
        if (at < 0 || isPlaceholder(Used_Excel_Col_In_Design->currentText().trimmed())) {
            Show_MessageBox(QStringLiteral("Please select spreadsheet column."));
            return false;
        }
        options.naming.file_series_exported = Used_Excel_Col_In_Design->currentText();
        options.naming.file_exl_col_exported = Used_Excel_Col_Index->itemText(at).toInt();
    }
    // The clamp turns -1, no row checked, into row 0 and so into "<DEF>". An unaccepted custom
    // name comes back empty and stops the export just below.
    options.naming.file_name_exported = row == 4 ? Checked_Custom_Name(ex_bar_cus_name->text())
                                                 : QString::fromLatin1(kTokens[std::clamp(row, 0, 5)]);
    if (options.naming.file_name_exported.isEmpty())
        return false;
    if (!Read_Prefix_Suffix(prefix_suffix_chk_box->isChecked(), ex_bar_prefix->text(), ex_bar_suffix->text(),
                            options.naming))
        return false;
    // With All checked, options.range keeps its default value and the From and To fields are not
    // read.
    if (Sel_print_rd->isChecked()) {
        // Read by the edit's rule, so a field set without typing, or Export pressed with the focus
        // still in it, cannot name a record there is not.
        const std::optional<int> from = Typed_Record(from_Text);
        if (!from)
            return false;
        const std::optional<int> to = Typed_Record(To_Text);
        if (!to)
            return false;
        // Equal ends pass and select a single record.
        if (*from > *to) {
            Show_MessageBox(QStringLiteral("Please select valid range."));
            return false;
        }
        // The start is converted to count from zero while the end stays as typed: From 3 and To 7
        // give {2, 7, 7}, which covers records 3 to 7.
        options.range = ExportRange{*from - 1, *to, *to};
    }
    options.file_path_ext = imageType();
    // Trimmed first, so a path made of spaces alone is refused like an empty one.
    options.file_export_Path = Export_Dest_Path->toPlainText().trimmed();
    if (options.file_export_Path.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please select destination path."));
        return false;
    }
    chosen = options;
    // The dialog ends with 1 here and with 0 in exportCancel, which tells the two outcomes apart.
    done(1);
    return true;
}

// Runs for the Cancel button and for closing the window. It clears the naming texts and the
// extension of chosen, so choices from an earlier export do not linger; the folder and range there
// are left alone. exportOkay never stores an empty file name, so an empty one cannot come from an
// accepted sheet.
void ExportWindow::exportCancel() {
    chosen.naming.file_name_exported.clear();
    chosen.naming.file_prefix_exported.clear();
    chosen.naming.file_sufix_exported.clear();
    chosen.naming.file_series_exported.clear();
    chosen.file_path_ext.clear();
    done(0);
}

// Translates the row into the text kept in export_card_side, and opens the combined image boxes
// for both sides alone, as one side has nothing to combine.
void ExportWindow::export_card_side_CellClick() {
    const int row = matrix_export_card_side->selectedRow();
    export_card_side = row == 0 ? QStringLiteral("BOTH") : row == 1 ? QStringLiteral("F") : QStringLiteral("B");
    for (QCheckBox* box : {export_combined_image_chk, combined_image_H_or_V_chk})
        box->setEnabled(row == 0);
    Show_NSLog_Message(QStringLiteral("Export side: %1").arg(export_card_side));
}

// Checks the index besides the text, so an empty list gives the message instead of opening a box
// for no series.
void ExportWindow::View_Export_Panel_Series_Clicked() {
    const QString series = Used_Seres_In_Design->currentText().trimmed();
    if (Used_Seres_In_Design->currentIndex() < 0 || isPlaceholder(series)) {
        Show_MessageBox(QStringLiteral("Please select the series."));
        return;
    }
    dataSourceWindows().Open_Series_Value_Box(series);
}

// Looks at the loaded rows rather than at the chosen column, because the box that opens is not
// given a column.
void ExportWindow::View_Export_Panel_Column_Clicked() {
    if (Data_From_Excel_Window().Row_Count() <= 0) {
        Show_MessageBox(QStringLiteral("There is no spreadsheet data to view."));
        return;
    }
    dataSourceWindows().Open_Excel_Data_Box();
}

// Unticking switches both sources off; ticking again restores just those that were in use at the
// last reset. With 40 records, ticking sets total, To and the limit to 40, and unticking sets
// total, From and To to 1 and disables the range box.
void ExportWindow::Export_With_Batch_Changed() {
    const bool batch = Export_with_batch_chk->isChecked();
    // Both flags are written before recount is called, so the count is taken with the new choice
    // in place.
    Use_Data_Sheet_Values = batch && seriesInUse_;
    Use_Excel_Binding_Values = batch && excelInUse_;
    // Without a callback the sheet counts as having one record.
    const int count = recount ? recount() : 1;
    const int total = batch ? count : 1;
    Set_Tot_Value(total, total, QStringLiteral("A"));
    Set_Enable_Diable_Range_Box();
}

// Runs for arrow clicks and for values set by code, including a value lowered by a new maximum, so
// the field follows in all these cases.
void ExportWindow::From_Stepper_Changed() {
    from_Text->setText(QString::number(from_Stepper->value()));
}

// Keeps the To field equal to its stepper, as exportOkay reads the field and not the stepper.
void ExportWindow::To_Stepper_Changed() {
    To_Text->setText(QString::number(To_Stepper->value()));
}

// The total's field is kept up to date even though a reset hides it, so its text matches the
// visible stepper.
void ExportWindow::Total_Val_Changed() {
    Total_Text->setText(QString::number(Total_Stepper->value()));
}
