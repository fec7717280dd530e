#pragma once
// The controls of a barcode settings panel, found by their names under the window's root: the
// main window and the barcode window name theirs alike, so one set of handlers serves both.
// A control a window lacks stays null and its rows do nothing.
#include <QString>

class QAbstractSpinBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace tw {
class ColorWell;
}

// A number held twice: a text field and its stepper.
struct NumberPair {
    QLineEdit* text = nullptr;
    QAbstractSpinBox* stepper = nullptr;
    QString unit;      // what a message about its range says after the numbers ("pt"), or nothing
    int decimals = -1; // the decimals a decimal pair's field shows its value with; -1: as many as it has
    bool complete() const { return text && stepper; }
};

struct BarcodePanelControls {
    // Finds every control by name under `root`.
    static BarcodePanelControls find(QWidget* root);

    QTabWidget* sett_tab_barcode = nullptr;
    QComboBox* barcodeTypePopup = nullptr;
    QRadioButton* Linear_Barcode_RD = nullptr;
    QRadioButton* TwoD_Barcode_RD = nullptr;
    QLineEdit* dataText = nullptr;
    QPlainTextEdit* dataText_2D = nullptr;
    QLineEdit* HeaderText = nullptr;
    QLineEdit* FooterText = nullptr;

    QCheckBox* data_source_chkbox = nullptr;
    QCheckBox* barcode_value_chk = nullptr;
    QCheckBox* barcode_header_chk = nullptr;
    QCheckBox* barcode_footer_chk = nullptr;
    QRadioButton* Data_Set_Sheet_RD = nullptr;

    tw::ColorWell* barcode_clr = nullptr;
    tw::ColorWell* bar_back_clr = nullptr;
    tw::ColorWell* bar_val_clr = nullptr;
    tw::ColorWell* bar_hdr_clr = nullptr;
    tw::ColorWell* bar_ftr_clr = nullptr;
    QCheckBox* transparent_bkgnd = nullptr;
    QRadioButton* brcd_bk_clr_rd = nullptr;
    QRadioButton* brcd_bk_clr_trnsp_rd = nullptr;
    QLabel* bar_clr_label = nullptr;
    QLabel* bar_bk_clr_label = nullptr;
    QLabel* val_clr_label = nullptr;

    QLineEdit* value_font_value = nullptr;
    QLineEdit* header_font_value = nullptr;
    QLineEdit* footer_font_value = nullptr;
    QLabel* val_font_label = nullptr;
    QPushButton* val_font_btn = nullptr;
    QPushButton* hdr_font_btn = nullptr;
    QPushButton* ftr_font_btn = nullptr;
    QLineEdit* ADV_QR_header_font_value = nullptr;
    QLineEdit* ADV_QR_footer_font_value = nullptr;
    QPushButton* ADV_QR_hdr_font_btn = nullptr;
    QPushButton* ADV_QR_ftr_font_btn = nullptr;

    // Decimal pairs; the lengths among them are kept by the window's length binding.
    QLabel* val_mar_label = nullptr;
    NumberPair val_mar, hdr_mar, ftr_mar, LR_mar, TB_mar;
    NumberPair ADV_QR_hdr_mar, ADV_QR_ftr_mar, ADV_QR_LR_mar, ADV_QR_TB_mar;
    NumberPair Height, width;
    // Whole-number pairs.
    NumberPair Height_2D, Pdf_width_2D, pdf_Height_2D, pdf_row, pdf_col, pdf_ec_lvl;
    NumberPair dm_width_2D, dm_Height_2D, dm_module_2D, ADV_QR_Height_2D, dpi;

    QComboBox* qr_version_ComboBox = nullptr;
    QComboBox* dm_format_ComboBox = nullptr;
    QComboBox* align_hdr_combo = nullptr;
    QComboBox* align_ftr_combo = nullptr;
    QComboBox* DPI_ComboBox = nullptr;

    QCheckBox* captionCheckbox = nullptr;
    QCheckBox* showinTopCheckbox = nullptr;
    QCheckBox* hideHeaderCheckbox = nullptr;
    QCheckBox* hideFooterCheckbox = nullptr;
    QCheckBox* kerning_value_Checkbox = nullptr;
    QCheckBox* ADV_QR_hideHeaderCheckbox = nullptr;
    QCheckBox* ADV_QR_hideFooterCheckbox = nullptr;
    QGroupBox* ADV_QR_hdr_box = nullptr;
    QGroupBox* ADV_QR_ftr_box = nullptr;

    QGroupBox* linear_sett_box = nullptr;
    QGroupBox* two_d_sett_box = nullptr;
    QGroupBox* pdf_2d_sett_box = nullptr;
    QGroupBox* dm_2d_sett_box = nullptr;
};
