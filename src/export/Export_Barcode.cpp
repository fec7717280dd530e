/*
 * Runs the options dialog for one barcode export. Run_Export_Barcode_Dialog builds the window from
 * the caller's options, opens it modally and, on OK, copies the choices back. The constructor
 * makes the controls and measures the full layout; prepare() has to run after it, because it sets
 * the opening state and cuts the window down from those measurements. While the window is up, the
 * steppers write into their fields and a finished edit goes back into its stepper. The Export
 * button leads to checkedOk(), which reads the controls into a copy. The batch and mode flags and
 * skip_invalid_barcode live outside the dialog.
 */
#include "export/Export_Barcode.h"

#include "canvas/TypedNumber.h"
#include "export/ExportChoices.h"
#include "export/ExportGlobals.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "platform/AccessibleNames.h"
#include "platform/ButtonState.h"
#include "platform/DesignHold.h"
#include "platform/FixedTextColours.h"
#include "platform/ModalRunner.h"
#include "platform/WidgetMaker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

// The naming rows' tokens; row 6 is the custom name.
const char* const kTokens[] = {"<DEF>", "<BV>", "<BS>", "<BSV>", "<BH>", "<BF>"};
// Also the number of tokens above, so rows 0 to 5 index kTokens directly and checkedOk() can clamp
// to kCustomRow - 1. A new token row has to move this number with it.
constexpr int kCustomRow = 6;
// The steppers' maximum while no batch sets one. Export_BarcodeRange.cpp has a constant of the
// same name and value for Set_Tot_Value; the two have to stay equal.
constexpr int kUnboundedTotal = 999999;

// Gives the widget back with its own type, so a control can be made, named and stored in its
// member in one expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Any text may be typed: the edit's end takes it or refuses it, so nothing half-typed is kept
// without a word.
QLineEdit* rangeField(const char* name) {
    QLineEdit* field = make::numberField(name, 70);
    // The stepper also starts at 1: setRange lifts it from Qt's 0 before any signal is connected,
    // so the field has to be given the same number by hand.
    field->setText(QStringLiteral("1"));
    return field;
}

// The maximum here is provisional; Set_Tot_Value replaces it when prepare() runs.
QSpinBox* rangeStepper(const char* name) {
    auto* stepper = named(new QSpinBox, name);
    stepper->setRange(1, kUnboundedTotal);
    make::arrowsOnly(stepper);
    return stepper;
}

} // namespace

// A proposal with a count of 0 or less is treated as one record, so a range of 1 to records_ is
// never empty.
Export_Barcode::Export_Barcode(const ExportOptions& proposal, QWidget* parent)
    : QDialog(parent), chosen(proposal), records_(std::max(1, proposal.range.Total_Label)),
      seriesValue_(proposal.seriesNaming) {
    setObjectName(QStringLiteral("Export_Barcode"));
    setWindowTitle(QStringLiteral("Export Barcodes"));
    setAccessibleName(windowTitle());
    setMinimumWidth(460);
    // The order in which boxes join this layout matters: Show_Hide_Range_Box subtracts their top
    // edges and relies on the series box standing above the range box, and that above the lower
    // box.
    auto* page = new QVBoxLayout(this);

    auto* type = new QFormLayout;
    ex_bar_image_type_combo = named(new QComboBox, "ex_bar_image_type_combo");
    ex_bar_image_type_combo->addItems({QStringLiteral("jpg"), QStringLiteral("tiff"), QStringLiteral("bmp"),
                                       QStringLiteral("png"), QStringLiteral("eps"), QStringLiteral("gif")});
    type->addRow(QStringLiteral("Image type:"), ex_bar_image_type_combo);
    page->addLayout(type);

    // The struct only carries pointers. Adding the check box and the group box to the page makes
    // them children of the dialog, which then deletes them; the members just refer to them.
    const PrefixSuffixControls affixes = Make_Prefix_Suffix_Controls();
    prefix_suffix_chk_box = affixes.prefix_suffix_chk_box;
    prefix_sufix_box = affixes.prefix_sufix_box;
    ex_bar_prefix = affixes.ex_bar_prefix;
    ex_bar_suffix = affixes.ex_bar_suffix;
    page->addWidget(prefix_suffix_chk_box);
    page->addWidget(prefix_sufix_box);
    // toggled is also sent when code changes the tick, which clicked is not, so the box follows
    // the tick either way.
    connect(prefix_suffix_chk_box, &QCheckBox::toggled, this, [this] { Prefix_suffix_Chk_Cliecked(); });

    // The naming rows are one choice over two boxes: the series rows sit in a box of their own,
    // which only a value from a series shows.
    auto* naming = new QGroupBox(QStringLiteral("File names"));
    auto* rows = new QVBoxLayout(naming);
    series_radio_box = named(new QGroupBox(QStringLiteral("File names by series")), "series_radio_box");
    auto* seriesRows = new QVBoxLayout(series_radio_box);
    // Radio buttons exclude each other by themselves only under one parent. The group extends that
    // over both boxes, so choosing a series row clears a row in the other box.
    ex_bar_matrix_file_name = new QButtonGroup(this);
    ex_bar_matrix_file_name->setObjectName(QStringLiteral("ex_bar_matrix_file_name"));
    // The position in this list becomes the button's id, and that id picks the token in kTokens.
    // Reordering the list without the tokens would make a row write another row's name.
    int row = 0;
    for (auto [radio, title, name] :
         {std::tuple{&exp_rad_def, QStringLiteral("Default"), "exp_rad_def"},
          std::tuple{&exp_rad_sv, QStringLiteral("Barcode value"), "exp_rad_sv"},
          std::tuple{&exp_rad_sn, QStringLiteral("Series name"), "exp_rad_sn"},
          std::tuple{&exp_rad_snv, QStringLiteral("Series name and value"), "exp_rad_snv"},
          std::tuple{&exp_rad_hdr, QStringLiteral("Header"), "exp_rad_hdr"},
          std::tuple{&exp_rad_ftr, QStringLiteral("Footer"), "exp_rad_ftr"},
          std::tuple{&exp_rad_cus, QStringLiteral("Custom name"), "exp_rad_cus"}}) {
        *radio = named(new QRadioButton(title), name);
        ex_bar_matrix_file_name->addButton(*radio, row);
        // The custom row is left out here because it shares a line with its text field, which is
        // made after the loop.
        if (row != kCustomRow)
            (row == 2 || row == 3 ? seriesRows : rows)->addWidget(*radio);
        ++row;
    }
    ex_bar_cus_name = named(new QLineEdit, "ex_bar_cus_name");
    ex_bar_cus_name->setPlaceholderText(QStringLiteral("Custom name"));
    // Its place is kept while hidden, so choosing the custom row moves nothing below it.
    QSizePolicy keepPlace = ex_bar_cus_name->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    ex_bar_cus_name->setSizePolicy(keepPlace);
    auto* customRow = new QHBoxLayout;
    customRow->addWidget(exp_rad_cus);
    customRow->addWidget(ex_bar_cus_name, 1);
    rows->addLayout(customRow);
    page->addWidget(naming);
    page->addWidget(series_radio_box);
    // Each action checks its own radio again through chooseRow(). Checking a radio that is already
    // checked sends no signal, so this does not go round in circles.
    for (auto [radio, action] : {std::pair{exp_rad_def, &Export_Barcode::exp_rad_def_rd_clicked},
                                 std::pair{exp_rad_sv, &Export_Barcode::exp_rad_sv_rd_clicked},
                                 std::pair{exp_rad_sn, &Export_Barcode::exp_rad_sn_rd_clicked},
                                 std::pair{exp_rad_snv, &Export_Barcode::exp_rad_snv_rd_clicked},
                                 std::pair{exp_rad_hdr, &Export_Barcode::exp_rad_hdr_rd_clicked},
                                 std::pair{exp_rad_ftr, &Export_Barcode::exp_rad_ftr_rd_clicked},
                                 std::pair{exp_rad_cus, &Export_Barcode::exp_rad_cus_rd_clicked}})
        tw::onStateChange(radio, this, [this, action = action] { (this->*action)(); });
    // A row chosen any other way (keyboard, a script) shows or hides the custom name too.
    connect(ex_bar_matrix_file_name, &QButtonGroup::idToggled, this, [this] { showNamingRow(); });

    export_range_box = named(new QGroupBox(QStringLiteral("Range")), "export_range_box");
    auto* range = new QGridLayout(export_range_box);
    All_print_rd = named(new QRadioButton(QStringLiteral("All")), "All_print_rd");
    Sel_print_rd = named(new QRadioButton(QStringLiteral("Selected")), "Sel_print_rd");
    tot_label = named(new QLabel(QStringLiteral("Total:")), "tot_label");
    Total_Text = rangeField("Total_Text");
    Total_Stepper = named(new QSpinBox, "Total_Stepper");
    Total_Stepper->setRange(1, kUnboundedTotal);
    // The total's own field stays hidden, so its stepper shows the number; it counts every
    // record, so it is shown, not changed.
    Total_Stepper->setReadOnly(true);
    Total_Stepper->setButtonSymbols(QAbstractSpinBox::NoButtons);
    Total_Stepper->setFixedWidth(80);
    Total_Text->hide();
    from_label = named(new QLabel(QStringLiteral("From:")), "from_label");
    from_Text = rangeField("from_Text");
    from_Stepper = rangeStepper("from_Stepper");
    to_label = named(new QLabel(QStringLiteral("To:")), "to_label");
    To_Text = rangeField("To_Text");
    To_Stepper = rangeStepper("To_Stepper");
    range->addWidget(All_print_rd, 0, 0);
    range->addWidget(tot_label, 0, 1);
    auto* total = new QHBoxLayout;
    total->addWidget(Total_Text);
    total->addWidget(Total_Stepper);
    total->addStretch();
    range->addLayout(total, 0, 2, 1, 4);
    range->addWidget(Sel_print_rd, 1, 0);
    range->addWidget(from_label, 1, 1);
    // The pairs take columns 2 and 4, leaving column 3 for the "To:" label. Column 5 stretches, so
    // spare width goes to the right of the controls and not between them.
    for (auto [column, field, stepper] :
         {std::tuple{2, from_Text, from_Stepper}, std::tuple{4, To_Text, To_Stepper}}) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(field);
        pair->addWidget(stepper);
        range->addLayout(pair, 1, column);
    }
    range->addWidget(to_label, 1, 3);
    range->setColumnStretch(5, 1);
    skip_inavlid_chk = named(new QCheckBox(QStringLiteral("Skip invalid barcodes")), "skip_inavlid_chk");
    range->addWidget(skip_inavlid_chk, 2, 0, 1, 6);
    page->addWidget(export_range_box);
    tw::onStateChange(All_print_rd, this, [this] { All_print_RD_Clicked(); });
    tw::onStateChange(Sel_print_rd, this, [this] { Sel_Print_RD_Clicked(); });
    // These connections carry stepper to field only; the other direction waits for the end of an
    // edit. Setting a stepper to the value it has sends no valueChanged, which ends the exchange
    // between the two.
    connect(from_Stepper, &QSpinBox::valueChanged, this, [this] { From_Stepper_Changed(); });
    connect(To_Stepper, &QSpinBox::valueChanged, this, [this] { To_Stepper_Changed(); });
    connect(Total_Stepper, &QSpinBox::valueChanged, this, [this] { Total_Val_Changed(); });
    // The pointers are captured by copy because the loop's own names are gone by the time an edit
    // ends. The first function takes the edit, the second tells whether the field already shows
    // its stepper's number.
    for (auto [field, stepper] : {std::pair{Total_Text, Total_Stepper}, std::pair{from_Text, from_Stepper},
                                  std::pair{To_Text, To_Stepper}}) {
        Take_When_Edit_Ends(
            field, [this, field = field] { return controlTextDidEndEditing(field); },
            [field = field, stepper = stepper] { return Shows_Whole_Number(field, stepper->value()); });
    }
    connect(skip_inavlid_chk, &QCheckBox::toggled, this, [this] { Skip_Inavlid_Checked(); });

    // Destination and buttons share one box so that they move up together when the boxes above are
    // hidden, and so that one top edge stands for both in the frames.
    lower_path_btn_box = named(new QGroupBox, "lower_path_btn_box");
    lower_path_btn_box->setFlat(true);
    auto* lower = new QVBoxLayout(lower_path_btn_box);
    lower->setContentsMargins(0, 0, 0, 0);
    auto* destination = new QHBoxLayout;
    Export_barcode_Dest_Path = named(new QLineEdit, "Export_barcode_Dest_Path");
    Export_barcode_Dest_Path->setPlaceholderText(QStringLiteral("Destination folder"));
    tw::setFixedTextColours(Export_barcode_Dest_Path);
    Export_barcode_Dest_Path_btn =
        named(new QPushButton(QStringLiteral("Choose…")), "Export_barcode_Dest_Path_btn");
    destination->addWidget(Export_barcode_Dest_Path, 1);
    destination->addWidget(Export_barcode_Dest_Path_btn);
    lower->addLayout(destination);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_btn_on_export_image =
        named(new QPushButton(QStringLiteral("Cancel")), "cancel_btn_on_export_image");
    export_btn_on_export_image =
        named(new QPushButton(QStringLiteral("Export")), "export_btn_on_export_image");
    // Enter presses Export unless another push button has the focus.
    export_btn_on_export_image->setDefault(true);
    buttons->addWidget(cancel_btn_on_export_image);
    buttons->addWidget(export_btn_on_export_image);
    lower->addLayout(buttons);
    page->addWidget(lower_path_btn_box);
    connect(Export_barcode_Dest_Path_btn, &QPushButton::clicked, this,
            [this] { Export_Barcode_Dest_Path_Clicked(); });
    connect(cancel_btn_on_export_image, &QPushButton::clicked, this, [this] { CancelPressed(); });
    connect(export_btn_on_export_image, &QPushButton::clicked, this, [this] { OKPressed(); });

    tw::nameControlsByTheirCaptions(this);
    // The full layout, every box shown, is the one the shorter layouts are cut from.
    adjustSize();
    // Children get their places only when the layout runs, and the window has not been shown yet.
    // Without this forced pass the frames read next could hold old positions.
    layOutNow();
    // Filled by position: window, series, range, lower. The three boxes have the same parent, so
    // their top edges can be subtracted from each other.
    frames_ = {QRect(QPoint(0, 0), size()), series_radio_box->geometry(), export_range_box->geometry(),
               lower_path_btn_box->geometry()};
}

void Export_Barcode::prepare() {
    const bool batch = Use_Data_Sheet_Values.load();
    // Mode 2 only changes the naming rows below: "Barcode value" is disabled and the default row
    // loses its example text.
    const bool advanced = Barcode_Setting_Or_Designing_Mode.load() == 2;
    // 1. The boxes for the export at hand.
    Show_Hide_Range_Box();
    // 2. No destination; invalid records written, not skipped.
    Export_barcode_Dest_Path->clear();
    skip_inavlid_chk->setChecked(false);
    // Set directly because unticking a box that is already unticked sends no signal, and this
    // value outlives the window, so it could still be 1 from an earlier export.
    skip_invalid_barcode = 0;
    // 3. Every record, the total and "to" at the record count, "from" at 1.
    All_print_RD_Clicked();
    Total_Text->hide();
    from_Stepper->setValue(1);
    // Written as well as the stepper, since a stepper already at 1 sends no change to carry the
    // number over.
    from_Text->setText(QStringLiteral("1"));
    // In a batch of 12 records this makes 12 the maximum of all three steppers and shows 12 as
    // total and "to". Outside a batch the maximum becomes 999999.
    Set_Tot_Value(records_, records_, QStringLiteral("A"));
    To_Stepper->setValue(Total_Stepper->value());
    // 4. The rows the export can name by.
    exp_rad_sn->setEnabled(seriesValue_);
    exp_rad_snv->setEnabled(seriesValue_);
    exp_rad_sv->setEnabled(!advanced);
    exp_rad_def->setText(advanced ? QStringLiteral("Default")
                                  : QStringLiteral("Default (e.g: Barcode 1, Barcode 2, Barcode 3 ...)"));
    // 5. The default name, the first type, no prefix, suffix or custom name.
    exp_rad_def_rd_clicked();
    ex_bar_image_type_combo->setCurrentIndex(0);
    prefix_suffix_chk_box->setChecked(false);
    ex_bar_prefix->clear();
    ex_bar_suffix->clear();
    ex_bar_cus_name->clear();
    // Needed beside the untick above: a box that was not ticked sends no toggled, and the group
    // would stay enabled.
    prefix_sufix_box->setEnabled(false);
    // 6. A range only for a batch.
    export_range_box->setEnabled(batch);
    // 7.
    export_btn_on_export_image->setFocus();
}

// An exception in prepare() ends the call before the window is run, so the caller sees the same 0
// as for a cancel.
int Export_Barcode::Open_Export_Dialog() {
    try {
        prepare();
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
        return 0;
    }
    const int code = tw::runModal(*this);
    hide();
    // Only the 1 that checkedOk() passes to done() counts as accepted; any other result code is
    // turned into 0.
    return code == 1 ? 1 : 0;
}

// Asks the group instead of taking a row, so it gives the same result from chooseRow() and from
// the group's signal. With no row checked the id is -1 and the field is hidden.
void Export_Barcode::showNamingRow() {
    const bool custom = ex_bar_matrix_file_name->checkedId() == kCustomRow;
    ex_bar_cus_name->setEnabled(custom);
    ex_bar_cus_name->setVisible(custom);
}

void Export_Barcode::Export_Barcode_Dest_Path_Clicked() {
    const QString folder = Choose_Export_Destination(Export_barcode_Dest_Path->text());
    // An empty answer keeps the folder already entered.
    if (!folder.isEmpty())
        Export_barcode_Dest_Path->setText(folder);
}

void Export_Barcode::Prefix_suffix_Chk_Cliecked() {
    prefix_sufix_box->setEnabled(prefix_suffix_chk_box->isChecked());
}

void Export_Barcode::chooseRow(int row) {
    // The buttons are matched by id. Checking one unchecks the previous through the group; a row
    // number no button has leaves the choice as it was.
    for (QAbstractButton* radio : ex_bar_matrix_file_name->buttons())
        if (ex_bar_matrix_file_name->id(radio) == row)
            radio->setChecked(true);
    // Called explicitly because a row that was already checked sends no idToggled, and the custom
    // name field still has to match it.
    showNamingRow();
}

void Export_Barcode::exp_rad_def_rd_clicked() {
    chooseRow(0);
}
void Export_Barcode::exp_rad_sv_rd_clicked() {
    chooseRow(1);
}
void Export_Barcode::exp_rad_sn_rd_clicked() {
    chooseRow(2);
}
void Export_Barcode::exp_rad_snv_rd_clicked() {
    chooseRow(3);
}
void Export_Barcode::exp_rad_hdr_rd_clicked() {
    chooseRow(4);
}
void Export_Barcode::exp_rad_ftr_rd_clicked() {
    chooseRow(5);
}
void Export_Barcode::exp_rad_cus_rd_clicked() {
    chooseRow(kCustomRow);
}

void Export_Barcode::Skip_Inavlid_Checked() {
    // Takes effect at the tick and not at OK, so it is no part of `chosen`.
    skip_invalid_barcode = skip_inavlid_chk->isChecked() ? 1 : 0;
}

// Range and destination in `chosen` are left alone. Closing the window through QDialog's own
// reject, as Escape does, does not pass here, so Run_Export_Barcode_Dialog empties the caller's
// options itself.
void Export_Barcode::CancelPressed() {
    chosen.naming.file_name_exported.clear();
    chosen.naming.file_prefix_exported.clear();
    chosen.naming.file_sufix_exported.clear();
    chosen.file_path_ext.clear();
    done(0);
}

// A failure while the choices are read is said, and the window stays open: closing it as if
// confirmed would start an export from half-read choices.
void Export_Barcode::OKPressed() {
    try {
        checkedOk();
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
}

void Export_Barcode::checkedOk() {
    // All reading goes into a copy, so a check that fails halfway leaves `chosen` as it was.
    ExportOptions options = chosen;
    // The type is the bare list text, such as "jpg", without a dot.
    options.file_path_ext = ex_bar_image_type_combo->currentText();
    const int row = ex_bar_matrix_file_name->checkedId();
    // Row 3 gives "<BSV>". No checked row is id -1, which the clamp turns into 0 and so "<DEF>".
    options.naming.file_name_exported =
        row == kCustomRow ? Checked_Custom_Name(ex_bar_cus_name->text())
                          : QString::fromLatin1(kTokens[std::clamp(row, 0, kCustomRow - 1)]);
    // The tokens are never empty, so this stops only on a custom name that came back empty.
    if (options.naming.file_name_exported.isEmpty())
        return;
    if (!Read_Prefix_Suffix(prefix_suffix_chk_box->isChecked(), ex_bar_prefix->text(), ex_bar_suffix->text(),
                            options.naming))
        return;
    // The range box is disabled outside a batch, so a single export takes the branch for all
    // records whatever the radios say.
    if (export_range_box->isEnabled() && Sel_print_rd->isChecked()) {
        // Read by the edit's rule, so a field set without typing cannot name a record there is not.
        const std::optional<int> from = Record_Number(from_Text);
        if (!from)
            return;
        const std::optional<int> to = Record_Number(To_Text);
        if (!to)
            return;
        // Equal numbers pass: from 4 to 4 is one record.
        if (*to < *from) {
            Show_MessageBox(QStringLiteral("Please select valid range."));
            return;
        }
        // From 3 to 7 gives {2, 7, 7, 5}: the start is counted from 0, the end stays as typed, and
        // 7 - 3 + 1 is the number of records.
        options.range = ExportRange{*from - 1, *to, *to, *to - *from + 1};
    } else {
        // With 12 records this is {0, 12, 12, 12}, the same as choosing from 1 to 12.
        options.range = ExportRange{0, records_, records_, records_};
    }
    // Trimming comes first, so a path of spaces alone is answered as no path.
    options.file_export_Path = Export_barcode_Dest_Path->text().trimmed();
    if (options.file_export_Path.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please select destination path."));
        return;
    }
    // False for a path that names a file as well as for one that does not exist; both get this
    // message.
    if (!QFileInfo(options.file_export_Path).isDir()) {
        Show_MessageBox(
            QStringLiteral("The destination folder does not exist.\n\nPlease select destination path."));
        return;
    }
    chosen = options;
    done(1);
}

// `options` is replaced as a whole on 1. On 0 only the four texts below are emptied, and its range
// and destination keep what the caller had.
int Run_Export_Barcode_Dialog(ExportOptions& options) {
    Export_Barcode dialog(options, tw::windowToOpenOn());
    if (dialog.Open_Export_Dialog() == 1) {
        options = dialog.chosen;
        return 1;
    }
    // Closed any other way than OK counts as Cancel.
    options.naming.file_name_exported.clear();
    options.naming.file_prefix_exported.clear();
    options.naming.file_sufix_exported.clear();
    options.file_path_ext.clear();
    return 0;
}
