#pragma once
// The barcode setting page's controls: symbology, value, texts, the settings tabs, the preview
// with its notice and the batch panel. Each widget's objectName is its field name here.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTableView;
class QWidget;

namespace tw {
class ImageView;
class LinkButton;
class Stepper;
} // namespace tw

struct BarcodeSettingControls {
    QTabWidget* sett_tab_barcode = nullptr;
    QComboBox* barcodeTypePopup = nullptr;
    QRadioButton* Linear_Barcode_RD = nullptr;
    QRadioButton* TwoD_Barcode_RD = nullptr;
    QLineEdit* dataText = nullptr;
    QPlainTextEdit* dataText_2D = nullptr;
    QLineEdit* HeaderText = nullptr;
    QLineEdit* FooterText = nullptr;
    QLineEdit* HeightText_2D = nullptr;
    tw::Stepper* HeightStepper_2D = nullptr;
    QLineEdit* value_font_value = nullptr;
    QLineEdit* header_font_value = nullptr;
    QLineEdit* footer_font_value = nullptr;
    QLabel* val_font_label = nullptr;
    QPushButton* val_font_btn = nullptr;
    QPushButton* hdr_font_btn = nullptr;
    QPushButton* ftr_font_btn = nullptr;
    QGroupBox* linear_sett_box = nullptr;
    QGroupBox* two_d_sett_box = nullptr;
    QGroupBox* pdf_2d_sett_box = nullptr;
    QGroupBox* dm_2d_sett_box = nullptr;
    QComboBox* align_hdr_combo = nullptr;
    QComboBox* align_ftr_combo = nullptr;
    QComboBox* qr_enc_mode_ComboBox = nullptr;
    QComboBox* qr_version_ComboBox = nullptr;
    QComboBox* qr_ec_lvl_ComboBox = nullptr;
    QComboBox* bar_align_combo = nullptr;
    QComboBox* bar_orient_combo = nullptr;
    QComboBox* DPI_ComboBox = nullptr;
    QComboBox* dm_format_ComboBox = nullptr;
    QComboBox* dm_encoding_ComboBox = nullptr;
    QGroupBox* Use_logo_box = nullptr;
    QPlainTextEdit* Use_logo_path = nullptr;
    QPushButton* Use_Browse_Logo_Btn = nullptr;
    QLabel* barcode_error_label = nullptr;
    QPushButton* Use_Quick_Barcode_Btn = nullptr;
    QScrollArea* image_scroll = nullptr;
    tw::ImageView* barcodeImage = nullptr;
    QLineEdit* val_list_name_txt = nullptr;
    QLineEdit* hdr_list_name_txt = nullptr;
    QLineEdit* ftr_list_name_txt = nullptr;
    // The batch panel: the switch and its label, the part boxes, the value list with its count
    // and buttons (the source radios and series combos are the setting controls').
    QWidget* batch_panel = nullptr;
    QLabel* data_source_txt_box = nullptr;
    QGroupBox* batch_chk_Gp_Bx = nullptr;
    QCheckBox* barcode_value_chk = nullptr;
    QCheckBox* barcode_header_chk = nullptr;
    QCheckBox* barcode_footer_chk = nullptr;
    QGroupBox* data_Sheet_Gp_Bx = nullptr;
    QTableView* List = nullptr;
    QPushButton* add_list_btn = nullptr;
    QPushButton* delete_list_btn = nullptr;
    QPushButton* move_top_list_btn = nullptr;
    QPushButton* move_up_list_btn = nullptr;
    QPushButton* move_down_list_btn = nullptr;
    QPushButton* move_last_list_btn = nullptr;
    QPushButton* import_list_btn = nullptr;
    QPushButton* excel_list_btn = nullptr;
    QPushButton* create_list_btn = nullptr;
    QPushButton* export_list_btn = nullptr;
    QPushButton* Gen_Temp_Img_btn = nullptr;
    tw::LinkButton* website_1 = nullptr;
    tw::LinkButton* support_id = nullptr;
};
