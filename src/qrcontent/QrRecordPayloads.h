#pragma once
// The kinds whose payload is a record of a published format: a vCard 3.0 contact, an iCalendar
// event and a Wi-Fi login. Values are escaped as their format asks.
#include "qrcontent/QrComposer.h"

namespace qrcontent {

QrComposition composeContact(const QrContactPanel& form);
QrComposition composeEvent(const QrEventPanel& form, const QrDateContext& dates);
// The start and end of the event as its payload writes them: the date of one picker and the time
// of the other, wall-clock time of the user's zone, to the minute.
struct QrEventTimes {
    QString start;
    QString end;
    // Calendars refuse or change an event whose end comes before its start. One that ends as it
    // starts is what a form holds whose pickers were left as they were set, and calendars show it
    // as a moment.
    bool endsBeforeStart() const { return end < start; }
};
QrEventTimes eventTimes(const QrEventPanel& form, const QrDateContext& dates);
QrComposition composeWifi(const QrWifiPanel& form);
// The security word of a Wi-Fi login for an encryption index: "nopass", "WEP", "WPA"; empty for
// any other index.
QString wifiSecurityWord(int index);

// The event's payload patterns and display patterns.
inline const QString kEventPayloadDate = QStringLiteral("yyyyMMdd");
inline const QString kEventPayloadTime = QStringLiteral("HHmm00");
inline const QString kEventDisplayDate = QStringLiteral("dd-MM-yyyy");
inline const QString kEventDisplayTime = QStringLiteral("hh:mm a");

} // namespace qrcontent
