// The print window's controls and their wiring.
#include "output/Print_Wnd.h"

#include "output/PrintHost.h"
#include "platform/AccessibleNames.h"
#include "platform/ControlStandIns.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QPointer<Print_Wnd> instance;

} // namespace

Print_Wnd::Print_Wnd(QWidget* parent)
    : SheetDialog(parent, SheetWindow::Print, QStringLiteral("Print_Wnd"), QStringLiteral("Print")) {
    instance = this;
    build();
    connectControls();
    tw::nameControlsByTheirCaptions(this);
}

Print_Wnd::~Print_Wnd() = default;

Print_Wnd* Print_Wnd::defaultInstance(QWidget* parent) {
    if (!instance)
        new Print_Wnd(parent);
    return instance;
}

void Print_Wnd::build() {
    auto* outer = new QHBoxLayout(this);
    outer->addWidget(buildProfileList());
    auto* settingsColumn = named(new QWidget, "settings_column");
    auto* settings = new QVBoxLayout(settingsColumn);
    settings->setContentsMargins(0, 0, 0, 0);

    // The printer and its paper.
    QFormLayout* form = nullptr;
    settings->addWidget(make::box(this, QStringLiteral("Printer"), "printer_box", &form));
    Printer_ComboBox = make::combo(form, QStringLiteral("Printer:"), "Printer_ComboBox");
    Orient_ComboBox = make::combo(form, QStringLiteral("Orientation:"), "Orient_ComboBox",
                                  {QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    Paper_id = valueLabel(form, QStringLiteral("Paper:"), "Paper_id");
    Size_id = valueLabel(form, QStringLiteral("Size:"), "Size_id");
    addMarginRows(form);

    // Manual layout or a label stock.
    QHBoxLayout* kinds = nullptr;
    QWidget* kindRow = make::fixedRow(&kinds);
    rd_manual = named(new QRadioButton(QStringLiteral("Manual layout")), "rd_manual");
    rd_predefined = named(new QRadioButton(QStringLiteral("Label stock")), "rd_predefined");
    kinds->addWidget(rd_manual);
    kinds->addWidget(rd_predefined);
    kinds->addStretch();
    settings->addWidget(kindRow);

    QVBoxLayout* alignColumn = addAlignmentArea(settings);
    manual_prop_Gp_Bx = make::box(this, QStringLiteral("Labels on the sheet"), "manual_prop_Gp_Bx", &form);
    alignColumn->addWidget(manual_prop_Gp_Bx);
    addSheetRows(form);

    predefine_prop_Gp_Bx = make::box(this, QStringLiteral("Label stock"), "predefine_prop_Gp_Bx", &form);
    alignColumn->addWidget(predefine_prop_Gp_Bx);
    Label_ComboBox =
        make::combo(form, QStringLiteral("Maker:"), "Label_ComboBox", {QStringLiteral("Custom")});
    Product_num_ComboBox = make::combo(form, QStringLiteral("Product:"), "Product_num_ComboBox");
    QHBoxLayout* stockButtons = nullptr;
    QWidget* stockRow = make::fixedRow(&stockButtons);
    save_label_btn = named(new QPushButton(QStringLiteral("Save Stock…")), "save_label_btn");
    delete_label_btn = named(new QPushButton(QStringLiteral("Delete Stock")), "delete_label_btn");
    save_label_btn->setAccessibleName(QStringLiteral("Save Stock"));
    delete_label_btn->setAccessibleName(QStringLiteral("Delete Stock"));
    stockButtons->addWidget(save_label_btn);
    stockButtons->addWidget(delete_label_btn);
    stockButtons->addStretch();
    form->addRow(stockRow);
    width_Stepper_pre = decimalPair(form, QStringLiteral("Stock label width (mm):"), "width_Text_pre",
                                    "width_Stepper_pre", &width_Text_pre);
    height_Stepper_pre = decimalPair(form, QStringLiteral("Stock label height (mm):"), "height_Text_pre",
                                     "height_Stepper_pre", &height_Text_pre);
    Row_Stepper_pre =
        wholePair(form, QStringLiteral("Stock rows:"), "Row_Text_pre", "Row_Stepper_pre", &Row_Text_pre);
    Col_Stepper_pre =
        wholePair(form, QStringLiteral("Stock columns:"), "Col_Text_pre", "Col_Stepper_pre", &Col_Text_pre);
    horz_mar_Stepper_pre = decimalPair(form, QStringLiteral("Stock horizontal gap (mm):"),
                                       "horz_mar_Text_pre", "horz_mar_Stepper_pre", &horz_mar_Text_pre);
    vert_mar_Stepper_pre = decimalPair(form, QStringLiteral("Stock vertical gap (mm):"), "vert_mar_Text_pre",
                                       "vert_mar_Stepper_pre", &vert_mar_Text_pre);
    left_mar_pre = make::field(form, QStringLiteral("Stock left margin (mm):"), "left_mar_pre");
    top_mar_pre = make::field(form, QStringLiteral("Stock top margin (mm):"), "top_mar_pre");
    sheetcontrols::keepNumber(left_mar_pre, sheetcontrols::sheetLengthRange(), false);
    sheetcontrols::keepNumber(top_mar_pre, sheetcontrols::sheetLengthRange(), false);
    paper_used_pre = valueLabel(form, QStringLiteral("Stock paper:"), "paper_used_pre");
    orientation_pre = valueLabel(form, QStringLiteral("Stock orientation:"), "orientation_pre");
    page_size_pre = valueLabel(form, QStringLiteral("Stock page size:"), "page_size_pre");
    page_width_pre = valueLabel(form, QStringLiteral("Stock page width:"), "page_width_pre");
    page_height_pre = valueLabel(form, QStringLiteral("Stock page height:"), "page_height_pre");
    layout_group_pre = valueLabel(form, QStringLiteral("Layout group:"), "layout_group_pre");
    description_pre = valueLabel(form, QStringLiteral("Description:"), "description_pre");

    addAlignmentButtons(alignColumn);

    // Options.
    auto* options = new QGridLayout;
    makeOptionBoxes();
    fit_frame_chk = named(new QCheckBox(QStringLiteral("Fit picture to frame")), "fit_frame_chk");
    crop_mark_chk = named(new QCheckBox(QStringLiteral("Crop marks")), "crop_mark_chk");
    use_barcode_batch_to_center =
        named(new QCheckBox(QStringLiteral("Centre barcodes")), "use_barcode_batch_to_center");
    options->addWidget(Auto_Center_chk_bx, 0, 0);
    options->addWidget(Show_Margins, 0, 1);
    options->addWidget(fit_frame_chk, 1, 0);
    options->addWidget(crop_mark_chk, 1, 1);
    options->addWidget(skip_inavlid_chk, 2, 0);
    options->addWidget(use_barcode_batch_to_center, 2, 1);
    settings->addLayout(options);
    addSymbologyRow(settings);

    // How many labels, and which records.
    addRangeBox(settings, QStringLiteral("Labels to print"));
    QFormLayout* copiesForm = new QFormLayout;
    Copies_Stepper =
        wholePair(copiesForm, QStringLiteral("Copies:"), "Copies_Text", "Copies_Stepper", &Copies_Text, 999);
    Copies_Text->setText(QStringLiteral("1"));
    settings->addLayout(copiesForm);

    QHBoxLayout* buttons = new QHBoxLayout;
    cancel_btn = named(new QPushButton(QStringLiteral("Cancel")), "cancel_btn");
    preview_btn = named(new QPushButton(QStringLiteral("Preview")), "preview_btn");
    print_btn = named(new QPushButton(QStringLiteral("Print")), "print_btn");
    print_btn->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(cancel_btn);
    buttons->addWidget(preview_btn);
    buttons->addWidget(print_btn);
    settings->addStretch();
    addSettingsColumn(outer, settingsColumn, buttons);

    addSheetColumn(outer);
}
