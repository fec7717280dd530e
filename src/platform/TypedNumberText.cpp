#include "platform/TypedNumberText.h"

#include "platform/Alerts.h"

#include <QLocale>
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

void Say_Typed_Number_Refusal(const QString& name, const NumberRange& range, bool whole) {
    const QString who = name.isEmpty() ? QStringLiteral("The value") : name;
    const QString words = whole ? QStringLiteral("%1 must be a whole number %2.").arg(who, range.text())
                                : QStringLiteral("%1 must be %2.").arg(who, range.text());
    // As every message box of the program shows its text: one blank line above it.
    const tw::AlertRequest request{QStringLiteral("\n") + words, QString(), {QStringLiteral("OK")},
                                   tw::AlertStyle::Informational};
    tw::runOnGuiThreadAndWait([&] { tw::runAlert(request); });
}
