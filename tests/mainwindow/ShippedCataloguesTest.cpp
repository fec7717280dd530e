/*
 * Reads the catalogues of two vendors through the program's own loader and checks that each listed
 * product fits on its sheet. The vendor name leads to a catalogue path, the catalogue to its
 * products, and each product to a label size and a sheet layout, which are compared with a table
 * of ids, columns and rows. Products are matched by position, so the table must keep the
 * catalogue's order. Margins, gaps and labels are then added up against the paper size, all in
 * millimetres.
 */
#include "CatalogueTestSupport.h"

#include "mainwindow/formats/StockLayout.h"
#include "mainwindow/formats/StockVendors.h"

#include <QSet>

namespace {

struct ExpectedProduct {
    const char* id;
    int cols;
    int rows;
};

struct ExpectedCatalogue {
    const char* vendor;
    const char* sheet; // "%.2f x %.2f" in millimetres
    std::vector<ExpectedProduct> products;
};

} // namespace

TEST(ShippedCatalogues, EveryProductLaysOutInsideItsSheet) {
    const ExpectedCatalogue catalogues[] = {
        {"Standard A4",
         "210.00 x 297.00",
         {{"TW-A4-21", 3, 7},
          {"TW-A4-14", 2, 7},
          {"TW-A4-8", 2, 4},
          {"TW-A4-2", 1, 2},
          {"TW-A4-R24", 4, 6},
          {"TW-A4-R12", 3, 4},
          {"TW-A4-CD2", 1, 2},
          {"TW-A4-1", 1, 1}}},
        {"Standard US Letter",
         "215.90 x 279.40",
         {{"TW-LT-30", 3, 10},
          {"TW-LT-20", 2, 10},
          {"TW-LT-10", 2, 5},
          {"TW-LT-6", 2, 3},
          {"TW-LT-2", 1, 2},
          {"TW-LT-R20", 4, 5},
          {"TW-LT-CD2", 1, 2},
          {"TW-LT-1", 1, 1}}},
    };
    const QStringList vendors = Label_Stock_Vendors();
    EXPECT_EQ(vendors.first(), QLatin1String("Custom"));
    constexpr float slack = 0.01f; // millimetres of rounding in the unit conversion

    for (const ExpectedCatalogue& expected : catalogues) {
        const QString vendor = QString::fromUtf8(expected.vendor);
        SCOPED_TRACE(expected.vendor);
        EXPECT_TRUE(vendors.contains(vendor));
        const Stock_Catalogue c = Read_XML_File(Label_Stock_Catalogue_Path(vendor));
        // Fatal on purpose: the loop below indexes both lists with the same `i`, so unequal
        // lengths would read past the end or leave products unchecked.
        ASSERT_EQ(c.prod_list.size(), qsizetype(expected.products.size()));
        // A set drops duplicates, so equal sizes mean that no two products share a display text.
        EXPECT_EQ(QSet<QString>(c.display_items.begin(), c.display_items.end()).size(), c.display_items.size());

        for (size_t i = 0; i < expected.products.size(); ++i) {
            const ExpectedProduct& e = expected.products[i];
            const Product_Details& p = c.prod_list[qsizetype(i)];
            SCOPED_TRACE(e.id);
            EXPECT_EQ(p.productID(), QString::fromUtf8(e.id));
            EXPECT_EQ(p.manual_paper_name(), QString(QLatin1String("")));
            const Stock_Label_Size size = Product_Label_Size_MM(p);
            EXPECT_GT(size.width, 0.0f);
            EXPECT_GT(size.height, 0.0f);

            const Stock_Sheet_Layout l = Read_Stock_Sheet_Layout(p);
            EXPECT_EQ(QString::asprintf("%.2f x %.2f", l.paper_width, l.paper_height), QLatin1String(expected.sheet));
            EXPECT_EQ(l.cols, e.cols);
            EXPECT_EQ(l.rows, e.rows);
            EXPECT_EQ(l.label_width, size.width);
            EXPECT_EQ(l.label_height, size.height);
            EXPECT_GE(l.left_margin, 0.0f);
            EXPECT_GE(l.top_margin, 0.0f);
            // There is one gap fewer than there are columns: three columns take the left margin,
            // three widths and two gaps. The rows are added up likewise.
            EXPECT_LE(l.left_margin + l.cols * l.label_width + (l.cols - 1) * l.horizontal_gap, l.paper_width + slack);
            EXPECT_LE(l.top_margin + l.rows * l.label_height + (l.rows - 1) * l.vertical_gap,
                      l.paper_height + slack);
            EXPECT_FALSE(l.description.isEmpty());
            EXPECT_TRUE(l.layout_group.endsWith(QStringLiteral(" - ") + QString::fromUtf8(e.id)));
        }
        // The full-sheet product is read as one label per sheet because its label is its sheet.
        const Product_Details& full = c.prod_list.last();
        // Relies on the full-sheet product being the last one, as it is in both tables above (1
        // column, 1 row).
        EXPECT_EQ(full.paperWidth(), full.labelWidth());
        EXPECT_EQ(full.paperHeight(), full.labelHeight());
    }
}
