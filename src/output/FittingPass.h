#pragma once
// The fitting pass: reads the window's fields into the sheet layout, lowers rows and columns
// that do not fit the paper, and spreads the gaps for auto-centre. The window then writes
// back the counts the pass asks for and redraws its preview.
#include "output/PageSetup.h"
#include "output/SheetLayout.h"

#include <QList>
#include <QString>
#include <optional>

struct FittingInputs {
    SheetWindow window = SheetWindow::Print;
    // Manual fields (both windows); lengths in millimetres, counts as typed.
    float width_Stepper = 0;
    float height_Stepper = 0;
    float horz_mar_Text = 0;
    float vert_mar_Text = 0;
    QString Col_Text;
    QString Row_Text;
    bool Auto_Center_chk_bx = false;
    // Stock fields (print window).
    float width_Stepper_pre = 0;
    float height_Stepper_pre = 0;
    float horz_mar_Text_pre = 0;
    float vert_mar_Text_pre = 0;
    QString Col_Text_pre;
    QString Row_Text_pre;
    float left_mar_pre = 0;
    float top_mar_pre = 0;
    // PDF window.
    int32_t pdf_export_opt = 0;
    bool useSeriesOrSpreadsheetBinding = false; // Use_Data_Sheet_Values or Use_Excel_Binding_Values
    double Total_Stepper_max = 0;
    // The shared page setup; absent while it is unset.
    std::optional<PageSetup> printInfo;
};

// A count the window puts into a text field and its stepper (found by their object names).
struct CountWriteBack {
    QString textField;
    QString stepperField;
    int32_t value = 1;
};

// The arguments of the PDF window's Set_Tot_Value:max:set_for:.
struct TotalValueCall {
    int32_t value = 1;
    int32_t max = 0;
    QString set_for;
};

struct FittingResult {
    bool ran = false; // false: the page setup is unset and nothing changed
    SheetLayout layout;
    QList<CountWriteBack> writeBacks;
    std::optional<int32_t> Total_Label;      // PDF window without a binding
    std::optional<TotalValueCall> totalCall; // likewise
    // The counts were lowered to the most labels a sheet holds; the window says so.
    bool labelsLimited = false;
};

// Flags that are part of the layout (fit to frame, the PDF label-size option, the stock's
// paper, the layout kind) are read from `current`; the fields from `in`.
FittingResult Check_Max_Cell_Value(const SheetLayout& current, const FittingInputs& in);
