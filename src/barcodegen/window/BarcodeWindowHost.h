#pragma once
// What the barcode window, its commands and the main window's barcode setting mode ask of the
// main window that owns them: the help box, the white look of its text views, the series and
// spreadsheet lists, the canvas's selection and the please-wait sheet; for the setting mode also
// the setting controls, the value list and the outputs. The main window implements it; tests use a
// recording double.
#include <QString>
#include <QStringList>

struct BarcodeGenSettings;
struct BarcodeValueRow;
class QComboBox;
class QPlainTextEdit;
class QWidget;
class SKTGraphic;

class BarcodeWindowHost {
  public:
    virtual ~BarcodeWindowHost() = default;

    // `Open_Help_Box`: the one-button long message box with a title and a text.
    virtual void Open_Help_Box(const QString& title, const QString& text) = 0;
    // `Set_textView_Color_For_Theme:`: white background, black text, whatever the appearance.
    virtual void Set_textView_Color_For_Theme(QPlainTextEdit* view) = 0;

    // The series names of the data folder, sorted (`Get_datasheet_File_Name_Array`).
    virtual QStringList Get_datasheet_File_Name_Array() = 0;
    // Whether the design is bound to a spreadsheet (`Excel_Binding_Use`).
    virtual bool Excel_Binding_Use() = 0;
    // The spreadsheet item of a data-source list, by the two-or-three-items rule.
    virtual void Add_Excel_Col_Name_In_Combo(QComboBox* combo) = 0;
    virtual void Remove_Excel_Col_Name_In_Combo(QComboBox* combo) = 0;
    // "<--Select-->" then the design's spreadsheet column titles.
    virtual void Fill_Excel_Col_Name_In_Combo(QComboBox* combo) = 0;

    // The first line of the named series (`Get_First_Value_Of_Dataset`), "" when it is gone; the
    // first row's cell of column k of the design's spreadsheet (`Get_First_Value_Of_Excel_Binding`).
    virtual QString Get_First_Value_Of_Dataset(const QString& name) = 0;
    virtual QString Get_First_Value_Of_Excel_Binding(int column) = 0;
    // The read-only viewers of a series and of the design's spreadsheet table.
    virtual void Open_Series_Value_Box(const QString& name) = 0;
    virtual void Open_Excel_Data_Box() = 0;
    // The picture library in `mode` ("QR" for logos): 1 when a picture was chosen, whose file is
    // then `lib_window_sel_file`.
    virtual int Open_Image_Library_Window(const QString& mode) = 0;
    virtual QString lib_window_sel_file() = 0;
    // The label's redraw, and the canvas's in-place editing of `graphic` (which no kind offers).
    virtual void Refresh_Canvas() = 0;
    virtual void startEditingGraphic(SKTGraphic* graphic) = 0;

    // `Set_Selected_Graphic:`: the canvas's own selected graphic.
    virtual void Set_Selected_Graphic(SKTGraphic* graphic) = 0;

    // The program's please-wait sheet over `window`, and its end.
    virtual void Show_Create_Modeless(QWidget* window) = 0;
    virtual void Hide_Destroy_Modeless() = 0;

    // After the window: how many graphics the canvas has selected; the edited graphic's barcode
    // settings and `Barcode_output_image` written into the selected barcodes; the sources in use
    // counted again and the record list's row selected.
    virtual int selectedGraphicCount() = 0;
    virtual void Update_Barcode_Graphics(const SKTGraphic& edited) = 0;
    virtual void Check_Series_Or_Excel_Use_or_not() = 0;
    virtual void Mark_Fill_List_New_Selection_Design(int row) = 0;

    // The barcode setting mode's:
    // The setting controls' values its preview reads (sizes, margins, switches, colours, logo).
    virtual void Capture_Setting_Controls(BarcodeGenSettings& settings) = 0;
    // A barcode of the mode's panel made on the label's front by the barcode tool, then the
    // design mode.
    virtual void placeIntoDesign(const QString& panelValue) = 0;
    // The value list's row `index` (empty past its end) and its selected row (-1 none).
    virtual BarcodeValueRow valueListRow(int index) = 0;
    virtual int selectedListRow() = 0;
    // Record `index` of the batch source shown in the fields.
    virtual void Select_Valid_Value_For_Barcode_Setting_Mode(int index) = 0;
    // The outputs the value checks lead to.
    virtual void Print_method() = 0;
    virtual void PDF_Export_method() = 0;
};
