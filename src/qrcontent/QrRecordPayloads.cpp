#include "qrcontent/QrRecordPayloads.h"

#include "model/DateHelpers.h"
#include "model/StringHelpers.h"
#include "qrcontent/QrEmailAddress.h"
#include "qrcontent/QrPayloadRules.h"
#include "qrcontent/QrTextEscapes.h"

namespace qrcontent {

QrComposition composeContact(const QrContactPanel& c) {
    const auto line = [](const char* key, const QString& value) {
        return QLatin1String(key) + escapeCardText(value) + QLatin1Char('\n');
    };
    // A field of spaces counts as set: the card keeps the free text as typed. Its numbers,
    // addresses and link come as their one-line fields mean them, a field of blanks empty.
    const auto lineIfSet = [&](const char* key, const QString& value) {
        return value.isEmpty() ? QString() : line(key, value);
    };
    QString payload = QStringLiteral("BEGIN:VCARD\nVERSION:3.0\n");
    payload += QStringLiteral("N:") + escapeCardText(c.Last_Name) + QLatin1Char(';') +
               escapeCardText(c.First_Name) + QLatin1Char('\n');
    payload += QStringLiteral("FN:") + escapeCardText(c.First_Name) + QLatin1Char(' ') +
               escapeCardText(c.Last_Name) + QLatin1Char('\n');
    payload += lineIfSet("TEL;CELL;VOICE:", c.Mobile);
    payload += lineIfSet("TEL;HOME;VOICE:", c.Phone);
    payload += lineIfSet("ORG:", c.Company);
    payload += lineIfSet("TITLE:", c.Position);
    payload += lineIfSet("TEL;WORK;VOICE:", c.Phone_Work);
    payload += lineIfSet("TEL;WORK;FAX:", c.Fax);
    payload += QStringLiteral("ADR:;;") +
               QStringList{escapeCardText(c.Street), escapeCardText(c.City), escapeCardText(c.State),
                           escapeCardText(c.Zip), escapeCardText(c.Country)}
                   .join(QLatin1Char(';')) +
               QLatin1Char('\n');
    // An address copied from a mail link, or as a chat copies it, is the address without its
    // "mailto:", as the e-mail kind writes its recipient.
    payload += lineIfSet("EMAIL;HOME;INTERNET:", emailRecipient(c.Email));
    payload += lineIfSet("EMAIL;WORK;INTERNET:", emailRecipient(c.Email_Work));
    // "Website: example.com", as pasted from a signature, opens as a link without its label, and a
    // host typed with a blank in it as the one host it is.
    payload += lineIfSet("URL:", linkAsTyped(c.Website));
    payload += QStringLiteral("END:VCARD");

    QString display = QStringLiteral("Name : ") + c.First_Name + QLatin1Char(' ') + c.Last_Name +
                      QLatin1Char('\n');
    const auto labelled = [&](const char* label, const QString& value) {
        if (!value.isEmpty())
            display += QLatin1String(label) + value + QLatin1Char('\n');
    };
    labelled("Mobile : ", c.Mobile);
    labelled("Phone : ", c.Phone);
    labelled("Company : ", c.Company);
    labelled("Position : ", c.Position);
    labelled("Phone (Work) : ", c.Phone_Work);
    labelled("Fax : ", c.Fax);
    labelled("Email : ", c.Email);
    labelled("Email (Work) : ", c.Email_Work);
    labelled("Website : ", c.Website);
    if (!c.Street.isEmpty() || !c.City.isEmpty() || !c.State.isEmpty() || !c.Zip.isEmpty() ||
        !c.Country.isEmpty()) {
        display += QStringLiteral("Address : ") +
                   QStringList{c.Street, c.City, c.State, c.Zip, c.Country}.join(QStringLiteral(" , ")) +
                   QLatin1Char('\n');
    }
    return {payload, display};
}

namespace {

QString writtenMoment(const QDateTime& moment, const QString& pattern, const QrDateContext& dates) {
    return Format_Date_Pattern(moment.toTimeZone(dates.zone), pattern, dates.locale);
}

} // namespace

QrEventTimes eventTimes(const QrEventPanel& e, const QrDateContext& dates) {
    // Floating times: wall-clock time of the user's zone, with no zone designator.
    const auto payloadTime = [&](const QDateTime& date, const QDateTime& time) {
        return writtenMoment(date, kEventPayloadDate, dates) + QLatin1Char('T') +
               writtenMoment(time, kEventPayloadTime, dates);
    };
    return {payloadTime(e.Date_From_Ctrl, e.Time_From_Ctrl), payloadTime(e.Date_To_Ctrl, e.Time_To_Ctrl)};
}

QrComposition composeEvent(const QrEventPanel& e, const QrDateContext& dates) {
    const auto written = [&](const QDateTime& moment, const QString& pattern) {
        return writtenMoment(moment, pattern, dates);
    };
    const QString name = Trim_Str(e.event_name);
    const QString location = Trim_Str(e.event_location);
    const QString description = Trim_Str(e.event_description);
    const QrEventTimes times = eventTimes(e, dates);
    const QString& start = times.start;
    const QString& end = times.end;
    const QString payload = QStringLiteral("BEGIN:VEVENT\nSUMMARY:") + escapeCardText(name) +
                            QStringLiteral("\nLOCATION:") + escapeCardText(location) +
                            QStringLiteral("\nDTSTART:") + start + QStringLiteral("\nDTEND:") + end +
                            QStringLiteral("\nDESCRIPTION:") + escapeCardText(description) +
                            QStringLiteral("\nEND:VEVENT");
    const QString display =
        QStringLiteral("Event Name : ") + name + QStringLiteral("\nLocation : ") + location +
        QStringLiteral("\nFrom : ") + written(e.Date_From_Ctrl, kEventDisplayDate) +
        QStringLiteral(" at ") + written(e.Time_From_Ctrl, kEventDisplayTime) + QStringLiteral("\nTo : ") +
        written(e.Date_To_Ctrl, kEventDisplayDate) + QStringLiteral(" at ") +
        written(e.Time_To_Ctrl, kEventDisplayTime) + QStringLiteral("\nDescription : ") + description;
    return {payload, display};
}

QString wifiSecurityWord(int index) {
    static const char* const kSecurity[] = {"nopass", "WEP", "WPA"};
    return index >= 0 && index < 3 ? QLatin1String(kSecurity[index]) : QString();
}

QrComposition composeWifi(const QrWifiPanel& w) {
    const QString name = Trim_Str(w.Wifi_Name);
    const QString security = wifiSecurityWord(w.encryption);
    const QString payload = QStringLiteral("WIFI:S:") + escapeWifiText(name) + QStringLiteral(";T:") +
                            security + QStringLiteral(";P:") + escapeWifiText(w.wifi_Password) +
                            QStringLiteral(";H:") +
                            (w.hidden_radio ? QStringLiteral("true") : QStringLiteral("false")) +
                            QStringLiteral(";;");
    const QString title = w.encryption < 0 ? QString() : w.encryption_title;
    const QString display = QStringLiteral("Network Name : ") + name +
                            QStringLiteral("\nNetwork Password : ") + w.wifi_Password +
                            QStringLiteral("\nEncryption Mode : ") + title +
                            QStringLiteral("\nNetwork Visibility : ") +
                            (w.hidden_radio ? QStringLiteral("No") : QStringLiteral("Yes"));
    return {payload, display};
}

} // namespace qrcontent
