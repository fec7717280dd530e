// The PDF export window's controls and their wiring.
#include "output/PDF_Export.h"

#include "model/Globals.h"
#include "output/PDF_Help.h"
#include "output/PrintHost.h"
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

} // namespace

PDF_Export::PDF_Export(QWidget* parent)
    : SheetDialog(parent, SheetWindow::Pdf, QStringLiteral("PDF_Export"), QStringLiteral("Export as PDF")) {
    PDF_Export_Var = this;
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
    auto* settingsColumn = named(new QWidget, "settings_column");
    auto* settings = new QVBoxLayout(settingsColumn);
    settings->setContentsMargins(0, 0, 0, 0);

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
    addMarginRows(form);

    QVBoxLayout* alignColumn = addAlignmentArea(settings);
    QGroupBox* sheet = make::box(this, QStringLiteral("Labels on the page"), "sheet_box", &form);
    alignColumn->addWidget(sheet);
    addSheetRows(form);
    addAlignmentButtons(alignColumn);

    auto* options = new QGridLayout;
    makeOptionBoxes();
    options->addWidget(Auto_Center_chk_bx, 0, 0);
    options->addWidget(Show_Margins, 0, 1);
    options->addWidget(skip_inavlid_chk, 1, 0);
    settings->addLayout(options);
    addSymbologyRow(settings);
    addRangeBox(settings, QStringLiteral("Labels to export"));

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
    addSettingsColumn(outer, settingsColumn, buttons);

    addSheetColumn(outer);
}

void PDF_Export::connectControls() {
    connectSheetControls();
    connect(ok_btn, &QPushButton::clicked, this, &PDF_Export::OKPressed);
    connect(cancel_btn, &QPushButton::clicked, this, &PDF_Export::CancelPressed);
    connect(help_btn, &QPushButton::clicked, this, &PDF_Export::Pdf_Help_Pressed);
    for (int i = 0; i < pdf_matrix->rowCount(); ++i)
        onState(pdf_matrix->row(i), [this] { pdf_export_option_CellClick(); });
    onState(use_label_size_chk_box, [this] { Use_Label_Size_Checked(); });
    connect(Save_Type_ComboBox, &QComboBox::activated, this,
            [this] { Refresh_name_Fields(Save_Type_ComboBox->currentText()); });
}

void Open_Pdf_Export_Window() {
    PDF_Export::defaultInstance(printHost().hostWindow())->Open_Pdf_Export_Wnd();
}
