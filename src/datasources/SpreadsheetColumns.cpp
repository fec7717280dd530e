/*
 * Converts between column letters and column numbers, and cuts the letters from a cell reference.
 */
#include "datasources/SpreadsheetWriter.h"

QString SpreadsheetWriter::ColumnIndexToName(int64_t n) {
    QString name;
    while (n > 0) {
        // Letters have no zero digit, hence the step down: 28 becomes 27, giving B and leaving 1,
        // which gives A: "AB".
        n -= 1;
        name.prepend(QChar(char16_t(65 + n % 26)));
        n /= 26;
    }
    return name;
}

QString Get_Column_Char_Str(const QString& reference) {
    for (qsizetype i = 0; i < reference.size(); ++i) {
        const QChar c = reference[i];
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return reference.left(i);
    }
    return reference;
}

int32_t Asc_Val(const QString& text) {
    return text.isEmpty() ? 0 : int32_t(text[0].unicode() & 0xFF);
}

int32_t Get_Col_index(const QString& letters, int32_t base) {
    if (letters.isEmpty())
        return -1;
    int64_t number = 0;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QChar c = letters[i];
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return -1;
        number = number * 26 + (c.unicode() - 64);
        // Checked at each letter, so long text cannot overflow the number.
        if (number > kMaxSpreadsheetColumns)
            return -1;
    }
    // With base 65, "A" gives 0 and "AA" gives 26.
    return int32_t(number - (int64_t(base) - 64));
}
