/*
 * Holds the storage and start values of the state shared by the program's modes, panels and worker
 * threads. The folder paths start unset and are filled in two steps: Initialise_Folder_Globals
 * sets the roots, then Check_Path_And_Create_Files derives the folders below them and creates
 * them. In the other order those folders would be built from unset roots.
 */
#include "model/Globals.h"
#include "model/DataSourceChange.h"
#include "model/DesignQrGlobals.h"

#include "platform/Picture.h"
#include "platform/Places.h"

std::atomic<int32_t> Barcode_Setting_Or_Designing_Mode{0};
uint8_t ONLY_QR_MODE = 0;

QString Resource_Path;
QString Created_Resource_Path;
QString Data_Folder_Path;
QString Cropped_Img_Path;
QString custom_label_path;
QString print_profile_path;

QString Text_Ctrl_Font = QStringLiteral("Arial");
int32_t Text_Ctrl_Font_Size = 12;
QString default_file_name = QStringLiteral("Untitled");
QString Selected_Template_Path;
unsigned long long User_Defined_File = 0;
QString Start_Card_Option = QStringLiteral("T");

int32_t BAR_CTRL = 0;
// Each thread has its own pair, starting empty and at 0, so archive work on one thread never
// disturbs the progress noted on another.
thread_local QString graphic_decode_class;
thread_local int32_t graphic_decode_count = 0;
std::atomic<uint8_t> Type_draw_2d_flag{0};
std::atomic<int32_t> USED_DPI_VALUE{600};
std::atomic<int32_t> qr_logo_divider{7};
std::atomic<uint8_t> yes_no_msg_val{0};
std::atomic<int32_t> replace_keep_file_flag{0};
std::atomic<uint8_t> Msg_Apply_All_Chk{0};
std::atomic<uint8_t> Msg_Apply_All_Chk_for_in_use{0};
QString Cutom_Msg_Title;
QString Cutom_Msg_Val;
std::atomic<int32_t> thread_ret_val{0};
std::atomic<uint8_t> Stop_Processing_Now{0};
std::atomic<bool> Card_Value_In_Process{false};
bool Not_Draw_Only_Prop_Change = false;
tw::Picture Barcode_output_image;
SKTGraphic* Last_Selected_Graphic = nullptr;
QString Library_Selected_Image;

float last_ctrl_X = 10.0f;
float last_ctrl_Y = 10.0f;
float last_ctrl_X_Exeed_Count = 2.0f;
float last_ctrl_Y_Exeed_Count = 2.0f;

// Each mode's unit and its last-used twin start equal (2 and 2, 1 and 1), so no mode begins with a
// unit change pending.
int32_t Measument_Unit_Is = 2;
int32_t last_unit_val = 2;
int32_t Measument_Unit_Is_Barcode = 1;
int32_t last_unit_val_Barcode = 1;
int32_t Measument_Unit_Is_Adv_QR = 1;
int32_t last_unit_val_Adv_QR = 1;

std::atomic<int32_t> Card_Shape{0};

MainWindowServices* Main_App_wnd = nullptr;

uint8_t ONLY_STD_MODE = 0;
QString design_file_EXT = QStringLiteral("zbs");
QString batch_file_EXT = QStringLiteral("txt");
bool form_is_loading = false;
bool save_flag_des_mode = false;
bool save_flag_barcode_mode = false;
std::atomic<bool> Use_Data_Sheet_Values{false};
std::atomic<bool> Use_Excel_Binding_Values{false};
int32_t Use_Org_image_Or_Shred_it = 0;

void Initialise_Folder_Globals() {
    Resource_Path = tw::resourceFolder();
    Created_Resource_Path = tw::userDataFolder();
    // Built from the root assigned just above, so it must stay after it: a root of "/u" gives
    // "/u/DataSet".
    Data_Folder_Path = Created_Resource_Path + QStringLiteral("/DataSet");
}

bool data_source_change_main = false;
bool call_rhs_prop_on_fill_list = true;
int32_t Last_Selected_Index = 0;
// A const at namespace scope is private to its source file by default; the extern declaration in
// the header is what lets other files link to it.
const QString combo_first_Select = QStringLiteral("<--Select-->");
std::atomic<int32_t> QR_Enc_Mode_Val{0};
// Starts at -1 for automatic, because 0 is already an index in the version list.
std::atomic<int32_t> QR_Version_Val{-1};
std::atomic<int32_t> QR_EC_Level_Val{0};
std::atomic<int32_t> ADV_QR_Enc_Mode_Val{0};
std::atomic<int32_t> ADV_QR_Version_Val{-1};
std::atomic<int32_t> ADV_QR_EC_Level_Val{0};
std::atomic<int32_t> DES_QR_Version_Val{-1};
std::atomic<int32_t> DES_QR_EC_Level_Val{0};
std::atomic<int32_t> Total_Batch_Excel_Card{0};
std::atomic<int32_t> Data_table_rows{0};
std::atomic<int32_t> Excel_table_rows{0};

std::atomic<uint8_t> QR_Val_Edit{0};
Edit_ADV_QR_Type* Edit_qr_def_inst = nullptr;
Edit_ADV_QR_Type* EDIT_QR_var = nullptr;
bool data_source_change = false;
