/*
 * Fills the contact, Wi-Fi and event forms again from a payload, and for the last two also from
 * the display text. A contact is read line by line from its payload alone. Wi-Fi and event values
 * are cut out of the display text at its labels and weighed against the payload's own fields,
 * which keep what the display text loses. Records are cut at their separators first and unescaped
 * afterwards, because the other order would cut a value at a separator that belongs to it.
 */
#include "qrcontent/QrRecordReadBack.h"

#include "model/DateHelpers.h"
#include "model/StringHelpers.h"
#include "qrcontent/QrOneLineValues.h"
#include "qrcontent/QrPayloadRules.h"
#include "qrcontent/QrRecordPayloads.h"
#include "qrcontent/QrTextEscapes.h"

#include <optional>

namespace qrcontent {

QrContactPanel readContact(const QString& payload) {
    QString body = removeLeading(Trim_Str(payload), QStringLiteral("BEGIN:VCARD\nVERSION:3.0\n"));
    const QString end = QStringLiteral("END:VCARD");
    if (body.endsWith(end))
        body.chop(end.size());

    struct Key {
        const char* key;
        QString QrContactPanel::*field;
    };
    // No key here is the beginning of another, so the order of the entries does not matter. A
    // longer form of an existing key would have to stand before it, as the loop below stops at the
    // first match.
    static const Key kSingleValued[] = {
        {"ORG:", &QrContactPanel::Company},
        {"TITLE:", &QrContactPanel::Position},
        {"TEL;CELL;VOICE:", &QrContactPanel::Mobile},
        {"TEL;HOME;VOICE:", &QrContactPanel::Phone},
        {"TEL;WORK;VOICE:", &QrContactPanel::Phone_Work},
        {"TEL;WORK;FAX:", &QrContactPanel::Fax},
        {"EMAIL;HOME;INTERNET:", &QrContactPanel::Email},
        {"EMAIL;WORK;INTERNET:", &QrContactPanel::Email_Work},
        {"URL:", &QrContactPanel::Website},
    };
    // Paired by index with the parts of the ADR line, so the order here is the order in the
    // payload.
    static QString QrContactPanel::*const kAddressParts[] = {&QrContactPanel::Street, &QrContactPanel::City,
                                                             &QrContactPanel::State, &QrContactPanel::Zip,
                                                             &QrContactPanel::Country};
    QrContactPanel c;
    for (const QString& line : Trim_Str(body).split(QLatin1Char('\n'))) {
        // A key counts only at the start of its line, so that key text inside a value stays.
        const auto valueAfter = [&](const QString& key) { return Trim_Str(line.mid(key.size())); };
        // The form's two name fields come from the N line; the FN line would only give the name a
        // second time.
        if (line.startsWith(QStringLiteral("FN:")))
            continue;
        if (line.startsWith(QStringLiteral("N:"))) {
            // There is at least one part even when the value is empty, so names[0] below exists.
            const QStringList names = splitEscaped(valueAfter(QStringLiteral("N:")), QLatin1Char(';'));
            // "N:Doe;Jane" gives the last name "Doe" and the first name "Jane"; "N:Jane" gives a
            // first name alone. Parts beyond the second are joined again with ";" and stay in the
            // first name.
            const bool both = names.size() >= 2;
            c.Last_Name = both ? unescapeCardText(Trim_Str(names[0])) : QString();
            c.First_Name = unescapeCardText(Trim_Str(both ? names.mid(1).join(QLatin1Char(';')) : names[0]));
            continue;
        }
        // The two semicolons pass over the first two parts of the address, which are empty and
        // have no field in the form.
        const QString address = QStringLiteral("ADR:;;");
        if (line.startsWith(address)) {
            const QStringList parts = splitEscaped(valueAfter(address), QLatin1Char(';'));
            // QStringList::value gives an empty string past the end, so a short address such as
            // "ADR:;;Main St;Oslo" leaves State, Zip and Country empty.
            for (int i = 0; i < 5; ++i)
                c.*kAddressParts[i] = unescapeCardText(parts.value(i));
            continue;
        }
        for (const Key& k : kSingleValued) {
            const QString key = QLatin1String(k.key);
            if (line.startsWith(key)) {
                // When a key occurs on two lines, the later one overwrites the earlier.
                c.*k.field = unescapeCardText(valueAfter(key));
                break;
            }
        }
    }
    return c;
}

void readWifi(const QString& payload, const QString& display, QrWifiPanel& form) {
    // The parts are used by position: 0 name, 1 password, 2 encryption title, 3 visibility. A
    // label added or moved here shifts the indexes below.
    const QStringList parts = splitByLabels(
        Trim_Str(removeEvery(display, QStringLiteral("Network Name :"))),
        {QStringLiteral("Network Password :"), QStringLiteral("Encryption Mode :"),
         QStringLiteral("Network Visibility :")});
    const LabelledValues shown{display, {QStringLiteral("Network Name : "), QStringLiteral("\nNetwork Password : "),
                                         QStringLiteral("\nEncryption Mode : ")}};
    form.Wifi_Name = shown.value(0, wifiPayloadField(payload, QStringLiteral("S")), parts[0]);
    // The payload keeps the password as typed; the display text loses the blanks at its ends, and
    // shows a pasted password with what no password holds, which the payload's is without.
    const std::optional<QString> password = wifiPayloadField(payload, QStringLiteral("P"));
    // Both sides are compared trimmed, so a payload password " abc " shown as "abc" counts as the
    // same, and the form gets it back with its blanks.
    const bool shownAsMeant =
        password && Trim_Str(oneLineValue(parts[1], OneLineShape::Password)) == Trim_Str(*password);
    form.wifi_Password = shownAsMeant ? *password : shown.value(1, password, parts[1]);
    const QString& title = parts[2];
    // First guess from the displayed title: exactly "WEP" is 1, anything with "WPA" in it is 2,
    // the rest is 0.
    form.encryption = title == QLatin1String("WEP") ? 1 : title.contains(QStringLiteral("WPA")) ? 2 : 0;
    // The security word names the choice where the payload holds one.
    const QString security = wifiPayloadField(payload, QStringLiteral("T")).value_or(QString());
    // Without a T field the word is empty and equals none of "nopass", "WEP" and "WPA", so the
    // guess from the title stands.
    for (int i = 0; i < 3; ++i) {
        if (security == wifiSecurityWord(i))
            form.encryption = i;
    }
    // Derived only now, so that the title agrees with the index finally chosen.
    form.encryption_title = wifiEncryptionTitle(form.encryption);
    const QString hidden = wifiPayloadField(payload, QStringLiteral("H")).value_or(QString());
    // The display text states visibility, the opposite of hidden. It decides only when H is
    // neither "true" nor "false", and then anything but "Yes" counts as hidden.
    form.hidden_radio =
        hidden == QLatin1String("true") || (hidden != QLatin1String("false") && parts[3] != QLatin1String("Yes"));
}

namespace {

// The moment of an event payload's DTSTART or DTEND line: a floating time is the wall-clock
// time of the user's zone, one ending in "Z" is universal time.
std::optional<QDateTime> eventPayloadMoment(const QString& payload, const QString& key,
                                            const QrDateContext& dates) {
    // The first line with the key decides, even when its value does not read as a date.
    for (const QString& line : payload.split(QLatin1Char('\n'))) {
        if (!line.startsWith(key))
            continue;
        QString value = Trim_Str(line.mid(key.size()));
        // The pattern has no place for the "Z", so it is cut off and the value read as universal
        // time. In a zone two hours ahead, "20240501T083000Z" becomes 10:30 on the same day.
        if (value.endsWith(QLatin1Char('Z'))) {
            value.chop(1);
            const auto utc = Read_Date_Pattern(value, QStringLiteral("yyyyMMdd'T'HHmmss"), QLocale::c(),
                                               QTimeZone::utc());
            return utc ? std::optional<QDateTime>(utc->toTimeZone(dates.zone)) : std::nullopt;
        }
        return Read_Date_Pattern(value, QStringLiteral("yyyyMMdd'T'HHmmss"), QLocale::c(), dates.zone);
    }
    return std::nullopt;
}

// The text of an event payload's line, its escapes undone.
std::optional<QString> eventPayloadText(const QString& payload, const QString& key) {
    // An empty value gives an empty string, while a missing line gives nothing; callers can tell
    // the two apart.
    for (const QString& line : payload.split(QLatin1Char('\n'))) {
        if (line.startsWith(key))
            return unescapeCardText(line.mid(key.size()));
    }
    return std::nullopt;
}

} // namespace

void readEvent(const QString& payload, const QString& display, const QrDateContext& dates,
               QrEventPanel& form) {
    // Parts by position: 0 name, 1 location, 2 start date, 3 start time, 4 end date, 5 end time, 6
    // description.
    const QStringList parts = splitByLabels(
        Trim_Str(removeEvery(display, QStringLiteral("Event Name :"))),
        {QStringLiteral("Location :"), QStringLiteral("From :"), QStringLiteral("at"),
         QStringLiteral("To :"), QStringLiteral("at"), QStringLiteral("Description :")});
    const LabelledValues shown{display, {QStringLiteral("Event Name : "), QStringLiteral("\nLocation : "),
                                         QStringLiteral("\nFrom : ")}};
    const LabelledValues described{display, {QStringLiteral("\nDescription : ")}};
    form.event_name = shown.value(0, eventPayloadText(payload, QStringLiteral("SUMMARY:")), parts[0]);
    form.event_location = shown.value(1, eventPayloadText(payload, QStringLiteral("LOCATION:")), parts[1]);
    form.event_description = described.value(0, eventPayloadText(payload, QStringLiteral("DESCRIPTION:")), parts[6]);

    // The user's locale matters because the time pattern holds an AM/PM mark, which is written
    // differently from one locale to another.
    const auto read = [&](const QString& text, const QString& pattern) {
        return Read_Date_Pattern(text, pattern, dates.locale, dates.zone);
    };
    const auto startDate = read(parts[2], kEventDisplayDate);
    const auto startTime = read(parts[3], kEventDisplayTime);
    const auto endDate = read(parts[4], kEventDisplayDate);
    const auto endTime = read(parts[5], kEventDisplayTime);
    if (!(startDate && startTime && endDate && endTime)) {
        // Written in another locale, or a label word in a text moved the dates: the payload's
        // floating times read anywhere.
        const auto start = eventPayloadMoment(payload, QStringLiteral("DTSTART:"), dates);
        const auto end = eventPayloadMoment(payload, QStringLiteral("DTEND:"), dates);
        // Each picker pair takes the whole moment, as only the date of one and the time of the
        // other are used. Both ends must read, so that a start from the payload is never paired
        // with an end from elsewhere.
        if (start && end) {
            form.Date_From_Ctrl = form.Time_From_Ctrl = *start;
            form.Date_To_Ctrl = form.Time_To_Ctrl = *end;
            return;
        }
    }
    // Reached with all four values read, or with neither source complete; a value that did not
    // read then keeps what the form already held.
    form.Date_From_Ctrl = startDate.value_or(form.Date_From_Ctrl);
    form.Time_From_Ctrl = startTime.value_or(form.Time_From_Ctrl);
    form.Date_To_Ctrl = endDate.value_or(form.Date_To_Ctrl);
    form.Time_To_Ctrl = endTime.value_or(form.Time_To_Ctrl);
}

} // namespace qrcontent
