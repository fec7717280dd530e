#pragma once
// The sheet layout: how the label images of a job sit on one sheet. Lengths in points, the
// origin at the bottom left of the sheet and y upward. The print and PDF windows keep the
// current layout on the GUI thread; a job takes a copy, so its worker reads its own.
#include <QString>
#include <cstdint>

// Which window a pass works for: they share the layout but differ in a few rules.
enum class SheetWindow { Print, Pdf };

struct SheetLayout {
    int32_t Print_Row = 1;
    int32_t Print_Col = 1;
    int32_t label_align_val = 1; // 1..9: top left to bottom right, row by row
    float horz_mar = 0;          // gap between neighbouring columns
    float vert_mar = 0;          // gap between neighbouring rows
    float label_width = 0;       // the cell the sheet is laid out with
    float label_hight = 0;
    float Real_label_width = 0; // the design's own label, beside a stock's cell
    float Real_label_hight = 0;
    float Left_Mar = 0;
    float Top_Mar = 0;
    float Rite_Mar = 0;
    float Bot_Mar = 0;
    float predef_page_wdt = 0; // paper of the chosen label stock
    float predef_page_hgt = 0;
    bool auto_center_flag = false;
    bool Fit_Picture_To_Frame = false;
    bool Enable_Crop_Marks = false;
    bool Show_margin_rect = true;
    int32_t Manual_or_Pre = 0; // 0 manual layout, 1 label stock
    QString cus_or_pre = QStringLiteral("C"); // "C" custom stock, "P" vendor stock
    bool PDF_Use_Label_Size = false;
    int32_t barcode_counter = 0;

    bool isStockLayout() const { return Manual_or_Pre == 1; }
    bool isVendorStock() const { return Manual_or_Pre == 1 && cus_or_pre == QLatin1String("P"); }
    bool isCustomStock() const { return Manual_or_Pre == 1 && cus_or_pre == QLatin1String("C"); }
};
