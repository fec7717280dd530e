// The PDF export window's controls and their wiring.
#include "output/PDF_Export.h"

#include "model/Globals.h"
#include "output/PDF_Help.h"
#include "output/PageSetup.h"
#include "output/PrintHost.h"
#include "output/PrintInfo.h"
#include "output/Sample_Preview.h"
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
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QPointer<PDF_Export> PDF_Export_Var;

template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QDoubleSpinBox* decimalPair(QFormLayout* form, const QString& caption, const char* fieldName, const char* stepperName,
                            QLineEdit** field) {
    QHBoxLayout* row = nullptr;
    QWidget* holder = make::fixedRow(&row);
    *field = make::numberField(fieldName);
    auto* stepper = named(new QDoubleSpinBox, stepperName);
    stepper->setRange(0, 9999);
    stepper->setDecimals(2);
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

std::optional<QSizeF> printInfoPaper() {
    const std::optional<QPageLayout> info = printInfo();
    if (!info)
        return std::nullopt;
    const PageSetup paper = Page_Setup_From_Layout(*info);
    return QSizeF(paper.paperWidth, paper.paperHeight);
}

} // namespace

PDF_Export::PDF_Export(QWidget* parent) : QDialog(parent) {
    PDF_Export_Var = this;
    setObjectName(QStringLiteral("PDF_Export"));
    setWindowTitle(QStringLiteral("Export as PDF"));
    setAccessibleName(QStringLiteral("Export as PDF"));
    setWindowModality(Qt::WindowModal);
    progress_ = std::make_unique<ProgressOwner>(this, sharedProgressCounters(), progressTextOfBegun);
    exporting_ = std::make_shared<bool>(false);
    build();
    connectControls();
    tw::nameControlsByTheirCaptions(this);
}

PDF_Export::~PDF_Export() = default;

PDF_Export* PDF_Export::defaultInstance(QWidget* parent) {
    if (!PDF_Export_Var)
        new PDF_Export(parent);
    return PDF_Export_Var;
}

void PDF_Export::build() {
    auto* outer = new QHBoxLayout(this);
    auto* settings = new QVBoxLayout;
    outer->addLayout(settings);

    auto* optionBox = named(new QGroupBox(QStringLiteral("Export option")), "pdf_option_box");
    auto* optionColumn = new QVBoxLayout(optionBox);
    pdf_matrix = named(new tw::RadioMatrix({QStringLiteral("All labels in one PDF file"),
                                            QStringLiteral("A PDF file for each sheet"),
                                            QStringLiteral("A PDF file for each label"),
                                            QStringLiteral("One PDF file, a label on each page")}),
                       "pdf_matrix");
    optionColumn->addWidget(pdf_matrix);
    use_label_size_chk_box = named(new QCheckBox(QStringLiteral("Use label size")), "use_label_size_chk_box");
    optionColumn->addWidget(use_label_size_chk_box);
    settings->addWidget(optionBox);

    // The paper of the shared page setup.
    QFormLayout* form = nullptr;
    settings->addWidget(make::box(this, QStringLiteral("Paper"), "paper_box", &form));
    Page_name_txt = valueLabel(form, QStringLiteral("Paper:"), "Page_name_txt");
    Page_width_txt = valueLabel(form, QStringLiteral("Width (mm):"), "Page_width_txt");
    Page_height_txt = valueLabel(form, QStringLiteral("Height (mm):"), "Page_height_txt");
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

    card_align_box = named(new QGroupBox, "card_align_box");
    auto* alignColumn = new QVBoxLayout(card_align_box);
    alignColumn->setContentsMargins(0, 0, 0, 0);
    settings->addWidget(card_align_box);
    QGroupBox* sheet = make::box(this, QStringLiteral("Labels on the page"), "sheet_box", &form);
    alignColumn->addWidget(sheet);
    width_Stepper = decimalPair(form, QStringLiteral("Label width (mm):"), "width_Text", "width_Stepper", &width_Text);
    height_Stepper =
        decimalPair(form, QStringLiteral("Label height (mm):"), "height_Text", "height_Stepper", &height_Text);
    Row_Stepper = wholePair(form, QStringLiteral("Rows:"), "Row_Text", "Row_Stepper", &Row_Text);
    Col_Stepper = wholePair(form, QStringLiteral("Columns:"), "Col_Text", "Col_Stepper", &Col_Text);
    horz_mar_Stepper = decimalPair(form, QStringLiteral("Horizontal gap (mm):"), "horz_mar_Text", "horz_mar_Stepper",
                                   &horz_mar_Text);
    vert_mar_Stepper =
        decimalPair(form, QStringLiteral("Vertical gap (mm):"), "vert_mar_Text", "vert_mar_Stepper", &vert_mar_Text);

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

    auto* options = new QGridLayout;
    Auto_Center_chk_bx = named(new QCheckBox(QStringLiteral("Centre on the page")), "Auto_Center_chk_bx");
    Show_Margins = named(new QCheckBox(QStringLiteral("Show margins")), "Show_Margins");
    skip_inavlid_chk = named(new QCheckBox(QStringLiteral("Skip invalid barcodes")), "skip_inavlid_chk");
    options->addWidget(Auto_Center_chk_bx, 0, 0);
    options->addWidget(Show_Margins, 0, 1);
    options->addWidget(skip_inavlid_chk, 1, 0);
    settings->addLayout(options);
    auto* symbology = new QFormLayout;
    barcode_font_name = named(new QLineEdit, "barcode_font_name");
    barcode_font_name_label = named(new QLabel(QStringLiteral("Symbology:")), "barcode_font_name_label");
    symbology->addRow(barcode_font_name_label, barcode_font_name);
    settings->addLayout(symbology);

    export_range_box = make::box(this, QStringLiteral("Labels to export"), "export_range_box", &form);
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
    for (QLineEdit* f : {Total_Text, from_Text, To_Text})
        f->setValidator(new QIntValidator(0, 9999999, f));
    for (QLineEdit* f : {horz_mar_Text, vert_mar_Text, width_Text, height_Text})
        f->setValidator(new QDoubleValidator(0, 99999, 4, f));

    // How the files are named.
    settings->addWidget(make::box(this, QStringLiteral("File name"), "file_name_box", &form));
    Save_Type_ComboBox = make::combo(form, QStringLiteral("Naming:"), "Save_Type_ComboBox");
    file_name_save_txt = make::field(form, QStringLiteral("File name:"), "file_name_save_txt");
    Used_Seres_In_Design = make::combo(form, QStringLiteral("Series:"), "Used_Seres_In_Design");
    Used_Excel_Col_In_Design = make::combo(form, QStringLiteral("Column:"), "Used_Excel_Col_In_Design");
    Used_Excel_Col_Index = named(new QComboBox(this), "Used_Excel_Col_Index");
    Used_Excel_Col_Index->hide();

    auto* buttons = new QHBoxLayout;
    help_btn = named(new QPushButton(QStringLiteral("Help")), "help_btn");
    cancel_btn = named(new QPushButton(QStringLiteral("Cancel")), "cancel_btn");
    ok_btn = named(new QPushButton(QStringLiteral("OK")), "ok_btn");
    ok_btn->setDefault(true);
    buttons->addWidget(help_btn);
    buttons->addStretch();
    buttons->addWidget(cancel_btn);
    buttons->addWidget(ok_btn);
    settings->addStretch();
    settings->addLayout(buttons);

    // The sheet: drawn by the preview at one unit per point, shown scaled by its snapshot.
    auto* sheetColumn = new QVBoxLayout;
    outer->addLayout(sheetColumn, 1);
    PrintView = new Sample_Preview;
    Print_sclview = named(new QScrollArea, "Print_sclview");
    Print_sclview->setWidget(PrintView);
    Print_sclview->hide();
    auto* snapshot = named(new SnapshotView, "test_image_view");
    test_image_view = snapshot;
    test_image_view->setAccessibleName(QStringLiteral("Sheet"));
    test_image_view->setMinimumSize(320, 440);
    test_image_view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    test_image_view->setFocusPolicy(Qt::StrongFocus);
    sheetColumn->addWidget(test_image_view, 1);
    sheetColumn->addWidget(Print_sclview);
    PrintView->source = [this] {
        SamplePreviewState state;
        state.layout = layout;
        if (const auto info = printInfoPaper())
            state.printInfoPaper = *info;
        state.PDF_View_Not_Print = PDF_View_Not_Print;
        state.pdf_export_opt = pdf_export_opt;
        state.mode = Barcode_Setting_Or_Designing_Mode.load();
        state.Card_Shape = Card_Shape.load();
        state.hasLabelImage = Barcode_Image.isValid();
        return state;
    };
}

void PDF_Export::showAlignment() {
    for (int i = 0; i < 9; ++i)
        alignButtons[size_t(i)]->setIcon(Alignment_Button_Icon(i, i + 1 == layout.label_align_val));
}

void PDF_Export::connectControls() {
    connect(ok_btn, &QPushButton::clicked, this, &PDF_Export::OKPressed);
    connect(cancel_btn, &QPushButton::clicked, this, &PDF_Export::CancelPressed);
    connect(help_btn, &QPushButton::clicked, this, &PDF_Export::Pdf_Help_Pressed);
    connect(page_setup_btn, &QPushButton::clicked, this, &PDF_Export::Page_From_Printer_Click);
    for (int i = 0; i < pdf_matrix->rowCount(); ++i)
        connect(pdf_matrix->row(i), &QRadioButton::clicked, this, &PDF_Export::pdf_export_option_CellClick);
    connect(use_label_size_chk_box, &QCheckBox::clicked, this, &PDF_Export::Use_Label_Size_Checked);
    connect(Save_Type_ComboBox, &QComboBox::activated, this,
            [this] { Refresh_name_Fields(Save_Type_ComboBox->currentText()); });
    connect(Auto_Center_chk_bx, &QCheckBox::clicked, this, &PDF_Export::Auto_Center_Checked);
    connect(skip_inavlid_chk, &QCheckBox::clicked, this, &PDF_Export::Skip_Inavlid_Checked);
    connect(Show_Margins, &QCheckBox::clicked, this, &PDF_Export::Show_Margin_Checked);
    connect(print_qty_chk, &QCheckBox::clicked, this, &PDF_Export::Print_Qty_Checked);
    connect(print_with_batch_chk, &QCheckBox::clicked, this, &PDF_Export::Print_With_Batch_Changed);
    connect(All_print_rd, &QRadioButton::clicked, this, [this] { rangeControls().All_print_RD_Clicked(); });
    connect(Sel_print_rd, &QRadioButton::clicked, this, [this] { rangeControls().Sel_print_RD_Clicked(); });
    for (int i = 0; i < 9; ++i)
        connect(alignButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { alignmentClicked(i + 1); });
    const auto pairWhole = [this](QLineEdit* field, QSpinBox* stepper, void (PDF_Export::*handler)(QObject*)) {
        connect(field, &QLineEdit::editingFinished, this, [this, field, handler] { (this->*handler)(field); });
        connect(stepper, &QSpinBox::valueChanged, this, [this, stepper, handler] { (this->*handler)(stepper); });
    };
    const auto pairDecimal = [this](QLineEdit* field, QDoubleSpinBox* stepper, void (PDF_Export::*handler)(QObject*)) {
        connect(field, &QLineEdit::editingFinished, this, [this, field, handler] { (this->*handler)(field); });
        connect(stepper, &QDoubleSpinBox::valueChanged, this, [this, stepper, handler] { (this->*handler)(stepper); });
    };
    pairWhole(Row_Text, Row_Stepper, &PDF_Export::Row_Changed);
    pairWhole(Col_Text, Col_Stepper, &PDF_Export::Col_Changed);
    // Total, From and To: the field and its arrows follow each other.
    for (auto pair : {std::pair{Total_Text, Total_Stepper}, std::pair{from_Text, from_Stepper},
                      std::pair{To_Text, To_Stepper}}) {
        QLineEdit* field = pair.first;
        tw::Stepper* stepper = pair.second;
        connect(field, &QLineEdit::editingFinished, this,
                [field, stepper] { sheetcontrols::syncWhole(field, field, stepper); });
        connect(stepper, &QSpinBox::valueChanged, this,
                [field, stepper] { sheetcontrols::syncWhole(stepper, field, stepper); });
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
    }
    pairDecimal(horz_mar_Text, horz_mar_Stepper, &PDF_Export::Horz_Margin_Changed);
    pairDecimal(vert_mar_Text, vert_mar_Stepper, &PDF_Export::Vert_Margin_Changed);
    pairDecimal(width_Text, width_Stepper, &PDF_Export::Width_Changed);
    pairDecimal(height_Text, height_Stepper, &PDF_Export::Height_Changed);
}

void Open_Pdf_Export_Window() {
    PDF_Export::defaultInstance(printHost().hostWindow())->Open_Pdf_Export_Wnd();
}
