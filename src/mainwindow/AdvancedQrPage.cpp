// The advanced QR page: the content form host, the QR settings and the preview.
#include "mainwindow/WidgetMaker.h"
#include "mainwindow/WindowPages.h"
#include "platform/ControlStandIns.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

// Builds the page and fills q with pointers to the controls that the window's other methods read
// later. The page is returned without a parent, so the caller has to place it in a window; the
// pointers in q are valid only as long as the page lives.
QWidget* buildAdvancedQrPage(AdvancedQrControls& q) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("advanced_qr_page"));
    auto* columns = new QHBoxLayout(page);

    auto* left = new QWidget;
    // The cap keeps the settings column narrow, and the stretch given to the preview further down
    // hands it the remaining width.
    left->setMaximumWidth(520);
    auto* form = new QFormLayout(left);
    q.QR_Input_sclview = new QScrollArea;
    q.QR_Input_sclview->setObjectName(QStringLiteral("QR_Input_sclview"));
    q.QR_Input_sclview->setWidgetResizable(true);
    q.Qr_Text = new QPlainTextEdit(q.QR_Input_sclview);
    q.Qr_Text->setObjectName(QStringLiteral("Qr_Text"));
    // Height and vertical policy are both fixed, so this row keeps its 140 pixels however tall the
    // form grows.
    q.QR_Input_sclview->setFixedHeight(140);
    q.QR_Input_sclview->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    form->addRow(QStringLiteral("Content:"), q.QR_Input_sclview);
    q.adv_qr_final_value = make::textView(form, QStringLiteral("Encoded:"), "adv_qr_final_value", 3);
    // Header and footer each in a box that the hide switch above it turns off as a whole.
    const QStringList alignments = {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};
    // One pointer serves both boxes: each make::box call points it at the new box's inner form.
    // The header rows must therefore all be added before the footer box is made, or they would
    // land in the footer.
    QFormLayout* part = nullptr;
    // The switch is added to the outer form and not to the box it governs; inside, it would be
    // turned off along with the box and could not be used to bring it back.
    q.ADV_QR_hideHeaderCheckbox = make::check(form, QStringLiteral("Hide header"), "ADV_QR_hideHeaderCheckbox");
    q.ADV_QR_hdr_box = make::box(form, QStringLiteral("Header"), "ADV_QR_hdr_box", &part);
    q.ADV_QR_HeaderText = make::field(part, QStringLiteral("Header:"), "ADV_QR_HeaderText");
    part->addRow(QStringLiteral("Font:"), make::fontRow("ADV_QR_header_font_value", "ADV_QR_hdr_font_btn",
                                                        QStringLiteral("Header font"), &q.ADV_QR_header_font_value,
                                                        &q.ADV_QR_hdr_font_btn));
    // The entries are more than captions: advancedQrSettings passes the chosen text itself on as
    // the alignment, so rewording or translating one changes what the drawing receives.
    q.ADV_QR_align_hdr_combo = make::combo(part, QStringLiteral("Alignment:"), "ADV_QR_align_hdr_combo", alignments);
    q.ADV_QR_hideFooterCheckbox = make::check(form, QStringLiteral("Hide footer"), "ADV_QR_hideFooterCheckbox");
    q.ADV_QR_ftr_box = make::box(form, QStringLiteral("Footer"), "ADV_QR_ftr_box", &part);
    q.ADV_QR_FooterText = make::field(part, QStringLiteral("Footer:"), "ADV_QR_FooterText");
    part->addRow(QStringLiteral("Font:"), make::fontRow("ADV_QR_footer_font_value", "ADV_QR_ftr_font_btn",
                                                        QStringLiteral("Footer font"), &q.ADV_QR_footer_font_value,
                                                        &q.ADV_QR_ftr_font_btn));
    q.ADV_QR_align_ftr_combo = make::combo(part, QStringLiteral("Alignment:"), "ADV_QR_align_ftr_combo", alignments);
    // The call returns the stepper and hands the text field back through its last argument. The
    // field is what advancedQrSettings reads for the height.
    q.ADV_QR_HeightStepper_2D = make::fieldWithStepper(form, QStringLiteral("Height:"), "ADV_QR_HeightText_2D",
                                                       "ADV_QR_HeightStepper_2D", &q.ADV_QR_HeightText_2D);
    // Names and pointers are matched by position: encoding mode, version, error correction level.
    // A change of order in one list has to be made in the other as well.
    make::qrSettingRows(form, {"ADV_QR_enc_mode_ComboBox", "ADV_QR_version_ComboBox", "ADV_QR_ec_lvl_ComboBox"},
                        {&q.ADV_QR_enc_mode_ComboBox, &q.ADV_QR_version_ComboBox, &q.ADV_QR_ec_lvl_ComboBox});
    q.ADV_QR_transp_bg_chk = make::check(form, QStringLiteral("Transparent background"), "ADV_QR_transp_bg_chk");
    QFormLayout* logoForm = nullptr;
    q.ADV_QR_Use_logo_box = make::box(form, QStringLiteral("Logo"), "ADV_QR_Use_logo_box", &logoForm);
    q.ADV_QR_Use_logo_path = make::textView(logoForm, QStringLiteral("Picture:"), "ADV_QR_Use_logo_path");
    // With a vertical policy of Maximum the logo box never grows past its size hint, so spare
    // height is not spent on it.
    q.ADV_QR_Use_logo_box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    columns->addWidget(make::scrolling(left));

    q.QR_image_scroll = new QScrollArea;
    q.QR_image_scroll->setObjectName(QStringLiteral("QR_image_scroll"));
    q.QR_barcodeImage = new tw::ImageView(q.QR_image_scroll);
    q.QR_barcodeImage->setObjectName(QStringLiteral("QR_barcodeImage"));
    q.QR_image_scroll->setWidgetResizable(true);
    // The stretch of 1 against the settings column's 0 lets the preview take the extra width when
    // the window is widened.
    columns->addWidget(q.QR_image_scroll, 1);
    return page;
}
