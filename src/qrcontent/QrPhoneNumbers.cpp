#include "qrcontent/QrPhoneNumbers.h"

#include "model/StringHelpers.h"

namespace qrcontent {

namespace {

QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    return digits;
}

// Whether the number begins as one dialled from abroad: "+", or "00" as its first digits.
bool hasInternationalStart(const QString& trimmed) {
    return trimmed.startsWith(QLatin1Char('+')) || digitsOf(trimmed).startsWith(QStringLiteral("00"));
}

} // namespace

bool isPhoneNumber(const QString& text) {
    static const QString punctuation = QStringLiteral(" +-.()");
    for (const QChar c : Trim_Str(text)) {
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !punctuation.contains(c))
            return false;
    }
    return true;
}

bool isInternationalNumber(const QString& text) {
    const QString typed = Trim_Str(text);
    return isPhoneNumber(typed) && hasInternationalStart(typed) && !internationalDigits(typed).isEmpty();
}

QString internationalDigits(const QString& number) {
    QString typed = Trim_Str(number);
    const bool plus = typed.startsWith(QLatin1Char('+'));
    if (!hasInternationalStart(typed))
        return digitsOf(typed);
    typed.remove(QLatin1Char(' '));
    typed.remove(QStringLiteral("(0)"));
    const QString digits = digitsOf(typed);
    return plus ? digits : digits.mid(2);
}

} // namespace qrcontent
