// Which record each cell of a sheet takes: bound and unbound jobs, records without pictures in
// each mode, the end of the record grid, and sheets asked for twice or out of order.
#include "output/SheetPlan.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace {

using Kind = SheetCell::Kind;

tw::Picture square() {
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return tw::Picture::fromImage(image, tw::Size{10, 10});
}

// A bound job over `labels` records whose pictures exist except for those in `without`.
SheetJob boundJob(int rows, int cols, int labels, int mode, std::set<int> without = {}) {
    SheetJob job;
    job.layout.Print_Row = rows;
    job.layout.Print_Col = cols;
    job.Total_Label = job.Total_Label_Real = labels;
    job.Use_Data_Sheet_Values = true;
    job.mode = mode;
    job.Total_Label_Wd_PQ = 1000;
    job.recordPicture = [without](int index) { return without.count(index) ? tw::Picture() : square(); };
    return job;
}

// The cells as text: a record's number from 1, "D" for the job's own picture, "I<n>" for
// "Invalid Data", "-" for an empty cell.
std::vector<std::string> shown(const std::vector<SheetCell>& cells) {
    std::vector<std::string> out;
    for (const SheetCell& c : cells) {
        if (c.kind == Kind::Empty)
            out.push_back("-");
        else if (c.kind == Kind::InvalidData)
            out.push_back("I" + std::to_string(c.record + 1));
        else
            out.push_back(c.record < 0 ? "D" : std::to_string(c.record + 1));
    }
    return out;
}

TEST(SheetPlan, RecordsTakeTheirCells) {
    struct Case {
        const char* name;
        SheetJob job;
        int sheet;
        std::vector<std::string> expected;
    };
    SheetJob unbound;
    unbound.layout.Print_Row = 2;
    unbound.layout.Print_Col = 4;
    unbound.Total_Label = 8;
    unbound.Total_Label_Real = 5;
    unbound.Barcode_Image = square();
    SheetJob fromThird = boundJob(1, 3, 3, 0);
    fromThird.Print_Start = 2;
    SheetJob skipOn = boundJob(1, 3, 3, 0, {1});
    skipOn.skip_invalid_barcode = true;
    SheetJob gridEnd = boundJob(1, 5, 5, 0);
    gridEnd.Total_Label_Wd_PQ = 3;
    const Case cases[] = {
        {"7 labels on 2 x 3, sheet 1", boundJob(2, 3, 7, 1), 0, {"1", "2", "3", "4", "5", "6"}},
        {"7 labels on 2 x 3, sheet 2", boundJob(2, 3, 7, 1), 1, {"7", "-", "-", "-", "-", "-"}},
        {"no binding, 5 labels on 2 x 4", unbound, 0, {"D", "D", "D", "D", "D", "-", "-", "-"}},
        {"from the third record", fromThird, 0, {"3", "4", "5"}},
        {"design mode, record 2 without a picture", boundJob(1, 3, 3, 1, {1}), 0, {"1", "3", "-"}},
        {"barcode mode, record 2 invalid, skip off", boundJob(1, 3, 3, 0, {1}), 0, {"1", "I2", "3"}},
        {"barcode mode, record 2 invalid, skip on", skipOn, 0, {"1", "3", "-"}},
        {"advanced QR, record 2 without a picture", boundJob(1, 3, 3, 2, {1}), 0, {"1", "I2", "3"}},
        {"a record at the grid's count", gridEnd, 0, {"1", "2", "3", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetPlan plan(c.job);
        EXPECT_EQ(shown(plan.cellsOfSheet(c.sheet)), c.expected);
    }
}

TEST(SheetPlan, SheetsAskedTwiceOrInReverseShowTheSameRecords) {
    const SheetJob job = boundJob(2, 2, 10, 1, {2, 5});
    SheetPlan inOrder(job);
    std::vector<std::vector<std::string>> expected;
    for (int sheet = 0; sheet < job.sheetCount(); ++sheet)
        expected.push_back(shown(inOrder.cellsOfSheet(sheet)));
    EXPECT_EQ(expected[0], (std::vector<std::string>{"1", "2", "4", "5"}));
    SheetPlan reversed(job);
    for (int sheet = job.sheetCount() - 1; sheet >= 0; --sheet) {
        EXPECT_EQ(shown(reversed.cellsOfSheet(sheet)), expected[size_t(sheet)]);
        EXPECT_EQ(shown(reversed.cellsOfSheet(sheet)), expected[size_t(sheet)]);
    }
}

TEST(SheetPlan, SheetCountAndTheLastLabelsSheet) {
    EXPECT_EQ(boundJob(2, 3, 7, 1).sheetCount(), 2);
    EXPECT_EQ(boundJob(2, 3, 0, 1).sheetCount(), 0);
    EXPECT_EQ(boundJob(0, 0, 7, 1).sheetCount(), 7); // rows and columns held at 1
    const SheetJob job = boundJob(2, 3, 7, 1);
    SheetPlan plan(job);
    EXPECT_FALSE(plan.lastLabelOn(0));
    EXPECT_TRUE(plan.lastLabelOn(1));
}

} // namespace
