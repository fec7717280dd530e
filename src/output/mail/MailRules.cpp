#include "output/mail/MailRules.h"

#include "canvas/TypedNumber.h"
#include "platform/OneLineText.h"

#include <algorithm>

namespace {
bool isControl(QChar c) {
    return c.unicode() < 32 || c.unicode() == 127;
}
} // namespace

bool Mail_Has_Control_Character(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), isControl);
}

bool isValidEmail(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.size() < 6)
        return false;
    if (Mail_Has_Control_Character(trimmed) || trimmed.contains(QLatin1Char('<')) ||
        trimmed.contains(QLatin1Char('>')))
        return false;
    return trimmed.split(QLatin1Char('@')).size() == 2 && trimmed.split(QLatin1Char('.')).size() >= 2;
}

QString Mail_One_Line(const QString& text) {
    // Any other control character has no place in a header either: it breaks the line as a tab
    // does, and the one rule for one-line text makes each run of them one blank.
    QString broken = text;
    for (QChar& c : broken)
        if (isControl(c))
            c = QLatin1Char('\n');
    return tw::oneLineText(broken).trimmed();
}

LayoutRange Mail_Port_Range() {
    return {1, 65535, QString()};
}

std::optional<int> Mail_Port(const QString& text) {
    const std::optional<double> number = Whole_Number_From_Text(text);
    if (!number || !Mail_Port_Range().holds(*number))
        return std::nullopt;
    return int(*number);
}

std::optional<QStringList> Mail_Recipients(const QString& text, QString* invalidPart) {
    QStringList recipients;
    const QStringList parts = text.trimmed().toLower().split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QString address = part.trimmed();
        if (!isValidEmail(address)) {
            if (invalidPart)
                *invalidPart = address;
            return std::nullopt;
        }
        recipients << address;
    }
    return recipients;
}

QString Mail_Failure_Reasons(const QStringList& reasons) {
    if (reasons.size() == 1)
        return QStringLiteral("Reason: ") + reasons.first();
    return QStringLiteral("Reasons:\n") + reasons.join(QLatin1Char('\n'));
}

QString Calculate_Pause_Time(qint64 milliseconds) {
    const qint64 s = milliseconds / 1000;
    const qint64 h = s / 3600;
    const qint64 m = (s % 3600) / 60;
    qint64 sec = (s % 3600) % 60;
    if (sec < 0)
        sec = 1;
    const QString hours = QString::asprintf(h < 2 ? "%lld Hour " : "%lld Hours ", h);
    const QString minutes = QString::asprintf(m < 2 ? "%lld Minute " : "%lld Minutes ", m);
    const QString seconds = QString::asprintf(sec < 2 ? "%lld Second." : "%lld Seconds.", sec);
    QString text = QStringLiteral("Pausing the process for ");
    if (h >= 1)
        text += hours + minutes + seconds;
    else if (m == 0)
        text += seconds;
    else
        text += minutes + seconds;
    return text;
}
