#pragma once
// The main window's controls, grouped by the area of the window that holds them. Each
// widget's objectName is its field name here.
#include "qrcontent/forms/AdvancedQrControls.h"
#include "barcodegen/setting/BarcodeSettingControls.h"
#include "platform/TabItem.h"

#include <QList>
#include <QString>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolBar;
class QToolButton;
class QWidget;
class QFrame;
class RHS_Templates;

namespace tw {
class ColorWell;
class ImageView;
class LinkButton;
class Stepper;
} // namespace tw

struct ToolbarAndMenus {
    QToolBar* Main_Toolbar = nullptr;
    QAction* new_toolbar_item = nullptr;
    QAction* mail_menu_item = nullptr;
    QAction* manage_series_menu_item = nullptr;
    QAction* import_wizard_menu_item = nullptr;
    QAction* create_series_menu_item = nullptr;
    QAction* Backup_menu_item = nullptr;
    QAction* FILE_MAIN_menu_item = nullptr;
    QAction* EDIT_MAIN_menu_item = nullptr;
    QAction* New_menu_item = nullptr;
    QAction* Open_menu_item = nullptr;
    QAction* Save_menu_item = nullptr;
    QAction* Save_As_menu_item = nullptr;
    QAction* undo_menu = nullptr;
    QAction* redo_menu = nullptr;
    QAction* Cut_menu_item = nullptr;
    QAction* Copy_menu_item = nullptr;
    QAction* Paste_menu_item = nullptr;
    QAction* Delete_menu_item = nullptr;
    QAction* grid_options_menu_item = nullptr;
    QAction* Exit_menu_item = nullptr;
    // Help menu: the user guide, then the support commands.
    QAction* User_Guide_menu_item = nullptr;
    QAction* Copy_Email_menu_item = nullptr;
    QAction* Copy_URL_menu_item = nullptr;
    QAction* Support_Mail_menu_item = nullptr;
    QAction* Website_menu_item = nullptr;
    QAction* Website_2_menu_item = nullptr;
};

struct ModeTabs {
    QTabWidget* Barcode_mode_tab = nullptr;
    QWidget* panel = nullptr; // the content area of the window
    QWidget* banner = nullptr;
};


// Design page: tools, canvas host, property tabs, record list and templates.
struct DesignControls {
    QWidget* tool_box = nullptr;
    QPushButton* Arrow_Tool_btn = nullptr;
    QPushButton* Line_Tool_btn = nullptr;
    QPushButton* Text_Tool_btn = nullptr;
    QPushButton* Rect_Tool_btn = nullptr;
    QPushButton* Image_Tool_btn = nullptr;
    QPushButton* Barcode_Tool_btn = nullptr;
    QPushButton* Sign_Tool_btn = nullptr;
    QPushButton* FP_Tool_btn = nullptr;
    QPushButton* Undo_btn = nullptr;
    QPushButton* Redo_btn = nullptr;
    QPushButton* Make_same_width_btn = nullptr;
    QPushButton* Make_same_height_btn = nullptr;
    QPushButton* Zoom_In_btn = nullptr;
    QPushButton* Zoom_Out_btn = nullptr;
    QPushButton* Actual_Size_btn = nullptr;
    QCheckBox* Show_Hide_Ruler_chk = nullptr;
    // The editing buttons over the canvas.
    QPushButton* Cut_btn = nullptr;
    QPushButton* Copy_btn = nullptr;
    QPushButton* Paste_btn = nullptr;
    QPushButton* Delete_btn = nullptr;
    QPushButton* Begin_Front_btn = nullptr;
    QPushButton* Send_Back_btn = nullptr;
    QPushButton* Lock_btn = nullptr;
    QPushButton* Unlock_btn = nullptr;
    QSplitter* verticalSplitView = nullptr;
    QFrame* drawing_canvas_box = nullptr;
    QWidget* myTargetView = nullptr;
    // The front side's view inside myTargetView: the side caption and buttons over the front
    // scroll area (the canvas), and the back's, empty and hidden (a label has one side).
    QWidget* first_view = nullptr;
    QLabel* Front_back_label = nullptr;
    QPushButton* Front_Side_btn = nullptr;
    QPushButton* Back_Side_btn = nullptr;
    QPushButton* copy_card_design_btn = nullptr;
    QFrame* Card_Image_Scrl = nullptr;
    QFrame* Card_Image_Scrl_BACK = nullptr;
    QGroupBox* Right_Prop_Box = nullptr;
    QLabel* properties_title = nullptr;
    QTabWidget* sett_tab = nullptr;
    QGroupBox* Fill_List_box = nullptr;
    QTableWidget* Fill_List_RHS = nullptr;
    QWidget* templates_pane = nullptr;
    QPushButton* Show_Template_Btn = nullptr;
    QPushButton* Export_Template_Btn = nullptr;
    QPushButton* Edit_Qr_Code_Val_BTN = nullptr;
    RHS_Templates* RHS_Templates_View = nullptr;
};

// Label property panels (the tabs of sett_tab); the object panels' controls the window's
// routing names are found in the panels' pages once they are built.
struct LabelPanelControls {
    QComboBox* Label_ComboBox = nullptr;
    QComboBox* Product_num_ComboBox = nullptr;
    QComboBox* Card_image_layout = nullptr;
    QPlainTextEdit* Card_Image_path = nullptr;
    QPlainTextEdit* Card_Image_path_BACK = nullptr;
    QComboBox* Card_hatch_style = nullptr;
    QLineEdit* Card_bor_Text = nullptr;
    tw::Stepper* Card_bor_Stepper = nullptr;
    QComboBox* Card_border_style = nullptr;
    QComboBox* shape_border_style = nullptr;
    QComboBox* Shape_Type_Combo = nullptr;
    QComboBox* shape_hatch_style = nullptr;
    QPlainTextEdit* Text_value_Edit = nullptr;
    QComboBox* Text_Date_style = nullptr;
    QComboBox* Text_Time_style = nullptr;
    QComboBox* Text_vert_align_combo = nullptr;
    QComboBox* Text_align_combo = nullptr;
    QComboBox* Text_case_combo = nullptr;
    QLineEdit* txt_ctrl_id_val = nullptr;
    QLineEdit* img_ctrl_id_val = nullptr;
    QPlainTextEdit* Sign_image_path = nullptr;
    QPlainTextEdit* Manual_image_path = nullptr;
    QGroupBox* Data_source_box_DES = nullptr;
    QGroupBox* design_browse_excel_box = nullptr;
    QGroupBox* manual_brws_box = nullptr;
    QLabel* data_source_label = nullptr;
};

// The tab items the controller keeps to remove and reinsert.
struct KeptTabItems {
    TabItem Barcode_setting_tab, Barcode_Design_tab, Barcode_ADV_QR_tab;
    TabItem Font_tab_item_bar, Color_tab_item_bar, dpi_tab_item, qr_logo_tab_item_sett;
    // The fifteen label property tabs, in layout order.
    TabItem labelTabs[15];
};

// Names of the fifteen label property tab items in layout order.
extern const char* const kLabelTabNames[15];
