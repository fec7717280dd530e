#pragma once
// What the owners of a stock list read from a stock record: the label size for the label-size
// fields, and the whole sheet for the print window's stock panel. Lengths in millimetres.
#include "mainwindow/formats/Product_Details.h"

#include <cstdint>

// Length units of a catalogue, per millimetre ("emu" 36000, "mm" 1, "in" 0.0393701,
// "cm" 0.1); any other word, or none, counts as millimetres.
float Stock_Unit_Factor(const StockText& unit);

// A length of the record in millimetres: unset or empty reads 0.
float Stock_Length_MM(const StockText& length, const StockText& unit);

struct Stock_Label_Size {
    float width = 0;
    float height = 0;
};

// The label size of the record in millimetres, for the label-size fields.
Stock_Label_Size Product_Label_Size_MM(const Product_Details& product);

struct Stock_Sheet_Layout {
    float paper_width = 0;
    float paper_height = 0;
    float label_width = 0;
    float label_height = 0;
    QString rows_text;
    QString cols_text;
    int32_t rows = 1;
    int32_t cols = 1;
    float top_margin = 0;
    float left_margin = 0;
    float horizontal_gap = 0;
    float vertical_gap = 0;
    QString layout_group; // "group - product id"
    QString description;
};

// A record read for a sheet layout: lengths in millimetres, a missing count read as 1, and a
// sheet the size of its label (compared as written) read as one label per sheet.
Stock_Sheet_Layout Read_Stock_Sheet_Layout(const Product_Details& product);
