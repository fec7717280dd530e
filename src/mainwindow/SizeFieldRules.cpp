#include "mainwindow/SizeFieldRules.h"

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
    while (end > begin && strippedAtEnds(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin).left(kSizeFieldMaxLength);
}

double Size_Field_Ended_Value(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // NaN compares false with everything, so it is refused like a text that reads no number.
    if (!ok || !(value > 0))
        return kSizeFieldMinimum;
    return value;
}

QString Size_Field_Text(double value) {
    return QString::asprintf("%.2f", value);
}

QString Text_Value_Cut(const QString& text) { return Left_At_Character_Boundary(text, kTextValueMaxLength); }
