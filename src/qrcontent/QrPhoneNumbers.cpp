#include "qrcontent/QrPhoneNumbers.h"

#include "model/StringHelpers.h"

#include <QList>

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

QString withoutBlanks(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (!c.isSpace())
            kept += c;
    }
    return kept;
}

// Whether the number begins as one dialled from abroad: "+", or "00" as its first digits.
bool hasInternationalStart(const QString& trimmed) {
    return startsWithPlus(trimmed) || digitsOf(trimmed).startsWith(QStringLiteral("00"));
}

} // namespace

bool startsWithPlus(const QString& text) {
    for (const QChar c : text) {
        if (!c.isSpace() && c != QLatin1Char('('))
            return c == QLatin1Char('+');
    }
    return false;
}

QString withAsciiDigits(const QString& text) {
    static const QString punctuation = QStringLiteral("+-.()");
    // The fullwidth forms (U+FF01 to U+FF5E) stand this far above their ASCII characters.
    constexpr char32_t fullwidthOffset = 0xFEE0;
    QString folded;
    for (const char32_t c : text.toUcs4()) {
        const char32_t narrow = c - fullwidthOffset;
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            folded += QLatin1Char(char('0' + QChar::digitValue(c)));
        else if (c >= 0xFF01 && c <= 0xFF5E && punctuation.contains(QChar(narrow)))
            folded += QChar(narrow);
        else
            folded += QString::fromUcs4(&c, 1);
    }
    return folded;
}

bool holdsHiddenMark(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Format)
            return true;
    }
    return false;
}

bool isDialable(const QString& number) {
    for (const char32_t c : number.toUcs4()) {
        if (QChar::isLetter(c))
            return false;
    }
    return !holdsHiddenMark(number);
}

bool isPhoneNumber(const QString& text) {
    static const QString punctuation = QStringLiteral("+-.()");
    for (const QChar c : Trim_Str(text)) {
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !c.isSpace() && !punctuation.contains(c))
            return false;
    }
    return true;
}

QString internationalDigits(const QString& number) {
    QString typed = Trim_Str(number);
    const bool plus = startsWithPlus(typed);
    if (!hasInternationalStart(typed))
        return digitsOf(typed);
    typed = withoutBlanks(typed);
    typed.remove(QStringLiteral("(0)"));
    const QString digits = digitsOf(typed);
    return plus ? digits : digits.mid(2);
}

QString withPlainSpaces(const QString& number) {
    QString plain = number;
    for (QChar& c : plain) {
        if (c.isSpace())
            c = QLatin1Char(' ');
    }
    return plain;
}

ChatNumberFault chatNumberFault(const QString& number) {
    const QString digits = internationalDigits(number);
    if (!isPhoneNumber(number) || digits.isEmpty())
        return ChatNumberFault::NotANumber;
    return digits.startsWith(QLatin1Char('0')) ? ChatNumberFault::NoCountryCode : ChatNumberFault::None;
}

} // namespace qrcontent
