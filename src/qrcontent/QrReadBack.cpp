#include "qrcontent/QrReadBack.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrKinds.h"
#include "qrcontent/QrLinkEncoding.h"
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
        // The host in any case of letters, as a link stored before it was written in lower case has it.
        const SplitParts split = splitAt(withoutMessagingLink(payload), QStringLiteral("/?text="));
        number = decodePercent(split.before);
        message = decodePercent(split.after);
    } else {
        // Code and details are on lines of their own; a line end may have lost its carriage
        // return on the way through a text view. A coupon without details was stored trimmed, so
        // its code runs to the end.
        const QString rest = Trim_Str(removeLeading(payload, QStringLiteral("COUPON")));
        const qsizetype lineEnd = rest.indexOf(QLatin1Char('\n'));
        number = lineEnd < 0 ? rest : rest.left(lineEnd);
        if (lineEnd >= 0)
            message = rest.mid(lineEnd + 1);
    }
    form.Number_Field = Trim_Str(number);
    form.Message_field = Trim_Str(message);
}

void readEmail(const QString& payload, QrEmailPanel& form) {
    const SplitParts address =
        splitAt(Trim_Str(removeLeading(payload, QStringLiteral("mailto:"))), QStringLiteral("?&subject="));
    const SplitParts rest = splitAt(Trim_Str(address.after), QStringLiteral("&body="));
    form.Email_ID_field = decodePercent(Trim_Str(address.before));
    form.Subject_field = decodePercent(Trim_Str(rest.before));
    form.Message_Field = decodePercent(Trim_Str(rest.after));
}

// A form that holds either a link or the two values a link of a fixed prefix is built from.
struct LinkOrPair {
    bool linkForm = true;
    QString link;
    QString first;
    QString second;
};

// The value typed into a link field, from a display text that begins with the field's label. Only
// the leading label goes: the same words inside the link stay.
QString typedLink(const QString& display, const QString& label) {
    return Trim_Str(removeLeading(Trim_Str(display), Trim_Str(label)));
}

// The link form when the display text begins with the link form's label, or when the payload
// holds no link of the prefix; otherwise the two values around the separator, decoded.
LinkOrPair readLinkOrPair(const QString& payload, const QString& display, const QString& linkLabel,
                          const QString& prefix, const QString& separator) {
    LinkOrPair out;
    out.linkForm = Trim_Str(display).startsWith(Trim_Str(linkLabel)) || !payload.contains(prefix);
    if (out.linkForm) {
        out.link = typedLink(display, linkLabel);
        return out;
    }
    const SplitParts split = splitAt(Trim_Str(removeEvery(payload, prefix)), separator);
    out.first = decodePercent(split.before);
    out.second = decodePercent(split.after);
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

// Coordinates come back untrimmed, as the link holds them, unless the display text shows them
// otherwise: as typed with a decimal comma, which the link holds as a point, or split at such a
// comma by a link written before it was.
void readLocation(const QString& payload, const QString& display, QrLocationPanel& form) {
    const LinkOrPair read = readLinkOrPair(payload, display, QStringLiteral("Location URL : "),
                                           mapDirectionsPrefix(), QStringLiteral(","));
    form.Loc_URL_radio = read.linkForm;
    form.URL_Path_Field = read.link;
    form.Latitude_Field = read.first;
    form.Longitude_Field = read.second;
    if (read.linkForm)
        return;
    const QStringList typed =
        splitByLabels(Trim_Str(removeLeading(Trim_Str(display), QStringLiteral("Latitude :"))),
                      {QStringLiteral("Longitude :")});
    const LabelledValues shown{display, {QStringLiteral("Latitude : "), QStringLiteral("\n\nLongitude : ")}};
    form.Latitude_Field = shown.value(0, read.first, typed[0]);
    form.Longitude_Field = shown.value(1, read.second, typed[1]);
}

// Values come from the payload's parameters where the display text shows the same value under its
// label, so that a label word inside a value cannot move it; otherwise (a payload written before
// values were encoded, a raw "&" in it) from the display text.
void readUpi(const QString& payload, const QString& display, QrUpiPanel& form) {
    const QStringList parts =
        splitByLabels(Trim_Str(removeEvery(display, QStringLiteral("UPI ID :"))),
                      {QStringLiteral("Name :"), QStringLiteral("Amount :"), QStringLiteral("Note :")});
    const LabelledValues shown{display, {QStringLiteral("UPI ID : "), QStringLiteral("\nName : "),
                                         QStringLiteral("\nAmount : "), QStringLiteral("\nNote : ")}};
    const char* const keys[] = {"pa", "pn", "am", "tn"};
    QString* const fields[] = {&form.upi_id_field, &form.name_field, &form.amount_field, &form.note_field};
    for (int i = 0; i < 4; ++i)
        *fields[i] = shown.value(i, queryValue(payload, QLatin1String(keys[i])), parts[i]);
}

// The coin payload's address: between the scheme and the query.
std::optional<QString> coinAddress(const QString& payload) {
    const qsizetype colon = payload.indexOf(QLatin1Char(':'));
    const qsizetype query = payload.indexOf(QLatin1Char('?'));
    if (colon < 0 || query < colon)
        return std::nullopt;
    return decodePercent(payload.mid(colon + 1, query - colon - 1));
}

void readCoin(const QString& kind, const QString& payload, const QString& display, QrCoinPanel& form) {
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
    const LabelledValues shown{display, {QStringLiteral("Wallet Address : "), QStringLiteral("\nAmount : "),
                                         QStringLiteral("\nRecipient : "), QStringLiteral("\nMessage : ")}};
    form.crypto_type_matrix = column;
    form.wallet_address = shown.value(0, coinAddress(payload), parts[0]);
    form.amount_field = shown.value(1, queryValue(payload, QStringLiteral("amount")), parts[1]);
    form.recipient_field = shown.value(2, queryValue(payload, QStringLiteral("label")), parts[2]);
    form.message_field = shown.value(3, queryValue(payload, QStringLiteral("message")), parts[3]);
}

} // namespace

QrReadBack Set_Text_On_Controls(const QString& kind, const QString& payload, const QString& display,
                                const QrFormValues& start, const QrDateContext& dates) {
    QrReadBack out{start, QStringLiteral("Generate QR Code for %1").arg(kind)};
    QrFormValues& f = out.form;
    if (kind == QLatin1String("Text")) {
        f.text.Text_Field = payload;
    } else if (kind == QLatin1String("Call")) {
        // The one escape a call link writes is the "#" of a dial code.
        f.text.Call_Value_field =
            Trim_Str(removeLeading(payload, QStringLiteral("tel:"))).replace(QStringLiteral("%23"), QStringLiteral("#"));
    } else if (isWebLinkKind(kind)) {
        f.text.URL_Value_field = typedLink(display, QStringLiteral("URL :"));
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
        readUpi(payload, display, f.upi);
    } else if (isCoinKind(kind)) {
        readCoin(kind, payload, display, f.coin);
    }
    return out;
}

} // namespace qrcontent
