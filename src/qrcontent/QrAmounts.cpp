#include "qrcontent/QrAmounts.h"

#include <QRegularExpression>

namespace qrcontent {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Blanks (the no-break and thin spaces of grouped numbers included) that part digit groups
// dropped: a digit before, a group of three after. None when a blank stands anywhere else.
std::optional<QString> withoutGroupBlanks(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isSpace()) {
            out += text[i];
            continue;
        }
        qsizetype next = i;
        while (next < text.size() && text[next].isSpace())
            ++next;
        qsizetype groupEnd = next;
        while (groupEnd < text.size() && isDigit(text[groupEnd]))
            ++groupEnd;
        if (out.isEmpty() || !isDigit(out.back()) || groupEnd - next != 3)
            return std::nullopt;
        i = next - 1;
    }
    return out;
}

} // namespace

QString ownCurrencySign(const QString& scheme) {
    static const struct {
        const char* scheme;
        const char* sign;
    } kSigns[] = {{"upi", "₹"},       {"bitcoin", "₿"},  {"usdt", "₮"},
                  {"ethereum", "Ξ"}, {"litecoin", "Ł"}, {"dogecoin", "Ð"}};
    for (const auto& entry : kSigns) {
        if (scheme == QLatin1String(entry.scheme))
            return QString::fromUtf8(entry.sign);
    }
    return QString();
}

std::optional<QString> plainAmount(const QString& typed, const QString& ownSign) {
    QString text = typed.trimmed();
    if (text.isEmpty())
        return QString();
    if (!ownSign.isEmpty() && text.startsWith(ownSign))
        text = text.mid(ownSign.size()).trimmed();
    else if (!ownSign.isEmpty() && text.endsWith(ownSign))
        text.chop(ownSign.size());
    std::optional<QString> grouped = withoutGroupBlanks(text.trimmed());
    if (!grouped)
        return std::nullopt;
    text = *grouped;
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        // One comma and no point is a decimal comma, unless three digits follow it after a whole
        // part other than 0: "1,000" is a thousand as often as it is one.
        const bool single = text.count(QLatin1Char(',')) == 1 && !text.contains(QLatin1Char('.'));
        const QString whole = text.left(comma);
        const bool thousands = text.size() - comma - 1 == 3 && !whole.isEmpty() &&
                               whole.count(QLatin1Char('0')) != whole.size();
        if (!single || thousands)
            return std::nullopt;
        text[comma] = QLatin1Char('.');
    }
    static const QRegularExpression decimal(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace qrcontent
