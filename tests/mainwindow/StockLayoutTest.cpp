/*
 * Checks how Read_Stock_Sheet_Layout turns the optional texts of a Product_Details into a sheet
 * layout. One test runs a table of cases through the row and column counts; the other fills a
 * single product in inches and checks the lengths in millimetres and the joined strings. A missing
 * text and an empty one are both used as input, since each has to end in the same default.
 */
#include "mainwindow/formats/StockLayout.h"

#include <gtest/gtest.h>

namespace {

// An empty literal gives a value that is present but empty, which differs from std::nullopt.
StockText text(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(StockSheetLayout, DefaultsAndOneLabelPerSheet) {
    struct Case {
        const char* what;
        StockText paperWidth, paperHeight, labelWidth, labelHeight, rows, cols;
        int expectRows, expectCols;
    };
    const StockText unset = std::nullopt;
    // Written counts hold unless the paper and label texts match in both directions. "100" by "50"
    // on "100" by "50" turns 4 by 2 into 1 by 1, while "100" against "100.0" differs as text and
    // keeps 4 by 2. Four unset sizes also match each other, so they give 1 by 1.
    const Case cases[] = {
        {"counts missing", text("210"), text("297"), text("50"), text("30"), unset, text(""), 1, 1},
        {"counts as written", text("210"), text("297"), text("50"), text("30"), text("7"), text("3"), 7, 3},
        {"sheet the size of its label", text("100"), text("50"), text("100"), text("50"), text("4"), text("2"), 1, 1},
        {"compared as written", text("100"), text("50"), text("100.0"), text("50"), text("4"), text("2"), 4, 2},
        {"everything missing", unset, unset, unset, unset, text("4"), text("2"), 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Product_Details p;
        p.setPaperWidth(k.paperWidth);
        p.setPaperHeight(k.paperHeight);
        p.setLabelWidth(k.labelWidth);
        p.setLabelHeight(k.labelHeight);
        p.setRows(k.rows);
        p.setCols(k.cols);
        const Stock_Sheet_Layout l = Read_Stock_Sheet_Layout(p);
        EXPECT_EQ(l.rows, k.expectRows);
        EXPECT_EQ(l.cols, k.expectCols);
        // The text forms follow the resolved counts, not the input: unset rows read "1".
        EXPECT_EQ(l.rows_text, QString::number(k.expectRows));
        EXPECT_EQ(l.cols_text, QString::number(k.expectCols));
    }
}

TEST(StockSheetLayout, LengthsInMillimetresWithMissingOnesAtZero) {
    Product_Details p;
    p.setUnit(text("in"));
    p.setPaperWidth(text("8.5"));
    p.setPaperHeight(text("11"));
    p.setLabelWidth(text("2.625"));
    p.setLabelHeight(text("1"));
    p.setLeftM(text("0.5"));
    p.setTopM(std::nullopt);
    p.setHorigap(text(""));
    p.setVertigap(text("0.125"));
    p.setLayoutGroup(text("ADDRESS LABELS"));
    p.setProductID(text("TW-1"));
    p.setDesc_name_val(text("Thirty to a sheet"));
    const Stock_Sheet_Layout l = Read_Stock_Sheet_Layout(p);
    // 8.5 in times 25.4 is 215.90 mm. 2.625 in is 66.675 mm and prints as 66.67 because the stored
    // value lies just under the half; 0.125 in likewise prints as 3.17.
    EXPECT_EQ(QString::asprintf("%.2f x %.2f", l.paper_width, l.paper_height), QLatin1String("215.90 x 279.40"));
    EXPECT_EQ(QString::asprintf("%.2f x %.2f", l.label_width, l.label_height), QLatin1String("66.67 x 25.40"));
    EXPECT_EQ(QString::asprintf("%.2f", l.left_margin), QLatin1String("12.70"));
    EXPECT_EQ(l.top_margin, 0.0f);
    EXPECT_EQ(l.horizontal_gap, 0.0f);
    EXPECT_EQ(QString::asprintf("%.2f", l.vertical_gap), QLatin1String("3.17"));
    EXPECT_EQ(l.layout_group, QLatin1String("ADDRESS LABELS - TW-1"));
    EXPECT_EQ(l.description, QLatin1String("Thirty to a sheet"));
}
