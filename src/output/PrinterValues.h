#pragma once
// The page setup read into a window: paper name, size and orientation texts, the printable
// margins as the layout's page margins, and for a custom stock its description fields.
#include "output/PageSetup.h"
#include "output/SheetLayout.h"

#include <QSizeF>
#include <optional>

struct PrinterValuesInputs {
    SheetWindow window = SheetWindow::Print;
    std::optional<PageSetup> printInfo; // absent while unset: everything reads 0
    float left_mar_pre = 0;             // a vendor stock's margins, millimetres
    float top_mar_pre = 0;
    int32_t pdf_export_opt = 0; // PDF window
};

// The description fields of a custom stock, taken from the page setup.
struct CustomStockPageFields {
    QString left_mar_pre, top_mar_pre;
    QString paper_used_pre, page_size_pre, orientation_pre;
    QString page_width_pre, page_height_pre;
    QString layout_group_pre, description_pre;
};

struct PrinterValues {
    SheetLayout layout;
    QString paperName;       // Paper_id, or the PDF window's Page_name_txt
    QString sizeText;        // Size_id (print window)
    QString orientationText; // "Portrait", "Landscape" or ""
    std::optional<int> orientationItem; // Orient_ComboBox; left alone when absent
    QString leftText, rightText, topText, bottomText; // l_mar_id, r_mar_id, t_mar_id, b_mar_id
    QString pageWidthText, pageHeightText;            // Page_width_txt, Page_height_txt (PDF window)
    std::optional<QSizeF> previewSize;                // PrintView and preview_image
    std::optional<CustomStockPageFields> customStock;
};

PrinterValues Set_values_From_Printer(const SheetLayout& current, const PrinterValuesInputs& in);
