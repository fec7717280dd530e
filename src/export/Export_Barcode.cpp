#include "export/Export_Barcode.h"

#include "export/ExportChoices.h"
#include "export/ExportGlobals.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "platform/AccessibleNames.h"
#include "platform/ModalRunner.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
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
constexpr int kCustomRow = 6;

template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QSpinBox* rangeField(const char* name, int maximum, int value) {
    auto* field = named(new QSpinBox, name);
    field->setRange(1, maximum);
    field->setValue(std::clamp(value, 1, maximum));
    return field;
}

} // namespace

Export_Barcode::Export_Barcode(const ExportOptions& proposal, QWidget* parent) : QDialog(parent), chosen(proposal) {
    setObjectName(QStringLiteral("Export_Barcode"));
    setWindowTitle(QStringLiteral("Export Barcodes"));
    const bool advanced = Barcode_Setting_Or_Designing_Mode.load() == 2;
    const bool batch = Use_Data_Sheet_Values.load();
    const int records = std::max(1, proposal.range.Total_Label);
    const int upper = std::max(1, proposal.rangeMaximum);
    auto* page = new QVBoxLayout(this);

    auto* type = new QFormLayout;
    ex_bar_image_type_combo = named(new QComboBox, "ex_bar_image_type_combo");
    ex_bar_image_type_combo->addItems({QStringLiteral("jpg"), QStringLiteral("tiff"), QStringLiteral("bmp"),
                                       QStringLiteral("png"), QStringLiteral("eps"), QStringLiteral("gif")});
    type->addRow(QStringLiteral("Image type:"), ex_bar_image_type_combo);
    page->addLayout(type);

    auto* naming = new QGroupBox(QStringLiteral("File names"));
    auto* rows = new QVBoxLayout(naming);
    ex_bar_matrix_file_name = new QButtonGroup(this);
    ex_bar_matrix_file_name->setObjectName(QStringLiteral("ex_bar_matrix_file_name"));
    const QString defaultTitle =
        advanced ? QStringLiteral("Default") : QStringLiteral("Default (e.g: Barcode 1, Barcode 2, Barcode 3 ...)");
    int row = 0;
    for (auto [radio, title, name] :
         {std::tuple{&exp_rad_def, defaultTitle, "exp_rad_def"},
          std::tuple{&exp_rad_sv, QStringLiteral("Barcode value"), "exp_rad_sv"},
          std::tuple{&exp_rad_sn, QStringLiteral("Series name"), "exp_rad_sn"},
          std::tuple{&exp_rad_snv, QStringLiteral("Series name and value"), "exp_rad_snv"},
          std::tuple{&exp_rad_hdr, QStringLiteral("Header"), "exp_rad_hdr"},
          std::tuple{&exp_rad_ftr, QStringLiteral("Footer"), "exp_rad_ftr"},
          std::tuple{&exp_rad_cus, QStringLiteral("Custom name"), "exp_rad_cus"}}) {
        *radio = named(new QRadioButton(title), name);
        ex_bar_matrix_file_name->addButton(*radio, row++);
        rows->addWidget(*radio);
    }
    ex_bar_cus_name = named(new QLineEdit, "ex_bar_cus_name");
    ex_bar_cus_name->setPlaceholderText(QStringLiteral("Custom name"));
    rows->addWidget(ex_bar_cus_name);
    page->addWidget(naming);
    exp_rad_def->setChecked(true);
    exp_rad_sv->setEnabled(!advanced);
    exp_rad_sn->setEnabled(proposal.seriesNaming);
    exp_rad_snv->setEnabled(proposal.seriesNaming);
    connect(ex_bar_matrix_file_name, &QButtonGroup::idToggled, this, [this] { showNamingRow(); });
    for (auto [radio, action] : {std::pair{exp_rad_def, &Export_Barcode::exp_rad_def_rd_clicked},
                                 std::pair{exp_rad_sv, &Export_Barcode::exp_rad_sv_rd_clicked},
                                 std::pair{exp_rad_sn, &Export_Barcode::exp_rad_sn_rd_clicked},
                                 std::pair{exp_rad_snv, &Export_Barcode::exp_rad_snv_rd_clicked},
                                 std::pair{exp_rad_hdr, &Export_Barcode::exp_rad_hdr_rd_clicked},
                                 std::pair{exp_rad_ftr, &Export_Barcode::exp_rad_ftr_rd_clicked},
                                 std::pair{exp_rad_cus, &Export_Barcode::exp_rad_cus_rd_clicked}})
        connect(radio, &QRadioButton::clicked, this, action);

    const PrefixSuffixControls affixes = Make_Prefix_Suffix_Controls();
    prefix_suffix_chk_box = affixes.prefix_suffix_chk_box;
    prefix_sufix_box = affixes.prefix_sufix_box;
    ex_bar_prefix = affixes.ex_bar_prefix;
    ex_bar_suffix = affixes.ex_bar_suffix;
    page->addWidget(prefix_suffix_chk_box);
    page->addWidget(prefix_sufix_box);
    prefix_sufix_box->setEnabled(false);
    connect(prefix_suffix_chk_box, &QCheckBox::toggled, prefix_sufix_box, &QWidget::setEnabled);

    export_range_box = named(new QGroupBox(QStringLiteral("Range")), "export_range_box");
    auto* range = new QHBoxLayout(export_range_box);
    All_print_rd = named(new QRadioButton(QStringLiteral("All")), "All_print_rd");
    Sel_print_rd = named(new QRadioButton(QStringLiteral("From")), "Sel_print_rd");
    from_Text = rangeField("from_Text", upper, 1);
    To_Text = rangeField("To_Text", upper, records);
    range->addWidget(All_print_rd);
    range->addSpacing(12);
    range->addWidget(Sel_print_rd);
    range->addWidget(from_Text);
    range->addWidget(named(new QLabel(QStringLiteral("To")), "to_label"));
    range->addWidget(To_Text);
    range->addStretch();
    page->addWidget(export_range_box);
    All_print_rd->setChecked(true);
    export_range_box->setEnabled(batch);
    export_range_box->setVisible(batch);
    connect(Sel_print_rd, &QRadioButton::toggled, this, [this] { showRange(); });

    skip_inavlid_chk = named(new QCheckBox(QStringLiteral("Skip invalid barcodes")), "skip_inavlid_chk");
    page->addWidget(skip_inavlid_chk);
    skip_invalid_barcode = 0;
    connect(skip_inavlid_chk, &QCheckBox::toggled, this, [this] { Skip_Inavlid_Checked(); });

    auto* destination = new QHBoxLayout;
    Export_barcode_Dest_Path = named(new QLineEdit, "Export_barcode_Dest_Path");
    Export_barcode_Dest_Path->setPlaceholderText(QStringLiteral("Destination folder"));
    Export_barcode_Dest_Path_btn = named(new QPushButton(QStringLiteral("Choose…")), "Export_barcode_Dest_Path_btn");
    destination->addWidget(Export_barcode_Dest_Path, 1);
    destination->addWidget(Export_barcode_Dest_Path_btn);
    page->addLayout(destination);
    connect(Export_barcode_Dest_Path_btn, &QPushButton::clicked, this, [this] { Export_Barcode_Dest_Path_Clicked(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_btn_on_export_image = named(new QPushButton(QStringLiteral("Cancel")), "cancel_btn_on_export_image");
    export_btn_on_export_image = named(new QPushButton(QStringLiteral("Export")), "export_btn_on_export_image");
    export_btn_on_export_image->setDefault(true);
    buttons->addWidget(cancel_btn_on_export_image);
    buttons->addWidget(export_btn_on_export_image);
    page->addLayout(buttons);
    connect(cancel_btn_on_export_image, &QPushButton::clicked, this, [this] { CancelPressed(); });
    connect(export_btn_on_export_image, &QPushButton::clicked, this, [this] { OKPressed(); });

    showNamingRow();
    showRange();
    export_btn_on_export_image->setFocus();
    tw::nameControlsByTheirCaptions(this);
}

void Export_Barcode::showNamingRow() {
    const bool custom = ex_bar_matrix_file_name->checkedId() == kCustomRow;
    ex_bar_cus_name->setEnabled(custom);
    ex_bar_cus_name->setVisible(custom);
}

void Export_Barcode::showRange() {
    const bool fromTo = Sel_print_rd->isChecked();
    from_Text->setEnabled(fromTo);
    To_Text->setEnabled(fromTo);
    if (auto* caption = findChild<QLabel*>(QStringLiteral("to_label")))
        caption->setEnabled(fromTo);
}

void Export_Barcode::Export_Barcode_Dest_Path_Clicked() {
    const QString folder = Choose_Export_Destination(Export_barcode_Dest_Path->text());
    if (!folder.isEmpty())
        Export_barcode_Dest_Path->setText(folder);
}

void Export_Barcode::chooseRow(int row) {
    if (QAbstractButton* radio = ex_bar_matrix_file_name->button(row))
        radio->setChecked(true);
    showNamingRow();
}

void Export_Barcode::exp_rad_def_rd_clicked() { chooseRow(0); }
void Export_Barcode::exp_rad_sv_rd_clicked() { chooseRow(1); }
void Export_Barcode::exp_rad_sn_rd_clicked() { chooseRow(2); }
void Export_Barcode::exp_rad_snv_rd_clicked() { chooseRow(3); }
void Export_Barcode::exp_rad_hdr_rd_clicked() { chooseRow(4); }
void Export_Barcode::exp_rad_ftr_rd_clicked() { chooseRow(5); }
void Export_Barcode::exp_rad_cus_rd_clicked() { chooseRow(kCustomRow); }

void Export_Barcode::Skip_Inavlid_Checked() {
    skip_invalid_barcode = skip_inavlid_chk->isChecked() ? 1 : 0;
}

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
    ExportOptions options = chosen;
    const int row = ex_bar_matrix_file_name->checkedId();
    options.naming.file_name_exported = row == kCustomRow ? Checked_Custom_Name(ex_bar_cus_name->text())
                                                          : QString::fromLatin1(kTokens[std::clamp(row, 0, kCustomRow - 1)]);
    if (options.naming.file_name_exported.isEmpty())
        return;
    if (!Read_Prefix_Suffix(prefix_suffix_chk_box->isChecked(), ex_bar_prefix->text(), ex_bar_suffix->text(),
                            options.naming))
        return;
    const int records = std::max(1, chosen.range.Total_Label);
    if (export_range_box->isEnabled() && Sel_print_rd->isChecked()) {
        const int from = from_Text->value();
        const int to = To_Text->value();
        if (to < from) {
            Show_MessageBox(QStringLiteral("Please select valid range."));
            return;
        }
        options.range = ExportRange{from - 1, to, to};
    } else {
        options.range = ExportRange{0, records, records};
    }
    options.file_path_ext = ex_bar_image_type_combo->currentText();
    options.file_export_Path = Export_barcode_Dest_Path->text().trimmed();
    if (options.file_export_Path.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please select destination path."));
        return;
    }
    if (!QFileInfo(options.file_export_Path).isDir()) {
        Show_MessageBox(QStringLiteral("The destination folder does not exist.\n\nPlease select destination path."));
        return;
    }
    chosen = options;
    done(1);
}

int Run_Export_Barcode_Dialog(ExportOptions& options) {
    Export_Barcode dialog(options, QApplication::activeWindow());
    if (tw::runModal(dialog) == 1) {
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
