#pragma once
// What the QR content forms hold, as plain values: one group per form panel, each field named
// after its control. Composition reads it, read-back writes it; the panels copy it to and from
// their widgets. The member defaults are the forms' reset state, except the event's four
// pickers, which the host sets to the present moment.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace qrcontent {

// Title of the Wi-Fi security choice at an index: 0 an open network, 1 "WEP", 2 a WPA choice;
// empty for any other index.
QString wifiEncryptionTitle(int index);

struct QrTextPanel {
    QString Text_Field = QStringLiteral("Sample Text"); // multi-line
    QString Call_Value_field;
    QString URL_Value_field;
    bool operator==(const QrTextPanel&) const = default;
};

struct QrSmsPanel {
    QString Number_Field;
    QString Message_field; // multi-line
    bool operator==(const QrSmsPanel&) const = default;
};

struct QrContactPanel {
    QString First_Name, Last_Name, Mobile, Phone, Company, Position, Phone_Work, Fax, Email,
        Website, Email_Work, Street, City, State, Zip, Country;
    bool operator==(const QrContactPanel&) const = default;
};

struct QrSocialPanel {
    QString URL_label;
    bool operator==(const QrSocialPanel&) const = default;
};

struct QrEmailPanel {
    QString Email_ID_field;
    QString Subject_field;
    QString Message_Field; // multi-line
    bool operator==(const QrEmailPanel&) const = default;
};

// The link radio's partner (`Zoom_Crd_radio`) is always its opposite, and the boxes behind the
// two radios are enabled to match them.
struct QrMeetingPanel {
    bool Zoom_URL_radio = true;
    QString URL_Path_Field;
    QString ID_Field;
    QString Pwd_Field;
    bool operator==(const QrMeetingPanel&) const = default;
};

struct QrWifiPanel {
    QString Wifi_Name;
    QString wifi_Password;
    int encryption = 0; // selected index, -1 for none
    QString encryption_title = wifiEncryptionTitle(0); // the selected item's title
    bool hidden_radio = false; // `Visible_radio` is its opposite
    bool operator==(const QrWifiPanel&) const = default;
};

struct QrLocationPanel {
    bool Loc_URL_radio = true; // `Loc_Cord_radio` is its opposite
    QString URL_Path_Field;
    QString Latitude_Field;
    QString Longitude_Field;
    bool operator==(const QrLocationPanel&) const = default;
};

// The pickers hold moments; their dates and times are read in the user's time zone.
struct QrEventPanel {
    QString event_name;
    QString event_location;
    QString event_description;
    QDateTime Date_From_Ctrl;
    QDateTime Time_From_Ctrl;
    QDateTime Date_To_Ctrl;
    QDateTime Time_To_Ctrl;
    bool operator==(const QrEventPanel&) const = default;
};

struct QrUpiPanel {
    QString upi_id_field, name_field, amount_field, note_field;
    bool operator==(const QrUpiPanel&) const = default;
};

struct QrCoinPanel {
    int crypto_type_matrix = 0; // selected column, 0 to 7
    QString wallet_address, recipient_field, amount_field, message_field;
    bool operator==(const QrCoinPanel&) const = default;
};

struct QrFormValues {
    QrTextPanel text;
    QrSmsPanel sms;
    QrContactPanel contact;
    QrSocialPanel social;
    QrEmailPanel email;
    QrMeetingPanel zoom;
    QrWifiPanel wifi;
    QrLocationPanel location;
    QrEventPanel event;
    QrUpiPanel upi;
    QrCoinPanel coin;
    bool operator==(const QrFormValues&) const = default;
};

// The user's calendar settings that event dates are written and read with; tests fix them.
struct QrDateContext {
    QLocale locale;
    QTimeZone zone = QTimeZone::systemTimeZone();
};

} // namespace qrcontent
