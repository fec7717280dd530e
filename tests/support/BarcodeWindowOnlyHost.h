#pragma once
// What the barcode window, its commands and the barcode setting mode ask of the barcode window's
// host, answered with nothing, for tests that run the barcode window without a main window.
#include "barcodegen/window/BarcodeWindowHost.h"
#include "model/BarcodeValueRow.h"

struct BarcodeWindowOnlyHost : BarcodeWindowHost {
    void Open_Help_Box(const QString&, const QString&) override {}
    void Set_textView_Color_For_Theme(QPlainTextEdit*) override {}
    QStringList Get_datasheet_File_Name_Array() override { return {}; }
    bool Excel_Binding_Use() override { return false; }
    void Add_Excel_Col_Name_In_Combo(QComboBox*) override {}
    void Remove_Excel_Col_Name_In_Combo(QComboBox*) override {}
    void Fill_Excel_Col_Name_In_Combo(QComboBox*) override {}
    QString Get_First_Value_Of_Dataset(const QString&) override { return {}; }
    QString Get_First_Value_Of_Excel_Binding(int) override { return {}; }
    void Open_Series_Value_Box(const QString&) override {}
    void Open_Excel_Data_Box() override {}
    int Open_Image_Library_Window(const QString&) override { return 0; }
    QString lib_window_sel_file() override { return {}; }
    void Refresh_Canvas() override {}
    void startEditingGraphic(SKTGraphic*) override {}
    void Set_Selected_Graphic(SKTGraphic*) override {}
    void Show_Create_Modeless(QWidget*) override {}
    void Hide_Destroy_Modeless() override {}
    int selectedGraphicCount() override { return 0; }
    void Update_Barcode_Graphics(const SKTGraphic&) override {}
    void Check_Series_Or_Excel_Use_or_not() override {}
    void Mark_Fill_List_New_Selection_Design(int) override {}
    void Capture_Setting_Controls(BarcodeGenSettings&) override {}
    void placeIntoDesign(const QString&) override {}
    BarcodeValueRow valueListRow(int) override { return {}; }
    int selectedListRow() override { return -1; }
    void Select_Valid_Value_For_Barcode_Setting_Mode(int) override {}
    void Print_method() override {}
    void PDF_Export_method() override {}
};
