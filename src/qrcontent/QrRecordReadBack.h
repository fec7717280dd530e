#pragma once
// Read-back of the kinds whose payload is a record: contact card, Wi-Fi login and event.
#include "qrcontent/QrFormValues.h"

namespace qrcontent {

// The sixteen fields from a contact card payload.
QrContactPanel readContact(const QString& payload);
// Name, password, security and visibility from the payload's fields, or from the display text
// where the payload lacks them or they are not the values the display text shows.
void readWifi(const QString& payload, const QString& display, QrWifiPanel& form);
// Name, location and description from the payload's lines, escapes undone, or from the display
// text as the Wi-Fi values are; start and end from the display text, or from the payload when
// they do not read in the user's locale.
void readEvent(const QString& payload, const QString& display, const QrDateContext& dates,
               QrEventPanel& form);

} // namespace qrcontent
