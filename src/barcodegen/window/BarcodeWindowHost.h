#pragma once
// What the barcode window asks of the main window that owns it: the help box, the white look of
// its text views, the series and spreadsheet lists, the canvas's selected graphic and the
// please-wait sheet. The main window implements it; tests use a recording double.
#include <QString>
#include <QStringList>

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

    // `Set_Selected_Graphic:`: the canvas's own selected graphic.
    virtual void Set_Selected_Graphic(SKTGraphic* graphic) = 0;

    // The program's please-wait sheet over `window`, and its end.
    virtual void Show_Create_Modeless(QWidget* window) = 0;
    virtual void Hide_Destroy_Modeless() = 0;
};
