/*
 * Declares the struct of widget pointers through which the window's code reaches its controls, and
 * the function that fills it. The builder must run first: until then the pointers are null, and
 * afterwards the window loads and reads values through them. The two lists declared at the end
 * give the items whose positions are stored, so the code that builds the combos and the code that
 * reads an index work from one order.
 */
#pragma once
// The barcode window's controls, named as the main window names its twins so that the shared
// barcode-settings handlers find them alike. Built in code into the dialog.
#include <QString>
#include <QStringList>

// Pointers need no complete type, so these declarations are enough here. Code that calls a
// widget's methods includes that widget's own header.
class QAbstractSpinBox;
class QCheckBox;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace tw {
class ColorWell;
class ImageView;
class Stepper;
} // namespace tw

// A page of the settings tab view kept while it is out of the view.
struct BarcodeWindowTab {
    // Taking a tab out of a QTabWidget does not delete its page, so this pointer stays good and
    // the same page, with its contents, can be put back.
    QWidget* page = nullptr;
    // The title has to be kept apart, because a QTabWidget forgets it when the tab is removed.
    QString label;
};

// Holds plain pointers and owns nothing: the dialog is the parent of the widgets and deletes them,
// after which these pointers must not be used. Copying the struct copies the addresses, not the
// controls.
struct BarcodeWindowControls {
    // Symbology and QR kind.
    QLabel* sel_barcode_label = nullptr;
    // Its index is the symbology number stored with a graphic. In the QR-only edition loading
    // always selects the QR Code item.
    QComboBox* barcodeTypePopup = nullptr;
    // In the QR-only edition loading sets this picture and the text beside it from the graphic's
    // content category.
    tw::ImageView* Sel_Qr_type_IMG = nullptr;
    QLabel* Sel_Qr_type_TEXT = nullptr;
    QPushButton* Edit_Qr_Code_Val_BTN = nullptr;

    QTabWidget* sett_tab = nullptr;
    // These three tabs are kept with their titles; the value and size pages have no member here
    // and are known by object name.
    BarcodeWindowTab font_tab_item, dpi_tab_item, qr_logo_tab_item_sett;

    // Value, data source and texts.
    QLabel* bar_val_label = nullptr;
    // Holds the linear value, and the next field the 2-D one. Loading fills both.
    QLineEdit* dataText = nullptr;
    QPlainTextEdit* dataText_2D = nullptr;
    QPlainTextEdit* AQR_Display_Text_View = nullptr;
    QLabel* data_source_label = nullptr;
    QComboBox* Data_source_type = nullptr;
    QPushButton* batch_help_btn = nullptr;
    // Item 0 is a prompt that binds nothing, so a real series or column starts at index 1, and -1
    // means none is chosen. The header and footer lists work alike.
    QComboBox* Batch_Series = nullptr;
    QPushButton* view_series_btn = nullptr;
    QCheckBox* use_value_series_chk = nullptr;
    QLineEdit* HeaderText = nullptr;
    QComboBox* hdr_combo_list = nullptr;
    QPushButton* view_hdr_series_btn = nullptr;
    QCheckBox* use_hdr_series_chk = nullptr;
    QLineEdit* FooterText = nullptr;
    QComboBox* ftr_combo_list = nullptr;
    QPushButton* view_ftr_series_btn = nullptr;
    QCheckBox* use_ftr_series_chk = nullptr;
    QComboBox* align_hdr_combo = nullptr;
    QComboBox* align_ftr_combo = nullptr;

    // Ticked means the value is hidden, as with the header and footer boxes below.
    QCheckBox* captionCheckbox = nullptr;
    QCheckBox* showinTopCheckbox = nullptr;
    QCheckBox* hideHeaderCheckbox = nullptr;
    QCheckBox* hideFooterCheckbox = nullptr;
    QCheckBox* kerning_value_Checkbox = nullptr;
    QCheckBox* transparent_bkgnd = nullptr;

    // Sizes and the option boxes.
    QGroupBox* linear_sett_box = nullptr;
    QLabel* barHeightLabel = nullptr;
    // Each text field is paired with a stepper that holds the number and its limits. Loading sets
    // the stepper first and writes its value into the field, so the two agree.
    QLineEdit* HeightText = nullptr;
    QDoubleSpinBox* HeightStepper = nullptr;
    QLabel* barWidthLabel = nullptr;
    QLineEdit* widthText = nullptr;
    QDoubleSpinBox* widthStepper = nullptr;
    QComboBox* bar_align_combo = nullptr;
    QComboBox* bar_orient_combo = nullptr;

    QGroupBox* two_d_sett_box = nullptr;
    QLineEdit* HeightText_2D = nullptr;
    // The tw::Stepper members take whole numbers, the QDoubleSpinBox ones two decimals.
    tw::Stepper* HeightStepper_2D = nullptr;
    QComboBox* qr_enc_mode_ComboBox = nullptr;
    QComboBox* qr_version_ComboBox = nullptr;
    QComboBox* qr_ec_lvl_ComboBox = nullptr;

    QGroupBox* pdf_2d_sett_box = nullptr;
    QLineEdit* pdf_HeightText_2D = nullptr;
    tw::Stepper* pdf_HeightStepper_2D = nullptr;
    QLineEdit* Pdf_widthText_2D = nullptr;
    tw::Stepper* Pdf_widthStepper_2D = nullptr;
    QLineEdit* pdf_row_Text = nullptr;
    tw::Stepper* pdf_row_Stepper = nullptr;
    QLineEdit* pdf_col_Text = nullptr;
    tw::Stepper* pdf_col_Stepper = nullptr;
    QLineEdit* pdf_ec_lvl_Text = nullptr;
    tw::Stepper* pdf_ec_lvl_Stepper = nullptr;

    QGroupBox* dm_2d_sett_box = nullptr;
    QLineEdit* dm_moduleText_2D = nullptr;
    tw::Stepper* dm_moduleStepper_2D = nullptr;
    QLineEdit* dm_widthText_2D = nullptr;
    tw::Stepper* dm_widthStepper_2D = nullptr;
    QLineEdit* dm_HeightText_2D = nullptr;
    tw::Stepper* dm_HeightStepper_2D = nullptr;
    QComboBox* dm_format_ComboBox = nullptr;
    QComboBox* dm_encoding_ComboBox = nullptr;

    QGroupBox* margin_box = nullptr;
    // The one margin caption kept for relabelling.
    QLabel* val_mar_label = nullptr;
    QLineEdit* val_mar_Text = nullptr;
    QDoubleSpinBox* val_mar_Stepper = nullptr;
    QLineEdit* hdr_mar_Text = nullptr;
    QDoubleSpinBox* hdr_mar_Stepper = nullptr;
    QLineEdit* ftr_mar_Text = nullptr;
    QDoubleSpinBox* ftr_mar_Stepper = nullptr;
    QLineEdit* TB_mar_Text = nullptr;
    QDoubleSpinBox* TB_mar_Stepper = nullptr;
    QLineEdit* LR_mar_Text = nullptr;
    QDoubleSpinBox* LR_mar_Stepper = nullptr;

    // Fonts and colours.
    QLabel* val_font_label = nullptr;
    // Shows a description of the font; the font itself is held by the window, not by this field.
    QLineEdit* value_font_value = nullptr;
    QPushButton* val_font_btn = nullptr;
    QLineEdit* header_font_value = nullptr;
    QPushButton* hdr_font_btn = nullptr;
    QLineEdit* footer_font_value = nullptr;
    QPushButton* ftr_font_btn = nullptr;
    QLabel* bar_clr_label = nullptr;
    tw::ColorWell* barcode_clr = nullptr;
    QLabel* bar_bk_clr_label = nullptr;
    tw::ColorWell* bar_back_clr = nullptr;
    QLabel* val_clr_label = nullptr;
    tw::ColorWell* bar_val_clr = nullptr;
    tw::ColorWell* bar_hdr_clr = nullptr;
    tw::ColorWell* bar_ftr_clr = nullptr;

    // Resolution.
    QComboBox* DPI_ComboBox = nullptr;
    // Loading shows this field and its stepper when the "Custom" item is selected, and hides them
    // otherwise.
    QLineEdit* dpi_Text = nullptr;
    tw::Stepper* dpi_Stepper = nullptr;

    // QR logo.
    QCheckBox* Use_Logo_chk = nullptr;
    QGroupBox* Use_logo_box = nullptr;
    QPlainTextEdit* Use_logo_path = nullptr;
    QPushButton* Use_Browse_Logo_Btn = nullptr;
    tw::ImageView* Use_Logo_Image_View = nullptr;

    // Preview and buttons.
    QScrollArea* image_scroll = nullptr;
    // Lives inside image_scroll, which owns it.
    tw::ImageView* barcodeImage = nullptr;
    QLabel* barcode_error_label = nullptr;
    QPushButton* OK_Btn = nullptr;
    QPushButton* Cancel_Btn = nullptr;
};

// The items of the window's lists whose order is stored with a barcode.
const QStringList& Barcode_Window_Resolution_Items();
// Like the list above, returns one shared list that stays valid until the program ends.
const QStringList& Barcode_Window_Bar_Alignment_Items();

// Builds every control into `dialog`, the settings tabs in their starting order (value, sizes,
// fonts and colours, resolution, QR logo).
void Build_Barcode_Window_Controls(QDialog& dialog, BarcodeWindowControls& c);
