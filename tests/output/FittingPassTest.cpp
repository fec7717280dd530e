#include "output/FittingPass.h"

#include "canvas/Units.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

PageSetup paper(double width, double height) {
    PageSetup p;
    p.paperWidth = width;
    p.paperHeight = height;
    p.imageable = QRectF(0, 0, width, height);
    p.orientation = PaperOrientation::Portrait;
    return p;
}

// One row of 50 mm fits any paper below; the cases vary the columns.
FittingInputs columns(const char* count, float widthMm, double paperWidth = 595) {
    FittingInputs in;
    in.printInfo = paper(paperWidth, 842);
    in.Col_Text = QString::fromUtf8(count);
    in.Row_Text = QStringLiteral("1");
    in.width_Stepper = widthMm;
    in.height_Stepper = 50;
    return in;
}

const CountWriteBack* writeBackFor(const FittingResult& r, const QString& field) {
    for (const CountWriteBack& w : r.writeBacks) {
        if (w.textField == field)
            return &w;
    }
    return nullptr;
}

} // namespace

TEST(FittingPass, ColumnsOfThePrintWindow) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double a4 = MM_to_Points_Convert(210);
    struct Case {
        const char* what;
        FittingInputs in;
        bool autoCentre;
        int32_t expectCols;
        int32_t written; // 0: the column field is not written
        float expectGap;
    };
    Case cases[] = {
        {"3 of 60 mm fit", columns("3", 60), false, 3, 0, 0},
        {"4 of 60 mm: floor(595 / 170.08)", columns("4", 60), false, 3, 3, 0},
        {"cell wider than the paper", columns("2", 300), false, 1, 1, 0},
        {"auto-centre spreads the gap", columns("2", 50), true, 2, 0, (595 - 2 * 141.7323f) / 3},
        {"auto-centre lowers and writes", columns("5", 50), true, 4, 4, 0},
        {"auto-centre cell too wide", columns("2", 300), true, 1, 1, 0},
        // An exact fit is kept although 3 x 70 mm comes out a hair wider than 210 mm.
        {"3 of 70 mm on 210 mm", columns("3", 70, a4), false, 3, 0, 0},
        {"3 of 70 mm on 210 mm, auto-centre", columns("3", 70, a4), true, 3, 3, 0},
        // Counts and sizes that cannot be laid out give one column.
        {"count 0", columns("0", 60), false, 1, 1, 0},
        {"count -2", columns("-2", 60), false, 1, 1, 0},
        {"count abc", columns("abc", 60), false, 1, 1, 0},
        {"label width 0", columns("3", 0), false, 1, 1, 0},
        {"label width 0, auto-centre", columns("3", 0), true, 1, 1, 0},
        {"label width NaN", columns("3", nan), false, 1, 1, 0},
        {"negative label width", columns("3", -5), false, 1, 1, 0},
        {"huge count", columns("99999999999", 60), false, 3, 3, 0},
        {"gap NaN", columns("3", 60), false, 3, 0, 0},
    };
    cases[std::size(cases) - 1].in.horz_mar_Text = nan;
    for (Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.in.Auto_Center_chk_bx = k.autoCentre;
        SheetLayout current;
        current.barcode_counter = 7;
        const FittingResult r = Check_Max_Cell_Value(current, k.in);
        ASSERT_TRUE(r.ran);
        EXPECT_EQ(r.layout.Print_Col, k.expectCols);
        EXPECT_EQ(r.layout.Print_Row, 1);
        EXPECT_EQ(r.layout.barcode_counter, 0);
        EXPECT_NEAR(r.layout.horz_mar, k.expectGap, 0.01);
        const CountWriteBack* w = writeBackFor(r, QStringLiteral("Col_Text"));
        if (k.written == 0) {
            EXPECT_EQ(w, nullptr);
        } else {
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->stepperField, QLatin1String("Col_Stepper"));
            EXPECT_EQ(w->value, k.written);
        }
        EXPECT_EQ(writeBackFor(r, QStringLiteral("Row_Text")), nullptr);
        EXPECT_TRUE(std::isfinite(r.layout.label_width));
        EXPECT_TRUE(std::isfinite(r.layout.horz_mar));
    }
}

TEST(FittingPass, RowsFollowTheSameRules) {
    FittingInputs in;
    in.printInfo = paper(595, 842);
    in.Col_Text = QStringLiteral("1");
    in.Row_Text = QStringLiteral("6");
    in.width_Stepper = 50;
    in.height_Stepper = 60; // 170.08 pt: four fit in 842
    in.vert_mar_Text = 0;
    FittingResult r = Check_Max_Cell_Value(SheetLayout{}, in);
    EXPECT_EQ(r.layout.Print_Row, 4);
    ASSERT_NE(writeBackFor(r, QStringLiteral("Row_Text")), nullptr);
    EXPECT_EQ(writeBackFor(r, QStringLiteral("Row_Text"))->value, 4);

    // The gaps count in the regular fit and stay as entered: 4 x 170.08 + 3 x 28.35 > 842.
    in.Row_Text = QStringLiteral("4");
    in.vert_mar_Text = 10;
    r = Check_Max_Cell_Value(SheetLayout{}, in);
    EXPECT_EQ(r.layout.Print_Row, 4);
    in.vert_mar_Text = 20;
    r = Check_Max_Cell_Value(SheetLayout{}, in);
    EXPECT_EQ(r.layout.Print_Row, 3);
    EXPECT_FLOAT_EQ(r.layout.vert_mar, MM_to_Points_Convert(20));
}

TEST(FittingPass, AutoCentreSpreadsTheGapOnTheNextPass) {
    FittingInputs in = columns("5", 50);
    in.Auto_Center_chk_bx = true;
    const FittingResult first = Check_Max_Cell_Value(SheetLayout{}, in);
    ASSERT_EQ(first.layout.Print_Col, 4);
    EXPECT_EQ(first.layout.horz_mar, 0.0f);
    in.Col_Text = QString::number(first.writeBacks.first().value);
    const FittingResult next = Check_Max_Cell_Value(first.layout, in);
    EXPECT_EQ(next.layout.Print_Col, 4);
    EXPECT_NEAR(next.layout.horz_mar, (595 - 4 * 141.7323) / 5, 0.01);
    EXPECT_TRUE(next.writeBacks.isEmpty());
}

TEST(FittingPass, FitToFrameMakesTheCellThePrintableArea) {
    FittingInputs in = columns("4", 60);
    in.printInfo->imageable = QRectF(18, 20, 559, 800);
    in.Auto_Center_chk_bx = true; // not taken with fit to frame
    SheetLayout current;
    current.Fit_Picture_To_Frame = true;
    const FittingResult r = Check_Max_Cell_Value(current, in);
    EXPECT_EQ(r.layout.label_width, 559.0f);
    EXPECT_EQ(r.layout.label_hight, 800.0f);
    EXPECT_EQ(r.layout.Real_label_width, MM_to_Points_Convert(60));
    EXPECT_EQ(r.layout.Print_Col, 3); // fitted with 60 mm, not with 559 pt
    EXPECT_EQ(r.layout.horz_mar, 0.0f);
}

TEST(FittingPass, StockLayoutUsesTheStockPaperAndFields) {
    FittingInputs in;
    in.printInfo = paper(595, 842);
    in.width_Stepper = 40;  // the design's own label
    in.height_Stepper = 20;
    in.width_Stepper_pre = 63.5f;
    in.height_Stepper_pre = 38.1f;
    in.Col_Text = QStringLiteral("9"); // manual fields are not read
    in.Row_Text = QStringLiteral("9");
    in.Col_Text_pre = QStringLiteral("4");
    in.Row_Text_pre = QStringLiteral("7");
    in.horz_mar_Text_pre = 2.5f;
    in.left_mar_pre = 7.2f;
    in.top_mar_pre = 15.15f;
    in.Auto_Center_chk_bx = true; // not taken in the stock layout
    SheetLayout current;
    current.Manual_or_Pre = 1;
    current.cus_or_pre = QStringLiteral("P");
    current.predef_page_wdt = MM_to_Points_Convert(210);
    current.predef_page_hgt = MM_to_Points_Convert(297);
    current.Rite_Mar = current.Bot_Mar = 30;
    const FittingResult r = Check_Max_Cell_Value(current, in);
    const SheetLayout& l = r.layout;
    EXPECT_EQ(l.label_width, MM_to_Points_Convert(63.5f));
    EXPECT_EQ(l.label_hight, MM_to_Points_Convert(38.1f));
    EXPECT_EQ(l.Real_label_width, MM_to_Points_Convert(40));
    EXPECT_EQ(l.Real_label_hight, MM_to_Points_Convert(20));
    EXPECT_EQ(l.Left_Mar, MM_to_Points_Convert(7.2f));
    EXPECT_EQ(l.Top_Mar, MM_to_Points_Convert(15.15f));
    EXPECT_EQ(l.Rite_Mar, 0.0f);
    EXPECT_EQ(l.Bot_Mar, 0.0f);
    EXPECT_EQ(l.horz_mar, MM_to_Points_Convert(2.5f));
    // 7.2 + 3 x 63.5 + 2 x 2.5 fits 210 mm, a fourth column does not.
    EXPECT_EQ(l.Print_Col, 3);
    EXPECT_EQ(l.Print_Row, 7);
    ASSERT_EQ(r.writeBacks.size(), 1);
    EXPECT_EQ(r.writeBacks[0].textField, QLatin1String("Col_Text_pre"));
    EXPECT_EQ(r.writeBacks[0].stepperField, QLatin1String("Col_Stepper_pre"));
    EXPECT_EQ(r.writeBacks[0].value, 3);
}

TEST(FittingPass, PdfWindow) {
    FittingInputs in;
    in.window = SheetWindow::Pdf;
    in.printInfo = paper(595, 842);
    in.width_Stepper = 50;
    in.height_Stepper = 30;
    in.Col_Text = QStringLiteral("3");
    in.Row_Text = QStringLiteral("2");
    in.Total_Stepper_max = 999.9;
    SheetLayout current;
    current.Left_Mar = 20;
    current.Real_label_width = 11;

    FittingResult r = Check_Max_Cell_Value(current, in);
    EXPECT_EQ(r.layout.Print_Col, 3);
    EXPECT_EQ(r.layout.Print_Row, 2);
    EXPECT_EQ(r.layout.Real_label_width, 11.0f); // the PDF window leaves the design's size alone
    ASSERT_TRUE(r.Total_Label.has_value());
    EXPECT_EQ(*r.Total_Label, 6);
    ASSERT_TRUE(r.totalCall.has_value());
    EXPECT_EQ(r.totalCall->value, 6);
    EXPECT_EQ(r.totalCall->max, 999);
    EXPECT_EQ(r.totalCall->set_for, QLatin1String("A"));

    in.useSeriesOrSpreadsheetBinding = true;
    r = Check_Max_Cell_Value(current, in);
    EXPECT_FALSE(r.Total_Label.has_value());
    EXPECT_FALSE(r.totalCall.has_value());

    // Pages of the label's size: the paper is the label, without margins for this pass, and
    // every count becomes 1.
    current.PDF_Use_Label_Size = true;
    for (int option : {2, 3}) {
        in.pdf_export_opt = option;
        r = Check_Max_Cell_Value(current, in);
        EXPECT_EQ(r.layout.Print_Col, 1) << option;
        EXPECT_EQ(r.layout.Print_Row, 1) << option;
        EXPECT_EQ(r.layout.Left_Mar, 20.0f) << option;
    }
    in.pdf_export_opt = 0;
    EXPECT_EQ(Check_Max_Cell_Value(current, in).layout.Print_Col, 3);

    // Auto-centre whatever else is set; the written fields are always the unsuffixed ones.
    in.Auto_Center_chk_bx = true;
    in.Col_Text = QStringLiteral("5");
    current.Left_Mar = 0;
    current.Fit_Picture_To_Frame = true;
    r = Check_Max_Cell_Value(current, in);
    EXPECT_EQ(r.layout.Print_Col, 4);
    ASSERT_NE(writeBackFor(r, QStringLiteral("Col_Text")), nullptr);
    EXPECT_EQ(r.layout.label_width, MM_to_Points_Convert(50)); // no fit-to-frame step
}

TEST(FittingPass, NothingChangesWhileThePageSetupIsUnset) {
    FittingInputs in = columns("4", 60);
    in.printInfo.reset();
    SheetLayout current;
    current.Print_Col = 5;
    current.barcode_counter = 9;
    const FittingResult r = Check_Max_Cell_Value(current, in);
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(r.layout.Print_Col, 5);
    EXPECT_EQ(r.layout.barcode_counter, 9);
    EXPECT_TRUE(r.writeBacks.isEmpty());
}

TEST(FittingPass, MillimetresAndPointsOfTheFields) {
    struct Case {
        float mm;
        const char* points;
    };
    const Case cases[] = {{60, "170.08"}, {50, "141.73"}, {70, "198.43"}, {210, "595.28"}, {297, "841.89"}};
    for (const Case& k : cases) {
        const float points = MM_to_Points_Convert(k.mm);
        EXPECT_EQ(QString::asprintf("%.2f", points), QLatin1String(k.points));
        EXPECT_EQ(QString::asprintf("%.2f", Points_to_MM_Convert(points)), QString::asprintf("%.2f", k.mm));
    }
}
