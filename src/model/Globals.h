#pragma once
// Process-wide state shared by the subsystems. Values a worker thread reads or
// writes while the GUI thread may change them are atomics.
#include <QString>
#include <atomic>
#include <cstdint>

class Edit_ADV_QR_Type;
class MainWindowServices;
class SKTGraphic;
namespace tw {
class Picture;
}

// Main-window mode: 0 barcode setting, 1 label design, 2 advanced QR.
extern std::atomic<int32_t> Barcode_Setting_Or_Designing_Mode;
// The QR-only edition switch; read only after start.
extern uint8_t ONLY_QR_MODE;

extern QString Resource_Path;         // shipped resources (read only)
extern QString Created_Resource_Path; // per-user data folder
extern QString Data_Folder_Path;      // per-user folder of series files
extern QString Cropped_Img_Path;
extern QString custom_label_path;
extern QString print_profile_path;

extern QString Text_Ctrl_Font; // font name of default text
extern int32_t Text_Ctrl_Font_Size;
extern QString default_file_name;
// The design file of the template chosen last; empty for a blank label.
extern QString Selected_Template_Path;
// Counter of the user-template browser items' identifiers ("TEMP%llu.png"); only grows.
extern unsigned long long User_Defined_File;
// How the current design began: "W" the start wizard, "T" a template, "L" an opened design file.
extern QString Start_Card_Option;

// Counter of barcode identifiers ("BAR_%d").
extern int32_t BAR_CTRL;
// How far the last keyed-archive write or read of a graphic on this thread got: the kind
// being coded and the number of keys begun. The writer's failure message quotes them.
extern thread_local QString graphic_decode_class;
extern thread_local int32_t graphic_decode_count;
// 1 while the user edits: QR and PDF417 pictures then skip the resolution pass.
extern std::atomic<uint8_t> Type_draw_2d_flag;
// Output resolution of barcode pictures in dots per inch.
extern std::atomic<int32_t> USED_DPI_VALUE;
// Side of a QR Code's centre logo is the picture's width divided by this.
extern std::atomic<int32_t> qr_logo_divider;
// Answer of the last Yes/No alert: 1 "Yes", 0 anything else.
extern std::atomic<uint8_t> yes_no_msg_val;
// Set while a batch render of the label is under way: the canvas is not redrawn.
extern std::atomic<bool> Card_Value_In_Process;
// The Keep/Replace answer shared by every writer of output files: 0 replace, 1 keep under a new
// name, 2 replace all, 3 keep all, 4 skip, 5 skip and stop the job.
extern std::atomic<int32_t> replace_keep_file_flag;
// 1 when the last Keep/Replace answer was given for all files; the prompt's check box opens so.
extern std::atomic<uint8_t> Msg_Apply_All_Chk;
// The same answer when the apply-to-all box had a single button.
extern std::atomic<uint8_t> Msg_Apply_All_Chk_for_in_use;
// Title and text of the next help box (the long message box opened without a title of its own).
extern QString Cutom_Msg_Title;
extern QString Cutom_Msg_Val;
// Answer of the long message box opened for a worker thread.
extern std::atomic<int32_t> thread_ret_val;
// The running job's cancel flag, read between records.
extern std::atomic<uint8_t> Stop_Processing_Now;
// Set while panels are being filled, so that their change handlers write nothing back.
extern bool Not_Draw_Only_Prop_Change;
// The barcode picture the barcode window hands back, and where the canvas and the design
// reader keep the picture they took from the render engine (GUI thread).
extern tw::Picture Barcode_output_image;
// The object the property panels were last filled from (not owned; GUI thread). The canvas
// forgets it when the object leaves the design, so it never names a freed object.
extern SKTGraphic* Last_Selected_Graphic;
// Path of the picture last chosen in the picture library.
extern QString Library_Selected_Image;
// Longer side in pixels of a picture object's preview.
constexpr int Crop_Image_Size = 800;

// Automatic placing of new and pasted objects, in points: the last point handed out and
// the offsets each axis restarts from when it wraps (Reset_Control_Placement).
extern float last_ctrl_X;
extern float last_ctrl_Y;
extern float last_ctrl_X_Exeed_Count;
extern float last_ctrl_Y_Exeed_Count;

// Length units per main-window mode (0 inch, 1 centimetre, 2 millimetre) and the unit
// each mode's length fields were last expressed in.
extern int32_t Measument_Unit_Is;         // label design
extern int32_t last_unit_val;
extern int32_t Measument_Unit_Is_Barcode; // barcode setting
extern int32_t last_unit_val_Barcode;
extern int32_t Measument_Unit_Is_Adv_QR;  // advanced QR
extern int32_t last_unit_val_Adv_QR;

// The label's outline: 1 rounded rectangle (corner radius 10 points), 2 oval, any other
// value the rectangle. The label page record stores it as a string of its own.
extern std::atomic<int32_t> Card_Shape;

// The one main-window controller; null until it exists.
extern MainWindowServices* Main_App_wnd;

// The standard edition without the advanced QR mode (read only when ONLY_QR_MODE is clear).
extern uint8_t ONLY_STD_MODE;
// Extensions of design files ("zbs"; "zqr" in the QR-only edition) and of series files.
extern QString design_file_EXT;
extern QString batch_file_EXT;
// Set while the window is built or a design loads: mode and panel code then marks nothing changed.
extern bool form_is_loading;
// Unsaved changes of the label design and of the barcode setting mode.
extern bool save_flag_des_mode;
extern bool save_flag_barcode_mode;
// Series or spreadsheet values are in use by the design (recounted by the data sources).
extern std::atomic<bool> Use_Data_Sheet_Values;
extern std::atomic<bool> Use_Excel_Binding_Values;
// What the picture size check decided (0: keep the picture as it is).
extern int32_t Use_Org_image_Or_Shred_it;

// Sets the three folder globals from this machine's places (resources, per-user data, series).
void Initialise_Folder_Globals();

// Property-panel routing: set while the data-source combo refills the series combo, so that
// the series combo's own handler ignores the refill.
extern bool data_source_change_main;
// Cleared while a picked series is bound to the selected objects, set again afterwards.
extern bool call_rhs_prop_on_fill_list;
// Row last picked in a value list's row combo; restored after a refill.
extern int32_t Last_Selected_Index;
// The placeholder first item of the series combos: "<--Select-->".
extern const QString combo_first_Select;
// QR settings of the barcode setting panel and of the advanced QR mode: encoding mode, version
// (-1 automatic) and error-correction level, each the index of its list.
extern std::atomic<int32_t> QR_Enc_Mode_Val;
extern std::atomic<int32_t> QR_Version_Val;
extern std::atomic<int32_t> QR_EC_Level_Val;
extern std::atomic<int32_t> ADV_QR_Enc_Mode_Val;
extern std::atomic<int32_t> ADV_QR_Version_Val;
extern std::atomic<int32_t> ADV_QR_EC_Level_Val;
// Number of records of the export job: the upper bound of the range fields.
extern std::atomic<int32_t> Total_Batch_Excel_Card;
// The design's row counts at the last recompute: the longest loaded series, and the rows of the
// spreadsheet table while a column is bound.
extern std::atomic<int32_t> Data_table_rows;
extern std::atomic<int32_t> Excel_table_rows;

// The QR content editor: on while a caller runs it, so that the content forms' edits go to the
// editor rather than to the advanced QR mode; the one editor as made (`Edit_qr_def_inst`) and as
// prepared (`EDIT_QR_var`), null while there is none. GUI thread.
extern std::atomic<uint8_t> QR_Val_Edit;
extern Edit_ADV_QR_Type* Edit_qr_def_inst;
extern Edit_ADV_QR_Type* EDIT_QR_var;
