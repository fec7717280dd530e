// The barcode setting page: symbology and value, its settings tabs, the value list and the preview.
#include "barcodegen/setting/BarcodeSettingPage.h"

#include "barcodegen/setting/BarcodeSettingControls.h"
#include "barcodegen/SmallestSymbol.h"
#include "platform/ControlStandIns.h"
#include "platform/TabItem.h"
#include "platform/WidgetMaker.h"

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
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Index 0, 1 and 2 mean Left, Center and Right alike for the bar, header and footer alignment
// lists, as all three are filled from here.
const QStringList kAlignments = {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};

// Makes a settings page, records it with its caption in item, and shows it as a tab.
// QTabWidget::removeTab does not delete the page, so the pointer and label kept in item are enough
// to put the same tab back later with its controls and their values intact. On return form points
// at the new page's layout, and rows added through it land on that page.
QWidget* keptPage(QTabWidget* tabs, TabItem& item, const char* name, const QString& title, QFormLayout** form) {
    item.page = make::page(name, form);
    item.label = title;
    tabs->addTab(item.page, title);
    return item.page;
}
} // namespace

// Builds the whole page and writes each control's pointer into c, and the four removable tabs into
// the items kept refers to. The page is returned without a parent, so the caller must place or own
// it. No signal is connected here. The batch panel is left empty, so buildBatchPanel has to run
// after this function: it needs batch_panel and the value, header and footer fields made here.
QWidget* buildBarcodeSettingPage(BarcodeSettingControls& c, const BarcodeSettingKeptTabs& kept,
                                 const QStringList& symbologies) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("barcode_setting_page"));
    auto* columns = new QHBoxLayout(page);

    // Left: the settings tabs.
    c.sett_tab_barcode = new QTabWidget;
    c.sett_tab_barcode->setObjectName(QStringLiteral("sett_tab_barcode"));
    // The cap keeps the tabs narrow on a wide window; the right-hand column is added with stretch
    // 1 and takes the spare width.
    c.sett_tab_barcode->setMaximumWidth(420);
    // These two act as cursors: form is the layout of the tab being filled, box that of the group
    // being filled. Each call given their address moves them on, so the order of statements
    // decides where a row lands. Moving a row above or below such a call moves it to another tab
    // or group.
    QFormLayout* form = nullptr;
    QFormLayout* box = nullptr;
    c.sett_tab_barcode->addTab(make::page("barcode_value_tab_item", &form), QStringLiteral("Barcode"));
    // The family radios head the page: each lays the page out for its symbologies.
    {
        QHBoxLayout* family = nullptr;
        // Both radios sit in this one row widget, and Qt makes radio buttons with the same parent
        // exclude each other. Neither is checked here, so no family is chosen until other code
        // picks one.
        QWidget* row = make::fixedRow(&family);
        c.Linear_Barcode_RD = new QRadioButton(QStringLiteral("Linear"));
        c.Linear_Barcode_RD->setObjectName(QStringLiteral("Linear_Barcode_RD"));
        c.TwoD_Barcode_RD = new QRadioButton(QStringLiteral("2-D"));
        c.TwoD_Barcode_RD->setObjectName(QStringLiteral("TwoD_Barcode_RD"));
        family->addWidget(c.Linear_Barcode_RD);
        family->addWidget(c.TwoD_Barcode_RD);
        family->addStretch();
        form->addRow(QStringLiteral("Family:"), row);
    }
    c.barcodeTypePopup = make::combo(form, QStringLiteral("Type:"), "barcodeTypePopup", symbologies);
    c.dataText = make::field(form, QStringLiteral("Value:"), "dataText");
    c.dataText_2D = make::textView(form, QStringLiteral("2-D value:"), "dataText_2D", 3);
    c.HeaderText = make::field(form, QStringLiteral("Header:"), "HeaderText");
    c.FooterText = make::field(form, QStringLiteral("Footer:"), "FooterText");
    c.linear_sett_box = make::box(form, QStringLiteral("Linear"), "linear_sett_box", &box);
    c.bar_align_combo = make::combo(box, QStringLiteral("Alignment:"), "bar_align_combo", kAlignments);
    c.bar_orient_combo = make::combo(box, QStringLiteral("Orientation:"), "bar_orient_combo",
                                     {QStringLiteral("0°"), QStringLiteral("90°"), QStringLiteral("180°"),
                                      QStringLiteral("270°")});
    c.two_d_sett_box = make::box(form, QStringLiteral("QR Code"), "two_d_sett_box", &box);
    // The stepper is the return value while its text field comes back through the last argument,
    // so both pointers are set before the accessible names are given below.
    c.HeightStepper_2D =
        make::fieldWithStepper(box, QStringLiteral("Size:"), "HeightText_2D", "HeightStepper_2D", &c.HeightText_2D);
    // "Size" alone would not say whose size a message or a screen reader speaks of.
    c.HeightText_2D->setAccessibleName(QStringLiteral("QR Code size"));
    c.HeightStepper_2D->setAccessibleName(QStringLiteral("QR Code size, stepper"));
    // The barcode window's range: a symbol smaller than its modules is not read.
    c.HeightStepper_2D->setRange(kSmallestQRSize, kLargestQRSize);
    // The names and the pointers are matched by position: the second name belongs to the second
    // pointer. Reordering one list alone would leave a member pointing at the wrong combo.
    make::qrSettingRows(box, {"qr_enc_mode_ComboBox", "qr_version_ComboBox", "qr_ec_lvl_ComboBox"},
                        {&c.qr_enc_mode_ComboBox, &c.qr_version_ComboBox, &c.qr_ec_lvl_ComboBox});
    // The help buttons are placed next to existing combos, so these calls must follow
    // qrSettingRows, which sets the two pointers.
    make::helpBeside(c.qr_version_ComboBox, "QR_Version_Help_Btn", QStringLiteral("Version help"));
    make::helpBeside(c.qr_ec_lvl_ComboBox, "QR_EC_Lvl_Help_Btn", QStringLiteral("Error correction help"));
    // A row meant for the PDF417 group has to be added right after this line, because the next one
    // moves box on to the DataMatrix group.
    c.pdf_2d_sett_box = make::box(form, QStringLiteral("PDF417"), "pdf_2d_sett_box", &box);
    c.dm_2d_sett_box = make::box(form, QStringLiteral("DataMatrix"), "dm_2d_sett_box", &box);
    c.dm_format_ComboBox = make::combo(box, QStringLiteral("Format:"), "dm_format_ComboBox");
    c.dm_encoding_ComboBox = make::combo(box, QStringLiteral("Encoding:"), "dm_encoding_ComboBox");
    make::helpBeside(c.dm_format_ComboBox, "DM_format_Help_btn", QStringLiteral("Preferred format help"));
    make::helpBeside(c.dm_encoding_ComboBox, "DM_Encoding_Help_btn", QStringLiteral("Encoding mode help"));

    // Fonts: each read-only field beside the button that opens the font panel on it.
    keptPage(c.sett_tab_barcode, kept.font, "Font_tab_item_bar", QStringLiteral("Font"), &form);
    // This caption is made by hand, unlike the header and footer ones, so that c can hold a
    // pointer to it.
    c.val_font_label = new QLabel(QStringLiteral("Value font:"));
    c.val_font_label->setObjectName(QStringLiteral("val_font_label"));
    form->addRow(c.val_font_label, make::fontRow("value_font_value", "val_font_btn", QStringLiteral("Value font"),
                                                 &c.value_font_value, &c.val_font_btn));
    // QFormLayout makes a buddy only for captions passed as text, not for a label widget, so it is
    // set here. It must come after fontRow, which creates value_font_value.
    c.val_font_label->setBuddy(c.value_font_value);
    form->addRow(QStringLiteral("Header font:"),
                 make::fontRow("header_font_value", "hdr_font_btn", QStringLiteral("Header font"),
                               &c.header_font_value, &c.hdr_font_btn));
    form->addRow(QStringLiteral("Footer font:"),
                 make::fontRow("footer_font_value", "ftr_font_btn", QStringLiteral("Footer font"),
                               &c.footer_font_value, &c.ftr_font_btn));
    // Still the Font tab: form has not moved since that page was made.
    c.align_hdr_combo = make::combo(form, QStringLiteral("Header alignment:"), "align_hdr_combo", kAlignments);
    c.align_ftr_combo = make::combo(form, QStringLiteral("Footer alignment:"), "align_ftr_combo", kAlignments);
    keptPage(c.sett_tab_barcode, kept.colour, "Color_tab_item_bar", QStringLiteral("Colour"), &form);
    keptPage(c.sett_tab_barcode, kept.dpi, "dpi_tab_item", QStringLiteral("Resolution"), &form);
    c.DPI_ComboBox = make::combo(form, QStringLiteral("DPI:"), "DPI_ComboBox",
                                 {QStringLiteral("600"), QStringLiteral("300"), QStringLiteral("150"),
                                  QStringLiteral("72")});
    make::helpBeside(c.DPI_ComboBox, "DPI_Help_Label", QStringLiteral("Resolution help"));
    keptPage(c.sett_tab_barcode, kept.qrLogo, "qr_logo_tab_item_sett", QStringLiteral("QR"), &form);
    // The logo group gets a cursor of its own, so form stays on the QR page and the button added
    // last lands there, outside the group.
    QFormLayout* logoForm = nullptr;
    c.Use_logo_box = make::box(form, QStringLiteral("Logo"), "Use_logo_box", &logoForm);
    c.Use_logo_path = make::textView(logoForm, QStringLiteral("Picture:"), "Use_logo_path");
    c.Use_Browse_Logo_Btn = make::button(logoForm, QStringLiteral("Choose Logo…"), "Use_Browse_Logo_Btn");

    // The export's choices live in its own windows; the start-up button that makes the template
    // pictures, never shown, stays with the last page.
    c.Gen_Temp_Img_btn = make::button(form, QStringLiteral("Generate"), "Gen_Temp_Img_btn");
    columns->addWidget(make::scrolling(c.sett_tab_barcode));

    // Right: preview, value list and links.
    auto* right = new QVBoxLayout;
    c.image_scroll = new QScrollArea;
    c.image_scroll->setObjectName(QStringLiteral("image_scroll"));
    c.barcodeImage = new tw::ImageView;
    c.barcodeImage->setObjectName(QStringLiteral("barcodeImage"));
    c.image_scroll->setWidget(c.barcodeImage);
    // Lets the picture view grow with the scroll area; otherwise it would keep its own size in a
    // corner of a larger viewport.
    c.image_scroll->setWidgetResizable(true);
    c.image_scroll->setMinimumHeight(220);
    // The preview has stretch 2 and the batch panel below stretch 3: of 500 pixels to share, about
    // 200 go to the preview and 300 to the panel, as far as their minimum heights allow.
    right->addWidget(c.image_scroll, 2);
    // Shown in place of a picture when the value cannot be drawn.
    c.barcode_error_label = new QLabel(QStringLiteral("The value cannot be drawn in this symbology."));
    c.barcode_error_label->setObjectName(QStringLiteral("barcode_error_label"));
    c.barcode_error_label->setStyleSheet(QStringLiteral("color: #b00020;"));
    // A hidden widget takes no room in a layout, so the notice costs the preview no height until
    // it is shown.
    c.barcode_error_label->hide();
    right->addWidget(c.barcode_error_label);
    auto* useRow = new QHBoxLayout;
    c.Use_Quick_Barcode_Btn = new QPushButton(QStringLiteral("Use in Design"));
    c.Use_Quick_Barcode_Btn->setObjectName(QStringLiteral("Use_Quick_Barcode_Btn"));
    useRow->addStretch();
    useRow->addWidget(c.Use_Quick_Barcode_Btn);
    right->addLayout(useRow);
    // Filled with the batch controls when the setting controls are built.
    c.batch_panel = new QWidget;
    c.batch_panel->setObjectName(QStringLiteral("batch_panel"));
    right->addWidget(c.batch_panel, 3);
    auto* links = new QHBoxLayout;
    c.website_1 = new tw::LinkButton(QStringLiteral("Website"));
    c.website_1->setObjectName(QStringLiteral("website_1"));
    c.support_id = new tw::LinkButton(QStringLiteral("Support"));
    c.support_id->setObjectName(QStringLiteral("support_id"));
    links->addStretch();
    links->addWidget(c.website_1);
    links->addWidget(c.support_id);
    right->addLayout(links);
    columns->addLayout(right, 1);
    return page;
}
