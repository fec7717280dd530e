#include "platform/TypedNumberText.h"

#include "platform/Alerts.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

// As the fields show a number: whole numbers bare, others with two decimals.
QString shown(double value) {
    if (value == std::floor(value))
        return QLocale::c().toString(value, 'f', 0);
    return QLocale::c().toString(value, 'f', 2);
}

std::optional<double> readIn(QLocale locale, const QString& text) {
    // "1,000" is a thousand on one desktop and one on another: no group separator is read.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Digits in groups of three after a dot or a comma, as a desktop writes a thousand: "1.000",
// "10,000", "1.000.000" (a sign and blanks around them allowed).
bool digitsGroupedInThrees(const QString& text) {
    static const QRegularExpression kGrouped(QStringLiteral("^[+-]?[0-9]{1,3}([.,][0-9]{3})+$"));
    return kGrouped.match(text.trimmed()).hasMatch();
}

} // namespace

QString NumberRange::text() const { return QStringLiteral("between %1 and %2").arg(shown(low), highText()); }

QString NumberRange::highText() const {
    return unit.isEmpty() ? shown(high) : QStringLiteral("%1 %2").arg(shown(high), unit);
}

std::optional<double> Number_From_Text(const QString& text) {
    return readIn(QLocale::c(), text);
}

std::optional<double> Number_From_Desktop_Text(const QString& text) {
    if (const std::optional<double> plain = Number_From_Text(text))
        return plain;
    return readIn(QLocale(), text);
}

std::optional<double> Whole_Number_From_Text(const QString& text) {
    if (digitsGroupedInThrees(text))
        return std::nullopt;
    const std::optional<double> number = Number_From_Text(text);
    if (!number || *number != std::floor(*number))
        return std::nullopt;
    return number;
}

void Say_Typed_Number_Refusal(const QString& name, const NumberRange& range, bool whole,
                              const QString& typed) {
    const QString who = name.isEmpty() ? QStringLiteral("The value") : name;
    QString words = whole ? QStringLiteral("%1 must be a whole number %2.").arg(who, range.text())
                          : QStringLiteral("%1 must be %2.").arg(who, range.text());
    if (whole && digitsGroupedInThrees(typed))
        words += QStringLiteral(" Type its digits alone, with no dot or comma between them.");
    // As every message box of the program shows its text: one blank line above it.
    const tw::AlertRequest request{QStringLiteral("\n") + words, QString(), {QStringLiteral("OK")},
                                   tw::AlertStyle::Informational};
    tw::runOnGuiThreadAndWait([&] { tw::runAlert(request); });
}
