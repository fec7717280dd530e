#pragma once
// The main window's size, margin and setting controls that the new-design and new-setting
// resets and the unit window work on: the label size fields, the barcode setting's sizes,
// margins, check boxes, colours, logo, data source and series, the advanced QR margins and
// the unit captions. Each widget's objectName is its field name here. They are built into the
// pages the window already has.
#include "canvas/UnitFields.h"

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class LengthFieldBinding;
struct BarcodeSettingControls;
struct DesignControls;
struct KeptTabItems;
struct LabelPanelControls;
struct AdvancedQrControls;
struct ToolbarAndMenus;

namespace tw {
class ColorWell;
class ImageView;
class Stepper;
} // namespace tw

struct SettingControls {
    SettingControls();
    ~SettingControls();

    // Label size (card_size_tab).
    QLineEdit* width_Text = nullptr;
    QDoubleSpinBox* width_Stepper = nullptr;
    QLineEdit* height_Text = nullptr;
    QDoubleSpinBox* height_Stepper = nullptr;
    QPushButton* page_frm_printer_btn = nullptr;
    QPushButton* Apply_Size_btn = nullptr;
    // Object position and size captions (aligmnt_tab).
    QLabel* ctrl_x_pos_unit_lbl = nullptr;
    QLabel* ctrl_y_pos_unit_lbl = nullptr;
    QLabel* ctrl_width_unit_lbl = nullptr;
    QLabel* ctrl_height_unit_lbl = nullptr;
    // The label's common content text (card_info_tab).
    QLineEdit* All_Text_font_value = nullptr;
    tw::ColorWell* All_Text_clr = nullptr;
    QLineEdit* All_Text_font_value_COPY = nullptr;
    tw::ColorWell* All_Text_clr_COPY = nullptr;
    // Data source of the label (datasource_tab).
    QComboBox* Data_source_type = nullptr;
    QComboBox* Batch_Series = nullptr;
    QLineEdit* excel_path_field = nullptr;

    // Barcode setting: linear sizes and their captions.
    QLabel* barHeightLabel = nullptr;
    QLineEdit* HeightText = nullptr;
    QDoubleSpinBox* HeightStepper = nullptr;
    QLabel* barWidthLabel = nullptr;
    QLineEdit* widthText = nullptr;
    QDoubleSpinBox* widthStepper = nullptr;
    // Margins (margin_box), in the order of their captions.
    QGroupBox* margin_box = nullptr;
    QLabel* Val_Mar_Label = nullptr;
    QLabel* Hdr_Mar_Label = nullptr;
    QLabel* Ftr_Mar_Label = nullptr;
    QLabel* LR_Mar_Label = nullptr;
    QLabel* TB_Mar_Label = nullptr;
    // PDF417 and DataMatrix.
    QLineEdit* pdf_HeightText_2D = nullptr;
    tw::Stepper* pdf_HeightStepper_2D = nullptr;
    QLineEdit* Pdf_widthText_2D = nullptr;
    tw::Stepper* Pdf_widthStepper_2D = nullptr;
    QLineEdit* pdf_row_Text = nullptr;
    tw::Stepper* pdf_row_Stepper = nullptr;
    QLineEdit* pdf_col_Text = nullptr;
    tw::Stepper* pdf_col_Stepper = nullptr;
    QLineEdit* dm_widthText_2D = nullptr;
    tw::Stepper* dm_widthStepper_2D = nullptr;
    QLineEdit* dm_HeightText_2D = nullptr;
    tw::Stepper* dm_HeightStepper_2D = nullptr;
    QLineEdit* pdf_ec_lvl_Text = nullptr;
    tw::Stepper* pdf_ec_lvl_Stepper = nullptr;
    QLineEdit* dm_moduleText_2D = nullptr;
    tw::Stepper* dm_moduleStepper_2D = nullptr;
    // Check boxes of the texts.
    QCheckBox* hideHeaderCheckbox = nullptr;
    QCheckBox* hideFooterCheckbox = nullptr;
    QCheckBox* captionCheckbox = nullptr;
    QCheckBox* showinTopCheckbox = nullptr;
    QCheckBox* kerning_value_Checkbox = nullptr;
    // Colours.
    tw::ColorWell* bar_hdr_clr = nullptr;
    tw::ColorWell* bar_ftr_clr = nullptr;
    tw::ColorWell* bar_val_clr = nullptr;
    tw::ColorWell* barcode_clr = nullptr;
    tw::ColorWell* bar_back_clr = nullptr;
    QLabel* bar_clr_label = nullptr;
    QLabel* val_clr_label = nullptr;
    QLabel* bar_bk_clr_label = nullptr;
    QRadioButton* brcd_bk_clr_rd = nullptr;
    QRadioButton* brcd_bk_clr_trnsp_rd = nullptr;
    QCheckBox* transparent_bkgnd = nullptr;
    // Logo.
    QCheckBox* Use_Logo_chk = nullptr;
    tw::ImageView* Use_Logo_Image_View = nullptr;
    // Data source and series of the setting.
    QCheckBox* data_source_chkbox = nullptr;
    QRadioButton* Custom_Sheet_RD = nullptr;
    QRadioButton* Data_Set_Sheet_RD = nullptr;
    QComboBox* val_combo_list = nullptr;
    QComboBox* hdr_combo_list = nullptr;
    QComboBox* ftr_combo_list = nullptr;
    QComboBox* val_combo_value = nullptr;
    QComboBox* hdr_combo_value = nullptr;
    QComboBox* ftr_combo_value = nullptr;
    QLabel* tot_row_count = nullptr;

    // Advanced QR margin captions.
    QLabel* ADV_QR_Hdr_mar_label = nullptr;
    QLabel* ADV_QR_Ftr_mar_label = nullptr;
    QLabel* ADV_QR_LR_Mar_label = nullptr;
    QLabel* ADV_QR_TB_Mar_Label = nullptr;

    // The unit command.
    QAction* Units_menu_item = nullptr;

    // The length fields of the three modes as unrounded values, each bound to its controls.
    UnitFieldGroup labelSize = makeLabelSizeFields();
    UnitFieldGroup barcodeSetting = makeBarcodeSettingFields();
    UnitFieldGroup advQr = makeAdvQrFields();
    std::unique_ptr<LengthFieldBinding> labelSizeBinding, barcodeSettingBinding, advQrBinding;
};

// Builds the controls into the pages and menus already built, and binds the length fields.
// The PDF417 and DataMatrix sizes a new barcode setting starts with; a fresh window has them
// too, so those symbologies can be chosen before any reset has run.
void Set_Two_D_Size_Start_Values(SettingControls& s);

void buildSettingControls(SettingControls& s, ToolbarAndMenus& toolbar, BarcodeSettingControls& barcode,
                          DesignControls& design, LabelPanelControls& label, AdvancedQrControls& advQr,
                          KeptTabItems& kept);
