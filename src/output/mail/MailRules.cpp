#include "output/mail/MailRules.h"

bool isValidEmail(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.size() < 6)
        return false;
    for (QChar c : trimmed)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('<') || c == QLatin1Char('>'))
            return false;
    return trimmed.split(QLatin1Char('@')).size() == 2 && trimmed.split(QLatin1Char('.')).size() >= 2;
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
