/*
 * Checks how Set_values_From_Printer turns a page setup into the texts a window shows and the
 * numbers a layout takes. A QPageLayout goes through Page_Setup_From_Layout into
 * PrinterValuesInputs, and the current SheetLayout decides which branch applies: manual, custom
 * stock, vendor stock or label-sized PDF. Expected texts are in millimetres with two decimals,
 * while layout margins and page sizes are in points. The updated layout is read from the returned
 * values.
 */
#include "output/PrinterValues.h"

#include "canvas/Units.h"

#include <QPageLayout>
#include <QPageSize>
#include <gtest/gtest.h>

namespace {

// Fills in only the page setup; the window kind, preset margins and PDF option keep their
// defaults, so a test sets just those it is about.
PrinterValuesInputs printWindow(const QPageLayout& layout) {
    PrinterValuesInputs in;
    in.printInfo = Page_Setup_From_Layout(layout);
    return in;
}

} // namespace

TEST(PrinterValues, PaperSizeOrientationAndMargins) {
    struct Case {
        const char* what;
        QPageLayout layout;
        const char* size;
        const char* orientation;
        int item;
        const char* margins[4]; // left, right, top, bottom
    };
    const QMarginsF mm(10, 20, 30, 40); // left, top, right, bottom
    const QMarginsF in(0.25, 0.5, 0.75, 1.0);
    // The four margins differ so that a swapped pair shows. Landscape exchanges the paper's sides
    // but leaves each margin on its own edge. Inch cases must come out in millimetres: 0.25 in x
    // 25.4 = 6.35.
    const Case cases[] = {
        {"A4 portrait",
         QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, mm, QPageLayout::Millimeter),
         "210.00 x 297.00", "Portrait", 0, {"10.00", "30.00", "20.00", "40.00"}},
        {"A4 landscape",
         QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, mm, QPageLayout::Millimeter),
         "297.00 x 210.00", "Landscape", 1, {"10.00", "30.00", "20.00", "40.00"}},
        {"Letter portrait",
         QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, in, QPageLayout::Inch),
         "215.90 x 279.40", "Portrait", 0, {"6.35", "19.05", "12.70", "25.40"}},
        {"Letter landscape",
         QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, in, QPageLayout::Inch),
         "279.40 x 215.90", "Landscape", 1, {"6.35", "19.05", "12.70", "25.40"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SheetLayout current;
        current.Manual_or_Pre = 1; // a custom stock takes the page setup's description
        const PrinterValues v = Set_values_From_Printer(current, printWindow(k.layout));
        EXPECT_EQ(v.paperName, k.layout.pageSize().name());
        EXPECT_EQ(v.sizeText, QLatin1String(k.size));
        EXPECT_EQ(v.orientationText, QLatin1String(k.orientation));
        EXPECT_EQ(v.orientationItem, k.item);
        EXPECT_EQ(v.leftText, QLatin1String(k.margins[0]));
        EXPECT_EQ(v.rightText, QLatin1String(k.margins[1]));
        EXPECT_EQ(v.topText, QLatin1String(k.margins[2]));
        EXPECT_EQ(v.bottomText, QLatin1String(k.margins[3]));

        const SheetLayout& l = v.layout;
        const PageSetup setup = Page_Setup_From_Layout(k.layout);
        // Margins and printable area must add up to the paper: for A4 portrait, 10 + 30 mm of
        // margins beside 170 mm make 210 mm. The sum is in floats, hence the tolerant comparison.
        EXPECT_FLOAT_EQ(l.Left_Mar + l.Rite_Mar + float(setup.imageable.width()), float(setup.paperWidth));
        EXPECT_FLOAT_EQ(l.Top_Mar + l.Bot_Mar + float(setup.imageable.height()), float(setup.paperHeight));
        ASSERT_TRUE(v.previewSize.has_value());
        EXPECT_FLOAT_EQ(float(v.previewSize->width()), float(setup.paperWidth));
        EXPECT_EQ(l.predef_page_wdt, float(setup.paperWidth));
        EXPECT_EQ(l.predef_page_hgt, float(setup.paperHeight));

        // Stops here when the optional is empty, since the next line dereferences it.
        ASSERT_TRUE(v.customStock.has_value());
        const CustomStockPageFields& c = *v.customStock;
        EXPECT_EQ(c.left_mar_pre, QLatin1String(k.margins[0]));
        EXPECT_EQ(c.top_mar_pre, QLatin1String(k.margins[2]));
        EXPECT_EQ(c.paper_used_pre, v.paperName);
        EXPECT_EQ(c.page_size_pre, QLatin1String(k.size));
        EXPECT_EQ(c.orientation_pre, QLatin1String(k.orientation));
        EXPECT_EQ(c.page_width_pre + QStringLiteral(" x ") + c.page_height_pre, QLatin1String(k.size));
        EXPECT_EQ(c.layout_group_pre, QLatin1String("Custom"));
        EXPECT_EQ(c.description_pre, QLatin1String("Custom"));
    }
}

TEST(PrinterValues, PaperSizeInRealPoints) {
    // In points, 210 mm is 210 / 25.4 x 72 = 595.2756. The tolerance of 0.001 rejects a size
    // rounded to whole points, such as 595 x 842. Empty margins make the whole paper imageable.
    const PageSetup a4 = Page_Setup_From_Layout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
    EXPECT_NEAR(a4.paperWidth, 595.2756, 1e-3);
    EXPECT_NEAR(a4.paperHeight, 841.8898, 1e-3);
    EXPECT_EQ(a4.imageable, QRectF(0, 0, a4.paperWidth, a4.paperHeight));
}

TEST(PrinterValues, ManualLayoutAndVendorStock) {
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 20, 30, 40),
                         QPageLayout::Millimeter);
    // A default layout takes the printer's margins but gets no stock description, and its
    // predefined page width stays 0.
    SheetLayout manual;
    PrinterValues v = Set_values_From_Printer(manual, printWindow(a4));
    EXPECT_FALSE(v.customStock.has_value());
    EXPECT_EQ(v.layout.predef_page_wdt, 0.0f);
    EXPECT_EQ(v.layout.Left_Mar, MM_to_Points_Convert(10));

    // A vendor stock keeps its own margins and its preview size; the texts show the printer's.
    SheetLayout vendor;
    vendor.Manual_or_Pre = 1;
    // With Manual_or_Pre at 1, this value selects the vendor branch; the custom stock test leaves
    // the field at its default.
    vendor.cus_or_pre = QStringLiteral("P");
    PrinterValuesInputs in = printWindow(a4);
    in.left_mar_pre = 7.2f;
    in.top_mar_pre = 15.15f;
    v = Set_values_From_Printer(vendor, in);
    // Left and top come from the preset inputs, not from the page setup's 10 and 20 mm; right and
    // bottom become 0.
    EXPECT_EQ(v.layout.Left_Mar, MM_to_Points_Convert(7.2f));
    EXPECT_EQ(v.layout.Top_Mar, MM_to_Points_Convert(15.15f));
    EXPECT_EQ(v.layout.Rite_Mar, 0.0f);
    EXPECT_EQ(v.layout.Bot_Mar, 0.0f);
    EXPECT_EQ(v.leftText, QLatin1String("10.00"));
    EXPECT_FALSE(v.previewSize.has_value());
    EXPECT_FALSE(v.customStock.has_value());
}

TEST(PrinterValues, PdfWindowWithTheLabelSizeOption) {
    PrinterValuesInputs in;
    in.window = SheetWindow::Pdf;
    in.printInfo = Page_Setup_From_Layout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 20, 30, 40), QPageLayout::Millimeter));
    SheetLayout current;
    current.label_width = MM_to_Points_Convert(50);
    current.label_hight = MM_to_Points_Convert(30);

    // With the option still off, the page fields show the paper's own size, and the size text and
    // orientation stay unset for this window.
    PrinterValues v = Set_values_From_Printer(current, in);
    EXPECT_EQ(v.pageWidthText, QLatin1String("210.00"));
    EXPECT_EQ(v.pageHeightText, QLatin1String("297.00"));
    EXPECT_EQ(v.leftText, QLatin1String("10.00"));
    EXPECT_TRUE(v.sizeText.isEmpty());
    EXPECT_FALSE(v.orientationItem.has_value());

    current.PDF_Use_Label_Size = true;
    in.pdf_export_opt = 3;
    v = Set_values_From_Printer(current, in);
    // The paper keeps its name while the size fields switch to the label's 50 x 30 mm, and the
    // page setup's margins give way to zeros.
    EXPECT_EQ(v.paperName, QLatin1String("A4"));
    EXPECT_EQ(v.pageWidthText, QLatin1String("50.00"));
    EXPECT_EQ(v.pageHeightText, QLatin1String("30.00"));
    // An empty optional never equals a size, so this also proves that a preview size was set.
    EXPECT_EQ(v.previewSize, QSizeF(current.label_width, current.label_hight));
    for (const QString& text : {v.leftText, v.rightText, v.topText, v.bottomText})
        EXPECT_EQ(text, QLatin1String("0.00"));
    EXPECT_EQ(v.layout.Left_Mar, 0.0f);
    EXPECT_EQ(v.layout.Bot_Mar, 0.0f);
}

TEST(PrinterValues, UnsetPageSetupReadsZero) {
    // Without a page setup, sizes and margins read as zero texts rather than blanks, but no
    // orientation is assumed.
    const PrinterValues v = Set_values_From_Printer(SheetLayout{}, PrinterValuesInputs{});
    EXPECT_EQ(v.sizeText, QLatin1String("0.00 x 0.00"));
    EXPECT_TRUE(v.orientationText.isEmpty());
    EXPECT_FALSE(v.orientationItem.has_value());
    EXPECT_EQ(v.leftText, QLatin1String("0.00"));
    EXPECT_EQ(v.layout.Left_Mar, 0.0f);
}
