#pragma once
// The advanced QR mode's page: the content form host, the symbol's settings and the preview.
// Each widget's objectName is its field name here.
#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;

namespace tw {
class ColorWell;
class ImageView;
class Stepper;
} // namespace tw

struct AdvancedQrControls {
    QScrollArea* QR_Input_sclview = nullptr;
    // The forms not shown stand here, so the scroll view never deletes one it lets go.
    QWidget* QR_Forms_shelf = nullptr;
    // One button per content kind, titled with the kind.
    QWidget* QR_Kind_Buttons_box = nullptr;
    QList<QToolButton*> QR_Kind_Buttons;
    QPlainTextEdit* adv_qr_final_value = nullptr;
    QLineEdit* ADV_QR_HeaderText = nullptr;
    QLineEdit* ADV_QR_FooterText = nullptr;
    QCheckBox* ADV_QR_hideHeaderCheckbox = nullptr;
    QCheckBox* ADV_QR_hideFooterCheckbox = nullptr;
    QGroupBox* ADV_QR_hdr_box = nullptr;
    QGroupBox* ADV_QR_ftr_box = nullptr;
    QLineEdit* ADV_QR_header_font_value = nullptr;
    QLineEdit* ADV_QR_footer_font_value = nullptr;
    QPushButton* ADV_QR_hdr_font_btn = nullptr;
    QPushButton* ADV_QR_ftr_font_btn = nullptr;
    QLineEdit* ADV_QR_HeightText_2D = nullptr;
    tw::Stepper* ADV_QR_HeightStepper_2D = nullptr;
    QComboBox* ADV_QR_align_hdr_combo = nullptr;
    QComboBox* ADV_QR_align_ftr_combo = nullptr;
    QComboBox* ADV_QR_enc_mode_ComboBox = nullptr;
    QComboBox* ADV_QR_version_ComboBox = nullptr;
    QComboBox* ADV_QR_ec_lvl_ComboBox = nullptr;
    QGroupBox* ADV_QR_Use_logo_box = nullptr;
    QPlainTextEdit* ADV_QR_Use_logo_path = nullptr;
    QCheckBox* ADV_QR_transp_bg_chk = nullptr;
    tw::ColorWell* ADV_QR_barcode_clr = nullptr;
    tw::ColorWell* ADV_QR_back_bg_clr = nullptr;
    tw::ColorWell* ADV_QR_bar_hdr_clr = nullptr;
    tw::ColorWell* ADV_QR_bar_ftr_clr = nullptr;
    QCheckBox* ADV_QR_Use_Logo_chk = nullptr;
    QPushButton* ADV_QR_Use_Browse_Logo_Btn = nullptr;
    tw::ImageView* ADV_QR_Use_Logo_Image_View = nullptr;
    QLabel* ADV_QR_barcode_error_label = nullptr;
    QLabel* Sel_Qr_Type_Label = nullptr;
    QPushButton* ADV_QR_Copy_Btn = nullptr;
    QPushButton* ADV_QR_Use_In_Design_Btn = nullptr;
    QPushButton* ADV_QR_Reset_All_Btn = nullptr;
    QScrollArea* QR_image_scroll = nullptr;
    tw::ImageView* QR_barcodeImage = nullptr;
};

// Builds the page into `q`; the caller puts it into its tab.
QWidget* buildAdvancedQrPage(AdvancedQrControls& q);
