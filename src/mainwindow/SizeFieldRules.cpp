/*
 * Turns typed size text into a bare number string, then into an accepted value, and formats values
 * back for display.
 */
#include "mainwindow/SizeFieldRules.h"

#include "canvas/TypedNumber.h"
#include "model/StringHelpers.h"

#include <algorithm>
#include <climits>

namespace {

bool strippedAtEnds(QChar c) {
    return c.isLetter() || c.isSpace() || c.category() == QChar::Other_NotAssigned || c.isNonCharacter();
}

} // namespace

QString Size_Field_Typed_Text(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && strippedAtEnds(text.at(begin)))
        ++begin;
    // An "e" straight after a digit may begin an exponent, so "1e" stays as typed while "12 mm"
    // becomes "12".
    const bool exponentBegun =
        end >= 2 && (text.at(end - 1) == QLatin1Char('e') || text.at(end - 1) == QLatin1Char('E')) &&
        text.at(end - 2).isDigit();
    if (!exponentBegun)
        while (end > begin && strippedAtEnds(text.at(end - 1)))
            --end;
    return text.mid(begin, end - begin).left(kSizeFieldMaxLength);
}

std::optional<double> Size_Field_Ended_Value(const QString& text, double largest) {
    const std::optional<double> value = Number_From_Text(text);
    if (!value || *value < 0 || *value > largest)
        return std::nullopt;
    // Zero is raised to the minimum, not refused.
    return *value > 0 ? *value : kSizeFieldMinimum;
}

QString Size_Field_Text(double value) {
    // Two decimals with a point in every locale: 3.14159 shows as "3.14".
    return QString::asprintf("%.2f", value);
}

QString Text_Value_Cut(const QString& text) { return Left_At_Character_Boundary(text, kTextValueMaxLength); }
