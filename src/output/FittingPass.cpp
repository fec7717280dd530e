#include "output/FittingPass.h"

#include "canvas/Units.h"
#include "output/SheetBounds.h"
#include "platform/TextNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// An exact fit may come out a hair short after the unit conversion; the recounts allow this
// much before they drop a column or row that the user can see fits.
constexpr float kFitTolerance = 0.001f;

float finiteOrZero(double v) {
    return std::isfinite(v) && std::abs(v) <= std::numeric_limits<float>::max() ? float(v) : 0.0f;
}

float pointsOf(float millimetres) { return finiteOrZero(MM_to_Points_Convert(finiteOrZero(millimetres))); }

// A recounted number of cells as a whole count: NaN, zero or less give 1, huge values stop at
// the largest count (so a non-finite quotient never reaches an integer conversion).
int32_t wholeCount(double n) {
    if (!(n >= 1.0))
        return 1;
    if (n >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(n);
}

// The stepper's maximum as a whole number, held inside the 32-bit range.
int32_t truncatedMax(double v) {
    if (!(v > 0))
        return 0;
    return v >= double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max() : int32_t(v);
}

struct Axis {
    float usable;    // W' or H'
    float paper;     // W or H
    float nearMar;   // L or T
    float farMar;    // R or B
    float cell;      // lw or lh
    float gap;       // hg or vg (as entered)
    int32_t count;   // c or r (held at 1 or more)
    bool typedBelowOne;
};

struct AxisFit {
    int32_t count;
    float gap;
    bool writeBack;
};

AxisFit autoCentre(const Axis& a) {
    if (!(a.cell > 0))
        return {1, 0.0f, true};
    const float g = (a.usable - float(a.count) * a.cell) / (float(a.count) + 1.0f);
    if (g > 0)
        return {a.count, g, a.typedBelowOne};
    const int32_t n = wholeCount(std::trunc((double(a.usable) + kFitTolerance) / double(a.cell)));
    // Lowered or not, the field shows the count this pass settled on.
    return {std::min(a.count, n), 0.0f, true};
}

AxisFit regularFit(const Axis& a) {
    if (!(a.cell > 0))
        return {1, a.gap, a.count > 1 || a.typedBelowOne};
    const float test =
        (a.usable - float(a.count) * a.cell - (float(a.count) - 1.0f) * a.gap) / (float(a.count) + 1.0f);
    if (test > 0)
        return {a.count, a.gap, a.typedBelowOne};
    const double pitch = double(a.cell) + double(a.gap);
    const double room = double(a.paper) + double(a.gap) - double(a.nearMar) - double(a.farMar);
    const int32_t n = pitch > 0 ? wholeCount(std::floor((room + kFitTolerance) / pitch)) : 1;
    const int32_t fitted = std::min(a.count, n);
    return {fitted, a.gap, fitted < a.count || a.typedBelowOne};
}

int32_t typedCount(const QString& text, bool& belowOne) {
    const int32_t typed = tw::textIntValue(text);
    belowOne = typed < 1;
    return belowOne ? 1 : typed;
}

} // namespace

FittingResult Check_Max_Cell_Value(const SheetLayout& current, const FittingInputs& in) {
    FittingResult result;
    result.layout = current;
    if (!in.printInfo)
        return result;
    result.ran = true;
    SheetLayout& l = result.layout;
    const bool pdf = in.window == SheetWindow::Pdf;
    const bool stock = !pdf && current.isStockLayout();

    // 1-2: the cell, and beside a stock's cell the design's own label.
    l.barcode_counter = 0;
    if (stock) {
        l.label_width = pointsOf(in.width_Stepper_pre);
        l.label_hight = pointsOf(in.height_Stepper_pre);
    } else {
        l.label_width = pointsOf(in.width_Stepper);
        l.label_hight = pointsOf(in.height_Stepper);
    }
    if (!pdf) {
        l.Real_label_width = pointsOf(in.width_Stepper);
        l.Real_label_hight = pointsOf(in.height_Stepper);
    }

    // 3-4: the fitting works with the label size of the fields and the paper of the page setup.
    const float lw = l.label_width;
    const float lh = l.label_hight;
    float L = l.Left_Mar, R = l.Rite_Mar, T = l.Top_Mar, B = l.Bot_Mar;
    float W = finiteOrZero(in.printInfo->paperWidth);
    float H = finiteOrZero(in.printInfo->paperHeight);

    // 5: fit to frame makes the cell the printable area, the counts still fit the label.
    if (!pdf && current.Fit_Picture_To_Frame) {
        l.label_width = finiteOrZero(in.printInfo->imageable.width());
        l.label_hight = finiteOrZero(in.printInfo->imageable.height());
    }

    // 6: a stock brings its own paper and margins; the PDF label-size pages have no margins.
    if (stock) {
        W = finiteOrZero(current.predef_page_wdt);
        H = finiteOrZero(current.predef_page_hgt);
        l.Left_Mar = pointsOf(in.left_mar_pre);
        l.Top_Mar = pointsOf(in.top_mar_pre);
        l.Rite_Mar = 0;
        l.Bot_Mar = 0;
        L = l.Left_Mar, R = 0, T = l.Top_Mar, B = 0;
    }
    if (pdf && (in.pdf_export_opt == 2 || in.pdf_export_opt == 3) && current.PDF_Use_Label_Size) {
        W = lw;
        H = lh;
        L = R = T = B = 0;
    }

    // 7-8: gaps and counts of the fields.
    l.horz_mar = pointsOf(stock ? in.horz_mar_Text_pre : in.horz_mar_Text);
    l.vert_mar = pointsOf(stock ? in.vert_mar_Text_pre : in.vert_mar_Text);
    bool colsBelowOne = false, rowsBelowOne = false;
    const int32_t c = typedCount(stock ? in.Col_Text_pre : in.Col_Text, colsBelowOne);
    const int32_t r = typedCount(stock ? in.Row_Text_pre : in.Row_Text, rowsBelowOne);

    // 9-11.
    const Axis across{W - L - R, W, L, R, lw, l.horz_mar, c, colsBelowOne};
    const Axis down{H - T - B, H, T, B, lh, l.vert_mar, r, rowsBelowOne};
    const bool centre = in.Auto_Center_chk_bx && (pdf || (!stock && !current.Fit_Picture_To_Frame));
    AxisFit cols = centre ? autoCentre(across) : regularFit(across);
    AxisFit rows = centre ? autoCentre(down) : regularFit(down);
    // However small the labels, a sheet holds no more than a person prints on one: the columns
    // are kept and the rows lowered to what is left.
    if (int64_t(cols.count) * int64_t(rows.count) > kMostLabelsPerSheet) {
        result.labelsLimited = true;
        cols.count = std::min<int32_t>(cols.count, kMostLabelsPerSheet);
        cols.writeBack = true;
        rows.count = std::max<int32_t>(1, std::min<int32_t>(rows.count, kMostLabelsPerSheet / cols.count));
        rows.writeBack = true;
    }
    l.horz_mar = cols.gap;
    l.vert_mar = rows.gap;

    const QString suffix = stock ? QStringLiteral("_pre") : QString();
    if (cols.writeBack)
        result.writeBacks.append({QStringLiteral("Col_Text") + suffix, QStringLiteral("Col_Stepper") + suffix, cols.count});
    if (rows.writeBack)
        result.writeBacks.append({QStringLiteral("Row_Text") + suffix, QStringLiteral("Row_Stepper") + suffix, rows.count});

    // 12.
    l.Print_Row = rows.count;
    l.Print_Col = cols.count;

    if (pdf && !in.useSeriesOrSpreadsheetBinding) {
        const int64_t cells = int64_t(rows.count) * int64_t(cols.count);
        const int32_t total = int32_t(std::min<int64_t>(cells, std::numeric_limits<int32_t>::max()));
        result.Total_Label = total;
        result.totalCall = TotalValueCall{total, truncatedMax(in.Total_Stepper_max), QStringLiteral("A")};
    }
    return result;
}
