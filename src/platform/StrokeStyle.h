#pragma once
// How an outline is stroked: width and dashes in points, the end caps. Joins are
// always mitred, as every label object strokes them.
#include <QString>
#include <vector>

namespace tw {

// The stored cap codes of lines: 0 butt, 1 round, 2 square (projecting by half the width).
enum class LineCap { Butt = 0, Round = 1, Square = 2 };

// A stored cap code as a cap; unknown codes give butt caps.
LineCap lineCapFromCode(int code);

// Painted and unpainted lengths in points, starting painted at phase 0, for a border code:
// "DA" 8, 2; "DO" 4, 6; "DD" 24, 10, 6, 10; "DDD" 24, 8, 8, 8, 8, 8. "S" and every other
// code give no dashes (a solid line).
std::vector<double> dashPatternForBorderType(const QString& code);

struct StrokeStyle {
    double width = 1.0;
    LineCap cap = LineCap::Butt;
    std::vector<double> dashes; // empty: solid

    static StrokeStyle forBorder(double width, const QString& borderType, LineCap cap = LineCap::Butt) {
        return StrokeStyle{width, cap, dashPatternForBorderType(borderType)};
    }
};

} // namespace tw
