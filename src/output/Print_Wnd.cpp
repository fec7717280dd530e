// The print window's controls and their wiring.
#include "output/Print_Wnd.h"

#include "model/Globals.h"
#include "output/PageSetup.h"
#include "output/PrintHost.h"
#include "output/PrintInfo.h"
#include "output/Sample_Preview.h"
#include "output/SheetControls.h"
#include "output/progress/ProgressCounters.h"
#include "output/progress/ProgressOwner.h"
#include "platform/AccessibleNames.h"
#include "platform/ControlStandIns.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QPointer<Print_Wnd> instance;

// The shared page setup's paper in points, while there is one.
std::optional<QSizeF> printInfoPaper() {
    const std::optional<QPageLayout> info = printInfo();
    if (!info)
        return std::nullopt;
    const PageSetup paper = Page_Setup_From_Layout(*info);
    return QSizeF(paper.paperWidth, paper.paperHeight);
}

template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A decimal field (millimetres) with its arrows on one row of `form`.
QDoubleSpinBox* decimalPair(QFormLayout* form, const QString& caption, const char* fieldName, const char* stepperName,
                            QLineEdit** field) {
    QHBoxLayout* row = nullptr;
    QWidget* holder = make::fixedRow(&row);
    *field = make::numberField(fieldName);
    auto* stepper = named(new QDoubleSpinBox, stepperName);
    stepper->setRange(0, 9999);
    stepper->setDecimals(2);
    stepper->setSingleStep(1);
    make::arrowsOnly(stepper);
    stepper->setAccessibleName(caption + QStringLiteral(" stepper"));
    row->addWidget(*field);
    row->addWidget(stepper);
    row->addStretch();
    form->addRow(caption, holder);
    return stepper;
}

tw::Stepper* wholePair(QFormLayout* form, const QString& caption, const char* fieldName, const char* stepperName,
                       QLineEdit** field, int maximum = 999) {
    tw::Stepper* stepper = make::fieldWithStepper(form, caption, fieldName, stepperName, field);
    stepper->setRange(1, maximum);
    stepper->setAccessibleName(caption + QStringLiteral(" stepper"));
    return stepper;
}

QLabel* valueLabel(QFormLayout* form, const QString& caption, const char* name) {
    auto* label = named(new QLabel, name);
    form->addRow(caption, label);
    return label;
}

} // namespace

Print_Wnd::Print_Wnd(QWidget* parent) : QDialog(parent) {
    instance = this;
    setObjectName(QStringLiteral("Print_Wnd"));
    setWindowTitle(QStringLiteral("Print"));
    setAccessibleName(QStringLiteral("Print"));
    setWindowModality(Qt::WindowModal);
    progress_ = std::make_unique<ProgressOwner>(this, sharedProgressCounters(), progressTextOfBegun);
    printing_ = std::make_shared<bool>(false);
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
    auto* settings = new QVBoxLayout;
    outer->addLayout(settings);

    // The printer and its paper.
    QFormLayout* form = nullptr;
    settings->addWidget(make::box(this, QStringLiteral("Printer"), "printer_box", &form));
    Printer_ComboBox = make::combo(form, QStringLiteral("Printer:"), "Printer_ComboBox");
    Orient_ComboBox = make::combo(form, QStringLiteral("Orientation:"), "Orient_ComboBox",
                                  {QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    Paper_id = valueLabel(form, QStringLiteral("Paper:"), "Paper_id");
    Size_id = valueLabel(form, QStringLiteral("Size:"), "Size_id");
    QHBoxLayout* margins = nullptr;
    QWidget* marginRow = make::fixedRow(&margins);
    for (auto [label, name] : {std::pair{&l_mar_id, "l_mar_id"}, std::pair{&r_mar_id, "r_mar_id"},
                               std::pair{&t_mar_id, "t_mar_id"}, std::pair{&b_mar_id, "b_mar_id"}}) {
        *label = named(new QLabel(QStringLiteral("0")), name);
        margins->addWidget(*label);
    }
    margins->addStretch();
    form->addRow(QStringLiteral("Margins (L, R, T, B mm):"), marginRow);
    page_setup_btn = make::button(form, QString(), "page_setup_btn");
    page_setup_btn->setText(QStringLiteral("Page Setup…"));
    page_setup_btn->setAccessibleName(QStringLiteral("Page Setup…"));

    // Manual layout or a label stock.
    QHBoxLayout* kinds = nullptr;
    QWidget* kindRow = make::fixedRow(&kinds);
    rd_manual = named(new QRadioButton(QStringLiteral("Manual layout")), "rd_manual");
    rd_predefined = named(new QRadioButton(QStringLiteral("Label stock")), "rd_predefined");
    kinds->addWidget(rd_manual);
    kinds->addWidget(rd_predefined);
    kinds->addStretch();
    settings->addWidget(kindRow);

    card_align_box = named(new QGroupBox, "card_align_box");
    auto* alignColumn = new QVBoxLayout(card_align_box);
    alignColumn->setContentsMargins(0, 0, 0, 0);
    settings->addWidget(card_align_box);

    manual_prop_Gp_Bx = make::box(this, QStringLiteral("Labels on the sheet"), "manual_prop_Gp_Bx", &form);
    alignColumn->addWidget(manual_prop_Gp_Bx);
    width_Stepper = decimalPair(form, QStringLiteral("Label width (mm):"), "width_Text", "width_Stepper", &width_Text);
    height_Stepper =
        decimalPair(form, QStringLiteral("Label height (mm):"), "height_Text", "height_Stepper", &height_Text);
    Row_Stepper = wholePair(form, QStringLiteral("Rows:"), "Row_Text", "Row_Stepper", &Row_Text);
    Col_Stepper = wholePair(form, QStringLiteral("Columns:"), "Col_Text", "Col_Stepper", &Col_Text);
    horz_mar_Stepper = decimalPair(form, QStringLiteral("Horizontal gap (mm):"), "horz_mar_Text", "horz_mar_Stepper",
                                   &horz_mar_Text);
    vert_mar_Stepper =
        decimalPair(form, QStringLiteral("Vertical gap (mm):"), "vert_mar_Text", "vert_mar_Stepper", &vert_mar_Text);

    predefine_prop_Gp_Bx = make::box(this, QStringLiteral("Label stock"), "predefine_prop_Gp_Bx", &form);
    alignColumn->addWidget(predefine_prop_Gp_Bx);
    Label_ComboBox = make::combo(form, QStringLiteral("Maker:"), "Label_ComboBox", {QStringLiteral("Custom")});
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
    width_Stepper_pre =
        decimalPair(form, QStringLiteral("Stock label width (mm):"), "width_Text_pre", "width_Stepper_pre", &width_Text_pre);
    height_Stepper_pre = decimalPair(form, QStringLiteral("Stock label height (mm):"), "height_Text_pre",
                                     "height_Stepper_pre", &height_Text_pre);
    Row_Stepper_pre = wholePair(form, QStringLiteral("Stock rows:"), "Row_Text_pre", "Row_Stepper_pre", &Row_Text_pre);
    Col_Stepper_pre =
        wholePair(form, QStringLiteral("Stock columns:"), "Col_Text_pre", "Col_Stepper_pre", &Col_Text_pre);
    horz_mar_Stepper_pre = decimalPair(form, QStringLiteral("Stock horizontal gap (mm):"), "horz_mar_Text_pre",
                                       "horz_mar_Stepper_pre", &horz_mar_Text_pre);
    vert_mar_Stepper_pre = decimalPair(form, QStringLiteral("Stock vertical gap (mm):"), "vert_mar_Text_pre",
                                       "vert_mar_Stepper_pre", &vert_mar_Text_pre);
    left_mar_pre = make::field(form, QStringLiteral("Stock left margin (mm):"), "left_mar_pre");
    top_mar_pre = make::field(form, QStringLiteral("Stock top margin (mm):"), "top_mar_pre");
    paper_used_pre = valueLabel(form, QStringLiteral("Stock paper:"), "paper_used_pre");
    orientation_pre = valueLabel(form, QStringLiteral("Stock orientation:"), "orientation_pre");
    page_size_pre = valueLabel(form, QStringLiteral("Stock page size:"), "page_size_pre");
    page_width_pre = valueLabel(form, QStringLiteral("Stock page width:"), "page_width_pre");
    page_height_pre = valueLabel(form, QStringLiteral("Stock page height:"), "page_height_pre");
    layout_group_pre = valueLabel(form, QStringLiteral("Layout group:"), "layout_group_pre");
    description_pre = valueLabel(form, QStringLiteral("Description:"), "description_pre");

    // Where the block of labels sits on the sheet.
    align_Gp_Bx = named(new QGroupBox(QStringLiteral("Alignment")), "align_Gp_Bx");
    auto* grid = new QGridLayout(align_Gp_Bx);
    static const std::array<const char*, 9> kButtons = {"top_left_btn", "top_center_btn", "top_rite_btn",
                                                        "mid_left_btn", "mid_center_btn", "mid_rite_btn",
                                                        "bot_left_btn", "bot_center_btn", "bot_rite_btn"};
    static const std::array<const char*, 9> kCaptions = {"Top left",    "Top centre",    "Top right",
                                                         "Middle left", "Middle centre", "Middle right",
                                                         "Bottom left", "Bottom centre", "Bottom right"};
    for (int i = 0; i < 9; ++i) {
        auto* b = named(new QPushButton, kButtons[size_t(i)]);
        b->setAccessibleName(QLatin1String(kCaptions[size_t(i)]));
        b->setToolTip(QLatin1String(kCaptions[size_t(i)]));
        b->setIcon(Alignment_Button_Icon(i, false));
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(32, 32);
        grid->addWidget(b, i / 3, i % 3);
        alignButtons[size_t(i)] = b;
    }
    alignColumn->addWidget(align_Gp_Bx);

    // Options.
    auto* options = new QGridLayout;
    Auto_Center_chk_bx = named(new QCheckBox(QStringLiteral("Centre on the page")), "Auto_Center_chk_bx");
    Show_Margins = named(new QCheckBox(QStringLiteral("Show margins")), "Show_Margins");
    fit_frame_chk = named(new QCheckBox(QStringLiteral("Fit picture to frame")), "fit_frame_chk");
    crop_mark_chk = named(new QCheckBox(QStringLiteral("Crop marks")), "crop_mark_chk");
    skip_inavlid_chk = named(new QCheckBox(QStringLiteral("Skip invalid barcodes")), "skip_inavlid_chk");
    use_barcode_batch_to_center = named(new QCheckBox(QStringLiteral("Centre barcodes")), "use_barcode_batch_to_center");
    options->addWidget(Auto_Center_chk_bx, 0, 0);
    options->addWidget(Show_Margins, 0, 1);
    options->addWidget(fit_frame_chk, 1, 0);
    options->addWidget(crop_mark_chk, 1, 1);
    options->addWidget(skip_inavlid_chk, 2, 0);
    options->addWidget(use_barcode_batch_to_center, 2, 1);
    settings->addLayout(options);
    QFormLayout* symbology = new QFormLayout;
    barcode_font_name = named(new QLineEdit, "barcode_font_name");
    barcode_font_name_label = named(new QLabel(QStringLiteral("Symbology:")), "barcode_font_name_label");
    symbology->addRow(barcode_font_name_label, barcode_font_name);
    settings->addLayout(symbology);

    // How many labels, and which records.
    export_range_box = make::box(this, QStringLiteral("Labels to print"), "export_range_box", &form);
    print_with_batch_chk = make::check(form, QString(), "print_with_batch_chk");
    print_with_batch_chk->setText(QStringLiteral("One label per record"));
    print_qty_chk = make::check(form, QString(), "print_qty_chk");
    print_qty_chk->setText(QStringLiteral("Use print quantities"));
    QHBoxLayout* radios = nullptr;
    QWidget* radioRow = make::fixedRow(&radios);
    All_print_rd = named(new QRadioButton(QStringLiteral("All records")), "All_print_rd");
    Sel_print_rd = named(new QRadioButton(QStringLiteral("Records from … to")), "Sel_print_rd");
    radios->addWidget(All_print_rd);
    radios->addWidget(Sel_print_rd);
    radios->addStretch();
    form->addRow(radioRow);
    Total_Stepper = wholePair(form, QStringLiteral("Total:"), "Total_Text", "Total_Stepper", &Total_Text, 999999);
    tot_label = qobject_cast<QLabel*>(form->labelForField(Total_Text->parentWidget()));
    from_Stepper = wholePair(form, QStringLiteral("From:"), "from_Text", "from_Stepper", &from_Text, 999999);
    from_label = qobject_cast<QLabel*>(form->labelForField(from_Text->parentWidget()));
    To_Stepper = wholePair(form, QStringLiteral("To:"), "To_Text", "To_Stepper", &To_Text, 999999);
    to_label = qobject_cast<QLabel*>(form->labelForField(To_Text->parentWidget()));
    settings->addWidget(export_range_box);
    QFormLayout* copiesForm = new QFormLayout;
    Copies_Stepper = wholePair(copiesForm, QStringLiteral("Copies:"), "Copies_Text", "Copies_Stepper", &Copies_Text, 999);
    Copies_Text->setText(QStringLiteral("1"));
    settings->addLayout(copiesForm);
    for (QLineEdit* f : {Total_Text, from_Text, To_Text, Copies_Text})
        f->setValidator(new QIntValidator(0, 9999999, f));
    for (QLineEdit* f : {horz_mar_Text, vert_mar_Text, width_Text, height_Text, horz_mar_Text_pre, vert_mar_Text_pre,
                         left_mar_pre, top_mar_pre})
        f->setValidator(new QDoubleValidator(0, 99999, 4, f));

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
    settings->addLayout(buttons);

    // The sheet: drawn by the preview at one unit per point, shown scaled by its snapshot.
    auto* sheetColumn = new QVBoxLayout;
    outer->addLayout(sheetColumn, 1);
    PrintView = new Sample_Preview;
    Print_sclview = named(new QScrollArea, "Print_sclview");
    Print_sclview->setWidget(PrintView);
    Print_sclview->hide();
    test_image_view = named(new SnapshotView, "test_image_view");
    test_image_view->setAccessibleName(QStringLiteral("Sheet"));
    test_image_view->setMinimumSize(320, 440);
    // The snapshot is scaled to the view, never the view to the snapshot.
    test_image_view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    test_image_view->setAlignment(Qt::AlignCenter);
    test_image_view->setFocusPolicy(Qt::StrongFocus);
    sheetColumn->addWidget(test_image_view, 1);
    sheetColumn->addWidget(Print_sclview);
    PrintView->source = [this] {
        SamplePreviewState state;
        state.layout = layout;
        if (const auto info = printInfoPaper())
            state.printInfoPaper = *info;
        state.PDF_View_Not_Print = false;
        state.mode = Barcode_Setting_Or_Designing_Mode.load();
        state.Card_Shape = Card_Shape.load();
        state.hasLabelImage = Barcode_Image.isValid();
        return state;
    };
}

void Print_Wnd::showAlignment() {
    for (int i = 0; i < 9; ++i)
        alignButtons[size_t(i)]->setIcon(Alignment_Button_Icon(i, i + 1 == layout.label_align_val));
}

void Print_Wnd::showSnapshot(const QImage& snapshot) {
    static_cast<SnapshotView*>(test_image_view)->setSnapshot(snapshot);
}
