/*
 * Checks paper lengths and label counts against the sheet limits and answers with the first
 * problem as text; the check of stored fields parses them and hands the numbers to the numeric
 * one.
 */
#include "output/SheetBounds.h"

#include <algorithm>
#include <cmath>

namespace {

double numberIn(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

QString Sheet_Limits_Text() {
    return QStringLiteral("A sheet may be at most 10 m (10000 mm) on each side and hold at most 10000 labels.");
}

QString Sheet_Problem(const std::vector<double>& lengthsMm, double columns, double rows) {
    for (const double length : lengthsMm)
        if (!std::isfinite(length) || length < 0 || length > kLongestPaperMm)
            return QStringLiteral("A length of %1 mm is out of bounds.").arg(length);
    // A count below 1 is taken as 1, so 0 columns by 20000 rows is still refused.
    if (!std::isfinite(columns) || !std::isfinite(rows) ||
        std::max(columns, 1.0) * std::max(rows, 1.0) > double(kMostLabelsPerSheet))
        return QStringLiteral("%1 x %2 labels are too many for one sheet.").arg(columns).arg(rows);
    return QString();
}

QString Sheet_Fields_Problem(const QStringList& fields, std::initializer_list<int> lengths, int columns, int rows) {
    std::vector<double> millimetres;
    // An index past the end of the list gives an empty string, which counts as 0 mm and passes.
    for (const int i : lengths)
        millimetres.push_back(numberIn(fields.value(i)));
    return Sheet_Problem(millimetres, numberIn(fields.value(columns)), numberIn(fields.value(rows)));
}
