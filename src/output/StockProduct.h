#pragma once
// A product of a vendor's label-stock catalogue as the print window's stock panel shows it:
// the item its product list shows and its sheet, lengths in millimetres.
#include <QString>

struct StockProduct {
    QString item;
    float paper_width = 0;
    float paper_height = 0;
    float label_width = 0;
    float label_height = 0;
    QString rows_text = QStringLiteral("1");
    QString cols_text = QStringLiteral("1");
    float top_margin = 0;
    float left_margin = 0;
    float horizontal_gap = 0;
    float vertical_gap = 0;
    QString layout_group;
    QString description;
};
