// The advanced QR page: the content form host, the QR settings and the preview.
#include "qrcontent/forms/AdvancedQrControls.h"

#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/WidgetMaker.h"
#include "qrcontent/QrKindPictures.h"
#include "qrcontent/QrKinds.h"
#include "qrcontent/forms/AdvancedQrNotices.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <string_view>
#include <tuple>

// Fills `q` with the widgets as they are made and returns the page, which has no parent: it
// belongs to the caller until it is put into a window. No signal is connected here, so the
// controls do nothing until the holder of `q` wires them. The left column takes the kinds, the
// content form and the settings, the right one the preview and the commands.
QWidget* buildAdvancedQrPage(AdvancedQrControls& q) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("advanced_qr_page"));
    auto* columns = new QHBoxLayout(page);

    auto* left = new QWidget;
    // Wide enough for a full row of kind buttons: six of 82 and five gaps of 2 make 502. Beyond
    // 540 the extra window width goes to the preview.
    left->setMaximumWidth(540);
    auto* form = new QFormLayout(left);
    // The kinds, a button each with its picture; the form of the chosen kind below them.
    q.QR_Kind_Buttons_box = new QWidget;
    q.QR_Kind_Buttons_box->setObjectName(QStringLiteral("QR_Kind_Buttons_box"));
    auto* kinds = new QGridLayout(q.QR_Kind_Buttons_box);
    kinds->setContentsMargins(0, 0, 0, 0);
    kinds->setSpacing(2);
    for (const QString& kind : qrcontent::qrContentKinds()) {
        // The older name of a renamed kind is read from stored content only.
        if (qrcontent::canonicalKind(kind) != kind)
            continue;
        auto* button = new QToolButton;
        // The kind string goes into the object name unchanged, so renaming a kind also renames its
        // button for whoever looks it up.
        button->setObjectName(QStringLiteral("QR_Kind_Button_") + kind);
        button->setText(kind);
        // Named apart from the fields of the kind's form ("Text" is both a kind and a field).
        button->setAccessibleName(QStringLiteral("QR Code for ") + kind);
        button->setToolTip(QStringLiteral("Generate QR Code for %1").arg(kind));
        button->setIcon(QIcon(QPixmap::fromImage(qrcontent::Get_Qr_Cat_Image_Acc_to_Category(kind))));
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        // Exclusive among buttons with the same parent, which they get when the grid below takes
        // them into the box. None is checked here; the first choice is left to the user of the
        // page.
        button->setAutoExclusive(true);
        button->setFixedSize(82, 50);
        // Counted from the buttons made, not from the loop, so a skipped kind leaves no hole in
        // the grid. The eighth button has i = 7 and lands in row 1, column 1. The count must be
        // taken before the button is appended.
        const int i = int(q.QR_Kind_Buttons.size());
        kinds->addWidget(button, i / 6, i % 6);
        q.QR_Kind_Buttons << button;
    }
    form->addRow(q.QR_Kind_Buttons_box);
    // Stays empty here; a kind's form is put into it later.
    q.QR_Input_sclview = new QScrollArea;
    q.QR_Input_sclview->setObjectName(QStringLiteral("QR_Input_sclview"));
    q.QR_Input_sclview->setAccessibleName(QStringLiteral("Content"));
    q.QR_Input_sclview->setWidgetResizable(true);
    // A fixed height keeps the rows below in place when forms of different heights take turns in
    // the view.
    q.QR_Input_sclview->setFixedHeight(230);
    q.QR_Input_sclview->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Hidden and in no layout, but a child of the page: a form parented to it cannot be seen and
    // is deleted with the page.
    q.QR_Forms_shelf = new QWidget(page);
    q.QR_Forms_shelf->setObjectName(QStringLiteral("QR_Forms_shelf"));
    q.QR_Forms_shelf->hide();
    form->addRow(q.QR_Input_sclview);
    q.adv_qr_final_value = make::textView(form, QStringLiteral("Encoded:"), "adv_qr_final_value", 3);
    // Header and footer each in a box that the hide switch above it turns off as a whole.
    const QStringList alignments = {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};
    // One pointer serves both boxes. The footer's box overwrites it, so the header's rows must be
    // added before that box is made.
    QFormLayout* part = nullptr;
    q.ADV_QR_hideHeaderCheckbox = make::check(form, QStringLiteral("Hide header"), "ADV_QR_hideHeaderCheckbox");
    q.ADV_QR_hdr_box = make::box(form, QStringLiteral("Header"), "ADV_QR_hdr_box", &part);
    q.ADV_QR_HeaderText = make::field(part, QStringLiteral("Header:"), "ADV_QR_HeaderText");
    // The row comes back as the return value, its two controls through the last two pointers.
    part->addRow(QStringLiteral("Font:"), make::fontRow("ADV_QR_header_font_value", "ADV_QR_hdr_font_btn",
                                                        QStringLiteral("Header font"), &q.ADV_QR_header_font_value,
                                                        &q.ADV_QR_hdr_font_btn));
    q.ADV_QR_align_hdr_combo = make::combo(part, QStringLiteral("Alignment:"), "ADV_QR_align_hdr_combo", alignments);
    // Both lists have the caption "Alignment:", so only the accessible name tells header from
    // footer.
    q.ADV_QR_align_hdr_combo->setAccessibleName(QStringLiteral("Header alignment"));
    q.ADV_QR_hideFooterCheckbox = make::check(form, QStringLiteral("Hide footer"), "ADV_QR_hideFooterCheckbox");
    // From here on `part` is the form of the footer's box.
    q.ADV_QR_ftr_box = make::box(form, QStringLiteral("Footer"), "ADV_QR_ftr_box", &part);
    q.ADV_QR_FooterText = make::field(part, QStringLiteral("Footer:"), "ADV_QR_FooterText");
    part->addRow(QStringLiteral("Font:"), make::fontRow("ADV_QR_footer_font_value", "ADV_QR_ftr_font_btn",
                                                        QStringLiteral("Footer font"), &q.ADV_QR_footer_font_value,
                                                        &q.ADV_QR_ftr_font_btn));
    q.ADV_QR_align_ftr_combo = make::combo(part, QStringLiteral("Alignment:"), "ADV_QR_align_ftr_combo", alignments);
    q.ADV_QR_align_ftr_combo->setAccessibleName(QStringLiteral("Footer alignment"));
    // Returns the stepper and hands the text field back through the last argument, so this call
    // has to come before the field is named below.
    q.ADV_QR_HeightStepper_2D = make::fieldWithStepper(form, QStringLiteral("Height:"), "ADV_QR_HeightText_2D",
                                                       "ADV_QR_HeightStepper_2D", &q.ADV_QR_HeightText_2D);
    // "Height" alone would not say whose height a message or a screen reader speaks of.
    q.ADV_QR_HeightText_2D->setAccessibleName(QStringLiteral("QR Code size"));
    q.ADV_QR_HeightStepper_2D->setAccessibleName(QStringLiteral("QR Code size, stepper"));
    // Names and pointers match by position; change the order of both lists together.
    make::qrSettingRows(form, {"ADV_QR_enc_mode_ComboBox", "ADV_QR_version_ComboBox", "ADV_QR_ec_lvl_ComboBox"},
                        {&q.ADV_QR_enc_mode_ComboBox, &q.ADV_QR_version_ComboBox, &q.ADV_QR_ec_lvl_ComboBox});
    // Colours of the symbol and its texts.
    QFormLayout* colours = nullptr;
    make::box(form, QStringLiteral("Colours"), "ADV_QR_colour_box", &colours);
    // The tuples carry the addresses of the members of `q`, so writing through `well` sets the
    // page's own pointers. The accessible name drops the colon of the caption: "Modules:" becomes
    // "Modules colour". The background is told apart by its object name and starts white, the
    // other three start black; renaming that well in the list alone would turn its start colour
    // black.
    for (auto [caption, name, well] :
         {std::tuple{"Modules:", "ADV_QR_barcode_clr", &q.ADV_QR_barcode_clr},
          std::tuple{"Background:", "ADV_QR_back_bg_clr", &q.ADV_QR_back_bg_clr},
          std::tuple{"Header:", "ADV_QR_bar_hdr_clr", &q.ADV_QR_bar_hdr_clr},
          std::tuple{"Footer:", "ADV_QR_bar_ftr_clr", &q.ADV_QR_bar_ftr_clr}}) {
        *well = new tw::ColorWell;
        (*well)->setObjectName(QLatin1String(name));
        (*well)->setFixedSize(44, 22);
        // "Header" and "Footer" also name the texts: the wells say they set a colour.
        (*well)->setAccessibleName(QLatin1String(caption).chopped(1) + QStringLiteral(" colour"));
        (*well)->setColor(name == std::string_view("ADV_QR_back_bg_clr") ? Qt::white : Qt::black);
        colours->addRow(QLatin1String(caption), *well);
    }
    q.ADV_QR_transp_bg_chk = make::check(colours, QStringLiteral("Transparent background"), "ADV_QR_transp_bg_chk");
    // The switch stands outside the logo box, so it stays usable when the box is disabled.
    q.ADV_QR_Use_Logo_chk = make::check(form, QStringLiteral("Use a logo"), "ADV_QR_Use_Logo_chk");
    QFormLayout* logoForm = nullptr;
    q.ADV_QR_Use_logo_box = make::box(form, QStringLiteral("Logo"), "ADV_QR_Use_logo_box", &logoForm);
    q.ADV_QR_Use_logo_path = make::textView(logoForm, QStringLiteral("Picture:"), "ADV_QR_Use_logo_path");
    q.ADV_QR_Use_Browse_Logo_Btn = make::button(logoForm, QStringLiteral("Choose Logo…"), "ADV_QR_Use_Browse_Logo_Btn");
    q.ADV_QR_Use_Logo_Image_View = new tw::ImageView;
    q.ADV_QR_Use_Logo_Image_View->setObjectName(QStringLiteral("ADV_QR_Use_Logo_Image_View"));
    q.ADV_QR_Use_Logo_Image_View->setFixedSize(80, 80);
    logoForm->addRow(q.ADV_QR_Use_Logo_Image_View);
    // The box may shrink but does not grow past its size hint, so spare height in the column does
    // not stretch it.
    q.ADV_QR_Use_logo_box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Wrapped only once its rows are complete; the settings can be taller than the window.
    columns->addWidget(make::scrolling(left));

    q.QR_image_scroll = new QScrollArea;
    q.QR_image_scroll->setObjectName(QStringLiteral("QR_image_scroll"));
    q.QR_barcodeImage = new tw::ImageView(q.QR_image_scroll);
    q.QR_barcodeImage->setObjectName(QStringLiteral("QR_barcodeImage"));
    q.QR_image_scroll->setWidgetResizable(true);
    auto* right = new QVBoxLayout;
    q.Sel_Qr_Type_Label = new QLabel(QStringLiteral("Generate QR Code for Text"));
    q.Sel_Qr_Type_Label->setObjectName(QStringLiteral("Sel_Qr_Type_Label"));
    right->addWidget(q.Sel_Qr_Type_Label);
    // The stretch of 1 gives the preview the height that the labels and buttons leave over.
    right->addWidget(q.QR_image_scroll, 1);
    // Shown in place of the symbol while there is nothing to encode, or nothing the symbol holds.
    q.ADV_QR_barcode_error_label = new QLabel(Advanced_Qr_Nothing_To_Encode_Notice());
    q.ADV_QR_barcode_error_label->setObjectName(QStringLiteral("ADV_QR_barcode_error_label"));
    q.ADV_QR_barcode_error_label->setStyleSheet(QStringLiteral("color: #b00020;"));
    // Hidden explicitly, so showing the page does not bring it up with the other children; it has
    // to be shown by its own call.
    q.ADV_QR_barcode_error_label->hide();
    right->addWidget(q.ADV_QR_barcode_error_label);
    auto* commands = new QHBoxLayout;
    for (auto [caption, name, button] : {std::tuple{"Reset", "ADV_QR_Reset_All_Btn", &q.ADV_QR_Reset_All_Btn},
                                         std::tuple{"Copy", "ADV_QR_Copy_Btn", &q.ADV_QR_Copy_Btn},
                                         std::tuple{"Use in Design", "ADV_QR_Use_In_Design_Btn",
                                                    &q.ADV_QR_Use_In_Design_Btn}}) {
        *button = new QPushButton(QLatin1String(caption));
        (*button)->setObjectName(QLatin1String(name));
        commands->addWidget(*button);
    }
    // The argument is a position, not a stretch factor: the gap goes in after Reset and pushes
    // Copy and Use in Design to the right. It therefore has to follow the loop that adds the
    // buttons.
    commands->insertStretch(1);
    right->addLayout(commands);
    columns->addLayout(right, 1);
    return page;
}

QString Advanced_Qr_Nothing_To_Encode_Notice() {
    // Also the first text of the error label above, so the wording is kept in one place.
    return QStringLiteral("Nothing to encode: fill in the content.");
}

// The words the barcode window and the barcode setting mode show for a value they cannot draw.
QString Advanced_Qr_Cannot_Encode_Notice(const QString& reason) {
    const QString words = QStringLiteral("The value cannot be drawn in this symbology.");
    // An empty reason gives the general sentence alone, with no trailing line break; otherwise the
    // reason follows on a line of its own.
    return reason.isEmpty() ? words : words + QLatin1Char('\n') + reason;
}
