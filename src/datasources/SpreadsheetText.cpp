#include "datasources/SpreadsheetText.h"

#include <QLocale>
#include <cmath>
#include <limits>

bool Is_Spreadsheet_Number(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    const bool negative = n > 0 && text[0] == QLatin1Char('-');
    if (negative)
        ++i;
    auto digit = [&](qsizetype k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    if (!digit(i))
        return false;
    int significant = 0;
    if (text[i] == QLatin1Char('0')) {
        ++i;
    } else {
        while (digit(i)) {
            ++significant;
            ++i;
        }
    }
    bool fraction = false;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        if (!digit(i) || text[n - 1] == QLatin1Char('0'))
            return false;
        fraction = true;
        while (digit(i)) {
            if (significant > 0 || text[i] != QLatin1Char('0'))
                ++significant;
            ++i;
        }
    }
    if (i != n)
        return false;
    // "-0" would come back as 0.
    if (negative && significant == 0 && !fraction)
        return false;
    return significant <= 15;
}

namespace {

bool allowedInXml(char32_t c) {
    return c == 0x9 || c == 0xA || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// The code of an "_xHHHH_" sequence starting at `i`, or -1.
int escapeAt(const QString& text, qsizetype i) {
    if (i + 7 > text.size() || text[i] != QLatin1Char('_') || text[i + 1] != QLatin1Char('x') ||
        text[i + 6] != QLatin1Char('_'))
        return -1;
    int code = 0;
    for (qsizetype k = i + 2; k < i + 6; ++k) {
        const int h = hexValue(text[k]);
        if (h < 0)
            return -1;
        code = code * 16 + h;
    }
    return code;
}

QString escaped(char16_t unit) {
    return QLatin1String("_x") + QStringLiteral("%1").arg(int(unit), 4, 16, QLatin1Char('0')).toUpper() +
           QLatin1Char('_');
}

} // namespace

QString Escape_Spreadsheet_Text(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        const char16_t u = c.unicode();
        // Carriage returns are escaped too: XML parsers fold them into line feeds.
        if (!allowedInXml(u) || c.isSurrogate() || u == 0xD || escapeAt(text, i) >= 0)
            out += escaped(u);
        else
            out += c;
    }
    return out;
}

QString Unescape_Spreadsheet_Text(const QString& text) {
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const int code = escapeAt(text, i);
        if (code >= 0) {
            out += QChar(char16_t(code));
            i += 7;
        } else {
            out += text[i++];
        }
    }
    return out;
}

long long Spreadsheet_Integer_Value(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    constexpr long long top = std::numeric_limits<long long>::max();
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        const int d = text[i].unicode() - '0';
        value = value > (top - d) / 10 ? top : value * 10 + d;
    }
    return negative ? -value : value;
}

bool Spreadsheet_Number_Value(const QString& text, double& value) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // Only digits, sign, point and exponent: "inf", "nan" and hex forms are no numbers here.
    for (QChar c : trimmed) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.') ||
              c == QLatin1Char('e') || c == QLatin1Char('E')))
            return false;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
