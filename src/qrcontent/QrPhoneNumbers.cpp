#include "qrcontent/QrPhoneNumbers.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrLinkHosts.h"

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

// Whether the number's first sign, past the blanks and brackets it may be written in, is "+".
bool startsWithPlus(const QString& text) {
    for (const QChar c : text) {
        if (!c.isSpace() && c != QLatin1Char('('))
            return c == QLatin1Char('+');
    }
    return false;
}

// Whether the number begins as one dialled from abroad: "+", or "00" as its first digits.
bool hasInternationalStart(const QString& trimmed) {
    return startsWithPlus(trimmed) || digitsOf(trimmed).startsWith(QStringLiteral("00"));
}

} // namespace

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

std::optional<QString> telegramNumber(const QString& value) {
    const QString typed = Trim_Str(value);
    const QString rest = withoutHostLink(typed, QStringLiteral("Telegram"));
    if (rest.size() != typed.size()) {
        if (startsWithPlus(rest) && isPhoneNumber(rest))
            return rest;
        return std::nullopt;
    }
    // No user name begins with "+" or a digit, nor holds a blank, bracket or "+".
    if (startsWithPlus(typed) || (isPhoneNumber(typed) && !digitsOf(typed).isEmpty()))
        return typed;
    return std::nullopt;
}

} // namespace qrcontent
