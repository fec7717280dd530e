#include "qrcontent/QrReadBack.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrKinds.h"
#include "qrcontent/QrLinkHosts.h"
#include "qrcontent/QrPayloadRules.h"
#include "qrcontent/QrRecordReadBack.h"

namespace qrcontent {

namespace {

// Schemes and fixed prefixes are removed only where the payload starts with them, so that the
// same text inside a message stays.
void readMessage(const QString& kind, const QString& payload, QrSmsPanel& form) {
    QString number;
    QString message;
    if (kind == QLatin1String("Send SMS")) {
        const QString rest = Trim_Str(removeLeading(payload, QStringLiteral("SMSTO:")));
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            message = rest;
        } else {
            number = rest.left(colon);
            message = rest.mid(colon + 1);
        }
    } else if (kind == QLatin1String("WhatsApp")) {
        const SplitParts split =
            splitAt(Trim_Str(removeLeading(payload, messagingLinkPrefix())), QStringLiteral("/?text="));
        number = split.before;
        message = decodeParameterValue(unescapeRule(split.after));
    } else {
        const SplitParts split =
            splitAt(Trim_Str(removeLeading(payload, QStringLiteral("COUPON"))), QStringLiteral("\r\n"));
        number = split.before;
        message = split.after;
    }
    form.Number_Field = Trim_Str(number);
    form.Message_field = Trim_Str(message);
}

void readEmail(const QString& payload, QrEmailPanel& form) {
    const SplitParts address =
        splitAt(Trim_Str(removeLeading(payload, QStringLiteral("mailto:"))), QStringLiteral("?&subject="));
    const SplitParts rest = splitAt(Trim_Str(address.after), QStringLiteral("&body="));
    form.Email_ID_field = unescapeRule(Trim_Str(address.before));
    form.Subject_field = decodeParameterValue(unescapeRule(Trim_Str(rest.before)));
    form.Message_Field = decodeParameterValue(unescapeRule(Trim_Str(rest.after)));
}

// A form that holds either a link or the two values a link of a fixed prefix is built from.
struct LinkOrPair {
    bool linkForm = true;
    QString link;
    QString first;
    QString second;
};

// The link form when the display text begins with the link form's label, or when the payload
// holds no link of the prefix; otherwise the two values around the separator.
LinkOrPair readLinkOrPair(const QString& payload, const QString& display, const QString& linkLabel,
                          const QString& prefix, const QString& separator) {
    LinkOrPair out;
    out.linkForm = Trim_Str(display).startsWith(Trim_Str(linkLabel)) || !payload.contains(prefix);
    if (out.linkForm) {
        out.link = Trim_Str(removeEvery(display, linkLabel));
        return out;
    }
    const SplitParts split = splitAt(Trim_Str(removeEvery(payload, prefix)), separator);
    out.first = split.before;
    out.second = split.after;
    return out;
}

void readMeeting(const QString& payload, const QString& display, QrMeetingPanel& form) {
    const LinkOrPair read = readLinkOrPair(payload, display, QStringLiteral("Zoom Meeting URL : "),
                                           meetingLinkPrefix(), QStringLiteral("?pwd="));
    form.Zoom_URL_radio = read.linkForm;
    form.URL_Path_Field = read.link;
    form.ID_Field = Trim_Str(read.first);
    form.Pwd_Field = Trim_Str(read.second);
}

// Coordinates come back untrimmed, as the link holds them.
void readLocation(const QString& payload, const QString& display, QrLocationPanel& form) {
    const LinkOrPair read = readLinkOrPair(payload, display, QStringLiteral("Location URL : "),
                                           mapDirectionsPrefix(), QStringLiteral(","));
    form.Loc_URL_radio = read.linkForm;
    form.URL_Path_Field = read.link;
    form.Latitude_Field = read.first;
    form.Longitude_Field = read.second;
}

void readUpi(const QString& display, QrUpiPanel& form) {
    const QStringList parts =
        splitByLabels(Trim_Str(removeEvery(display, QStringLiteral("UPI ID :"))),
                      {QStringLiteral("Name :"), QStringLiteral("Amount :"), QStringLiteral("Note :")});
    form.upi_id_field = parts[0];
    form.name_field = parts[1];
    form.amount_field = parts[2];
    form.note_field = parts[3];
}

void readCoin(const QString& kind, const QString& display, QrCoinPanel& form) {
    QString text = display;
    int column = 0;
    if (kind == QLatin1String("Crypto")) {
        const SplitParts split =
            splitAt(Trim_Str(removeEvery(display, QStringLiteral("Crypto Payment type :"))), QStringLiteral("\n"));
        column = std::max(0, coinColumn(Trim_Str(split.before.toLower())));
        text = Trim_Str(split.after);
    }
    const QStringList parts = splitByLabels(
        Trim_Str(removeEvery(text, QStringLiteral("Wallet Address :"))),
        {QStringLiteral("Amount :"), QStringLiteral("Recipient :"), QStringLiteral("Message :")});
    form.crypto_type_matrix = column;
    form.wallet_address = parts[0];
    form.amount_field = parts[1];
    form.recipient_field = parts[2];
    form.message_field = parts[3];
}

} // namespace

QrReadBack Set_Text_On_Controls(const QString& kind, const QString& payload, const QString& display,
                                const QrFormValues& start, const QrDateContext& dates) {
    QrReadBack out{start, QStringLiteral("Generate QR Code for %1").arg(kind)};
    QrFormValues& f = out.form;
    if (kind == QLatin1String("Text")) {
        f.text.Text_Field = payload;
    } else if (kind == QLatin1String("Call")) {
        f.text.Call_Value_field = Trim_Str(removeLeading(payload, QStringLiteral("tel:")));
    } else if (isWebLinkKind(kind)) {
        f.text.URL_Value_field = Trim_Str(removeEvery(display, QStringLiteral("URL :")));
    } else if (isMessageKind(kind)) {
        readMessage(kind, payload, f.sms);
    } else if (kind == QLatin1String("Contact")) {
        f.contact = readContact(payload);
    } else if (isProfileKind(kind)) {
        f.social.URL_label = display;
    } else if (isEmailKind(kind)) {
        readEmail(payload, f.email);
    } else if (kind == QLatin1String("Zoom")) {
        readMeeting(payload, display, f.zoom);
    } else if (kind == QLatin1String("WIFI")) {
        readWifi(payload, display, f.wifi);
    } else if (kind == QLatin1String("Location")) {
        readLocation(payload, display, f.location);
    } else if (kind == QLatin1String("Event")) {
        readEvent(payload, display, dates, f.event);
    } else if (kind == QLatin1String("UPI")) {
        readUpi(display, f.upi);
    } else if (isCoinKind(kind)) {
        readCoin(kind, display, f.coin);
    }
    return out;
}

} // namespace qrcontent
