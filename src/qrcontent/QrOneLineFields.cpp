/*
 * Lists the single-line fields that a kind's form uses, each with its caption, its shape and a
 * pointer to its text, and runs two passes over such a list. withOneLineValues rewrites each
 * listed value through oneLineValue, and twoValuesMessage words a message for the first listed
 * value that holdsTwoValues reports. Both take the list from a local copy of the form, so the
 * caller's form is not changed.
 */
#include "qrcontent/QrOneLineFields.h"

#include "qrcontent/QrKinds.h"

namespace qrcontent {

namespace {

QString valueNoun(OneLineShape shape) {
    switch (shape) {
    case OneLineShape::Link:
    case OneLineShape::Handle:
        return QStringLiteral("link");
    case OneLineShape::Number:
        return QStringLiteral("number");
    case OneLineShape::EmailAddress:
    case OneLineShape::PaymentAddress:
        return QStringLiteral("address");
    case OneLineShape::Code:
    case OneLineShape::MeetingCode:
    case OneLineShape::Words:
    case OneLineShape::RecordText:
    case OneLineShape::NetworkName:
    case OneLineShape::Password:
        return QStringLiteral("value");
    }
    // The switch has no default, so a compiler can warn when a new shape has no noun; this line
    // serves a value outside the enumeration.
    return QString();
}

} // namespace

// The pointers lead into `f`, so the list is valid only while that form object lives. The order of
// the entries decides which field twoValuesMessage names when several hold two values.
std::vector<OneLineField> oneLineFields(const QString& kind, QrFormValues& f) {
    using S = OneLineShape;
    const auto field = [](const char* caption, S shape, QString& value) {
        return OneLineField{QString::fromLatin1(caption), shape, &value};
    };
    if (kind == QLatin1String("Call"))
        return {field("Phone Number", S::Number, f.text.Call_Value_field)};
    if (isWebLinkKind(kind))
        return {field("URL", S::Link, f.text.URL_Value_field)};
    if (kind == QLatin1String("Send SMS"))
        return {field("Phone Number", S::Number, f.sms.Number_Field)};
    if (kind == QLatin1String("WhatsApp"))
        return {field("Chat Number", S::Number, f.sms.Number_Field)};
    if (kind == QLatin1String("Coupon"))
        return {field("Coupon Code", S::Code, f.sms.Number_Field)};
    if (kind == QLatin1String("Contact"))
        return {field("First Name", S::RecordText, f.contact.First_Name),
                field("Last Name", S::RecordText, f.contact.Last_Name),
                field("Mobile", S::Number, f.contact.Mobile),
                field("Phone", S::Number, f.contact.Phone),
                field("Work Phone", S::Number, f.contact.Phone_Work),
                field("Fax", S::Number, f.contact.Fax),
                field("Email", S::EmailAddress, f.contact.Email),
                field("Website", S::Link, f.contact.Website),
                field("Work Email", S::EmailAddress, f.contact.Email_Work),
                field("Company", S::RecordText, f.contact.Company),
                field("Position", S::RecordText, f.contact.Position),
                field("Street", S::RecordText, f.contact.Street),
                field("City", S::RecordText, f.contact.City),
                field("State", S::RecordText, f.contact.State),
                field("Zip", S::RecordText, f.contact.Zip),
                field("Country", S::RecordText, f.contact.Country)};
    // The caption is the canonical kind name, a QString made at run time, so the entry is built
    // without the `field` helper, which takes a `const char*`.
    if (isProfileKind(kind))
        return {OneLineField{canonicalKind(kind), S::Handle, &f.social.URL_label}};
    if (isEmailKind(kind))
        return {field("Email", S::EmailAddress, f.email.Email_ID_field),
                field("Subject", S::Words, f.email.Subject_field)};
    // The radio flag chooses one way of input, and the fields of the other are left out: a
    // leftover meeting ID is neither rewritten nor reported while the link is in use.
    if (kind == QLatin1String("Zoom")) {
        if (f.zoom.Zoom_URL_radio)
            return {field("Meeting URL", S::Link, f.zoom.URL_Path_Field)};
        return {field("Meeting ID", S::MeetingCode, f.zoom.ID_Field),
                field("Password", S::MeetingCode, f.zoom.Pwd_Field)};
    }
    if (kind == QLatin1String("WIFI")) {
        return {field("Network Name", S::NetworkName, f.wifi.Wifi_Name),
                field("Password", S::Password, f.wifi.wifi_Password)};
    }
    if (kind == QLatin1String("Location")) {
        if (f.location.Loc_URL_radio)
            return {field("Map URL", S::Link, f.location.URL_Path_Field)};
        return {field("Latitude", S::Code, f.location.Latitude_Field),
                field("Longitude", S::Code, f.location.Longitude_Field)};
    }
    if (kind == QLatin1String("UPI"))
        return {field("UPI ID", S::PaymentAddress, f.upi.upi_id_field),
                field("Payee Name", S::Words, f.upi.name_field),
                field("Amount", S::Code, f.upi.amount_field),
                field("Note", S::Words, f.upi.note_field)};
    if (isCoinKind(kind))
        return {field("Wallet Address", S::PaymentAddress, f.coin.wallet_address),
                field("Amount", S::Code, f.coin.amount_field),
                field("Recipient", S::Words, f.coin.recipient_field),
                field("Message", S::Words, f.coin.message_field)};
    // For a kind that no branch matches, withOneLineValues returns the form unchanged and
    // twoValuesMessage reports nothing.
    return {};
}

QrFormValues withOneLineValues(const QString& kind, const QrFormValues& form) {
    QrFormValues read = form;
    // Writing through the pointer changes `read`, which is then returned with the unlisted fields
    // as they were.
    for (const OneLineField& field : oneLineFields(kind, read))
        *field.value = oneLineValue(*field.value, field.shape);
    return read;
}

std::optional<QString> twoValuesMessage(const QString& kind, const QrFormValues& form) {
    // The copy is needed because oneLineFields hands out writable pointers and so takes no const
    // form. The values are checked as they were passed in, without going through oneLineValue
    // first.
    QrFormValues typed = form;
    for (const OneLineField& field : oneLineFields(kind, typed)) {
        if (holdsTwoValues(*field.value, field.shape)) {
            // A cell of a table ends at a tab as well as at a line break.
            const bool cell = field.shape == OneLineShape::NetworkName || field.shape == OneLineShape::Password;
            // For a Wi-Fi password reported as two values the text is: Please enter one value:
            // "Password" holds more than one, with a tab or line break between them. For an e-mail
            // address the noun is "address" and the ending "on separate lines."
            return QStringLiteral("Please enter one ") + valueNoun(field.shape) + QStringLiteral(": \"") +
                   field.caption + QStringLiteral("\" holds more than one, ") +
                   (cell ? QStringLiteral("with a tab or line break between them.") : QStringLiteral("on separate lines."));
        }
    }
    return std::nullopt;
}

} // namespace qrcontent
