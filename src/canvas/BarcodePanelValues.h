#pragma once
// What a barcode placed from the barcode-setting mode or from the advanced QR mode takes from
// the main window: the values of the panels' controls at that moment, captured by the window
// into plain values, and the two mappings from those values into a barcode object's fields.
// No widget is read here, so the mappings are tested as tables.
#include "platform/Color.h"
#include "platform/Font.h"

#include <QString>

class SKTGraphic;

// The barcode-setting panel. A combo box gives its selected index (and, where the mapping
// needs it, its selected text), a check box its state (1 on), a stepper its value.
struct BarcodePanelValues {
    int liner_or_2D_font = 0;  // 0 linear, otherwise two-dimensional
    QString dataText;          // the linear value field
    QString twoDValue;         // Get_Two_D_Value_From_Field
    int barcodeTypePopup = 0;  // symbology index
    QString HeaderText;
    QString FooterText;
    int hideHeaderCheckbox = 0;
    int hideFooterCheckbox = 0;
    int captionCheckbox = 0;
    int showinTopCheckbox = 0;
    int align_hdr_combo = 1;
    int align_ftr_combo = 1;
    // Data source: item index (0 manual, 1 series, 2 spreadsheet; others leave the binding).
    int Data_source_type = 0;
    int Batch_Series = -1;
    QString Batch_Series_title;
    int hdr_combo_list = -1;
    QString hdr_combo_list_title;
    int ftr_combo_list = -1;
    QString ftr_combo_list_title;
    int barcode_value_chk = 0;
    int barcode_header_chk = 0;
    int barcode_footer_chk = 0;
    int HeightStepper_2D = 60;
    int qr_version_ComboBox = 0;
    int qr_ec_lvl_ComboBox = 0;
    bool USE_QR_LOGO = false;
    QString USE_QR_LOGO_PATH; // null when the window has none
    double HeightStepper = 6.0; // bar height in the panel's unit
    double widthStepper = 20.0; // narrow bar width in mils
    int pdf_HeightStepper_2D = 20;
    int Pdf_widthStepper_2D = 100;
    int pdf_ec_lvl_Stepper = 2;
    int dm_moduleStepper_2D = 2;
    int dm_format_ComboBox = 0;
    int dm_encoding_ComboBox = 0;
    double hdr_mar_Stepper = 1.0;
    double ftr_mar_Stepper = 1.0;
    double val_mar_Stepper = 1.0;
    double TB_mar_Stepper = 1.0;
    double LR_mar_Stepper = 1.0;
    tw::Font value_font;
    tw::Font header_font;
    tw::Font footer_font;
    tw::Color bar_hdr_clr = tw::Color::black();
    tw::Color bar_ftr_clr = tw::Color::black();
    tw::Color bar_val_clr = tw::Color::black();
    tw::Color bar_back_clr = tw::Color::white();
    tw::Color barcode_clr = tw::Color::black();
    int transparent_bkgnd = 0;
    int DPI_ComboBox = 0;
    QString dpi_Text;
    int Measument_Unit_Is_Barcode = 2; // 0 inch, 1 centimetre, 2 millimetre
};

// The advanced QR panel, with the few main-window values a placed QR code also takes.
struct AdvancedQrPanelValues {
    QString Get_Adv_QR_Final_Str_Value; // the composed content (payload)
    QString SEL_QR_DISPLAY_VALUE;       // its display text
    QString Selected_Qr_Category;
    QString ADV_QR_HeaderText;
    QString ADV_QR_FooterText;
    int ADV_QR_hideHeaderCheckbox = 0;
    int ADV_QR_hideFooterCheckbox = 0;
    int ADV_QR_align_hdr_combo = 1;
    int ADV_QR_align_ftr_combo = 1;
    int ADV_QR_HeightStepper_2D = 60;
    int ADV_QR_version_ComboBox = 0;
    int ADV_QR_ec_lvl_ComboBox = 0;
    bool ADV_QR_USE_QR_LOGO = false;
    QString ADV_QR_USE_QR_LOGO_PATH; // null when the window has none
    double ADV_QR_hdr_mar_Stepper = 1.0;
    double ADV_QR_ftr_mar_Stepper = 1.0;
    double ADV_QR_TB_mar_Stepper = 1.0;
    double ADV_QR_LR_mar_Stepper = 1.0;
    tw::Font ADV_QR_header_font;
    tw::Font ADV_QR_footer_font;
    tw::Font Text_font; // the main window's text font: the value line's
    tw::Color ADV_QR_bar_hdr_clr = tw::Color::black();
    tw::Color ADV_QR_bar_ftr_clr = tw::Color::black();
    tw::Color ADV_QR_back_bg_clr = tw::Color::white();
    tw::Color ADV_QR_barcode_clr = tw::Color::black();
    int ADV_QR_transp_bg_chk = 0;
    int DPI_ComboBox = 0; // the barcode-setting panel's resolution
    QString dpi_Text;
    int Measument_Unit_Is_Adv_QR = 2;
};

// Millimetres per unit of a panel: 1.0 for millimetres (2), 10.0 for centimetres (1), 25.4
// for inches and any other code.
double Barcode_Panel_Unit_Factor(int unit);

// The barcode takes the barcode-setting panel's settings; answers the value to render.
QString Take_Barcode_Panel_Settings(SKTGraphic& barcode, const BarcodePanelValues& panel);
// The barcode becomes a QR Code of the advanced QR content; answers the value to render.
QString Take_Advanced_Qr_Panel_Settings(SKTGraphic& barcode, const AdvancedQrPanelValues& panel);
