#pragma once
// Read-back of the kinds whose payload is a record: contact card, Wi-Fi login and event.
#include "qrcontent/QrFormValues.h"

namespace qrcontent {

// The sixteen fields from a contact card payload.
QrContactPanel readContact(const QString& payload);
// Name, security and visibility from the display text, the password from the payload.
void readWifi(const QString& payload, const QString& display, QrWifiPanel& form);
// Texts from the display text, start and end from it too, or from the payload when they do
// not read in the user's locale.
void readEvent(const QString& payload, const QString& display, const QrDateContext& dates,
               QrEventPanel& form);

} // namespace qrcontent
