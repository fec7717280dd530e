#pragma once
// What the barcode window's commands and the barcode setting mode ask of the barcode window's
// host, answered with nothing, for tests that run the barcode window without a main window.
#include "barcodegen/window/BarcodeWindowHost.h"
#include "model/BarcodeValueRow.h"

struct BarcodeWindowOnlyHost : BarcodeWindowHost {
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
