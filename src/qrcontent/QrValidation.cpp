#include "qrcontent/QrValidation.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrAmounts.h"
#include "qrcontent/QrCoordinates.h"
#include "qrcontent/QrEmailAddress.h"
#include "qrcontent/QrKinds.h"
#include "qrcontent/QrLinkAlone.h"
#include "qrcontent/QrLinkHosts.h"
#include "qrcontent/QrOneLineFields.h"
#include "qrcontent/QrPayloadRules.h"
#include "qrcontent/QrPaymentAddress.h"
#include "qrcontent/QrPhoneNumbers.h"
#include "qrcontent/QrRecordPayloads.h"
#include "qrcontent/QrTelegramAccount.h"

#include <initializer_list>
#include <utility>

namespace qrcontent {

namespace {

using Check = std::pair<const QString*, const char*>;

std::optional<QString> firstEmpty(std::initializer_list<Check> checks) {
    for (const auto& [value, message] : checks) {
        if (Trim_Str(*value).isEmpty())
            return QString::fromLatin1(message);
    }
    return std::nullopt;
}

const char* const kPhoneMessage = "Please enter a valid Phone Number: digits, spaces and + - . ( ) only.";

// A chat opens from a number in international form alone: a national number, whose digits begin
// with 0 as no country code does, opens none, nor does a link without a digit ("+", the service's
// link alone).
std::optional<QString> chatNumberMessage(const QString& number) {
    switch (chatNumberFault(number)) {
    case ChatNumberFault::NotANumber:
        return QString::fromLatin1(kPhoneMessage);
    case ChatNumberFault::NoCountryCode:
        return QStringLiteral("Please enter a valid Phone Number: Add country code before number.");
    case ChatNumberFault::None:
        break;
    }
    return std::nullopt;
}

// A Telegram value opens an account by its user name, a link or a phone number in international
// form: nothing else is written after the service's host, where it would open no account.
std::optional<QString> telegramMessage(const TelegramAccount& account) {
    if (account.road == TelegramAccount::Road::Number)
        return chatNumberMessage(account.text);
    if (account.road == TelegramAccount::Road::Unreadable)
        return QStringLiteral("Please enter a Telegram user name (letters, digits and _, beginning with a letter), "
                              "a link, or a phone number with its country code.");
    return std::nullopt;
}

// The link field of the kind's form, when the kind has one and its link form is chosen.
const QString* linkField(const QString& kind, const QrFormValues& f) {
    if (isWebLinkKind(kind))
        return &f.text.URL_Value_field;
    if (isProfileKind(kind))
        return &f.social.URL_label;
    if (kind == QLatin1String("Zoom") && f.zoom.Zoom_URL_radio)
        return &f.zoom.URL_Path_Field;
    if (kind == QLatin1String("Location") && f.location.Loc_URL_radio)
        return &f.location.URL_Path_Field;
    if (kind == QLatin1String("Contact"))
        return &f.contact.Website;
    return nullptr;
}

// The first of a contact card's numbers that holds a mark inside it, which its ends lose: a
// contacts app would keep it, and its dialer call another number or none. A letter may stand in a
// card's number ("ext. 12", "1-800-FLOWERS"), as the card is no link a scanner dials at once.
std::optional<QString> cardNumberMessage(const QrFormValues& f) {
    QrFormValues read = f;
    for (const OneLineField& field : oneLineFields(QStringLiteral("Contact"), read)) {
        if (field.shape == OneLineShape::Number && holdsHiddenMark(*field.value))
            return QStringLiteral("Please enter the ") + field.caption +
                   QStringLiteral(" without hidden marks: a phone would dial another number.");
    }
    return std::nullopt;
}

// A meeting link pasted into the ID field would stand inside the link made of ID and password.
bool holdsLinkPart(const QString& meetingId) {
    for (const QChar c : meetingId) {
        if (QStringLiteral(":/?#&=").contains(c))
            return true;
    }
    return false;
}

// A Wi-Fi login with WEP or WPA and no password: no phone joins the network with it.
bool lacksPassword(const QrWifiPanel& wifi) {
    return (wifi.encryption == 1 || wifi.encryption == 2) && Trim_Str(wifi.wifi_Password).isEmpty();
}

QString payingAddressMessage(const QString& field) {
    return QStringLiteral("Please enter the ") + field + QStringLiteral(" alone, without the rest of a payment link.");
}

// The message of the first required field of the kind's form that is empty once trimmed.
std::optional<QString> firstEmptyRequired(const QString& kind, const QrFormValues& f) {
    if (kind == QLatin1String("Text"))
        return firstEmpty({{&f.text.Text_Field, "Please enter text."}});
    if (kind == QLatin1String("Call"))
        return firstEmpty({{&f.text.Call_Value_field, "Please enter valid Phone number."}});
    if (isWebLinkKind(kind))
        return firstEmpty({{&f.text.URL_Value_field, "Please enter valid URL."}});
    if (isMessageKind(kind))
        return firstEmpty({{&f.sms.Number_Field, "Please enter valid details."}});
    if (kind == QLatin1String("Contact"))
        return firstEmpty({{&f.contact.First_Name, "Please enter contact details."}});
    if (isProfileKind(kind))
        return firstEmpty({{&f.social.URL_label, "Please enter valid URL."}});
    if (isEmailKind(kind))
        return firstEmpty({{&f.email.Email_ID_field, "Please enter valid Email."}});
    if (kind == QLatin1String("Zoom")) {
        if (f.zoom.Zoom_URL_radio)
            return firstEmpty({{&f.zoom.URL_Path_Field, "Please enter valid URL."}});
        return firstEmpty({{&f.zoom.ID_Field, "Please enter meeting details."},
                           {&f.zoom.Pwd_Field, "Please enter meeting details."}});
    }
    // The password of a protected network is refused with the values a phone cannot use.
    if (kind == QLatin1String("WIFI"))
        return firstEmpty({{&f.wifi.Wifi_Name, "Please enter Network name."}});
    if (kind == QLatin1String("Location")) {
        if (f.location.Loc_URL_radio)
            return firstEmpty({{&f.location.URL_Path_Field, "Please enter valid URL."}});
        return firstEmpty({{&f.location.Latitude_Field, "Please enter location Co-ordinates."},
                           {&f.location.Longitude_Field, "Please enter location Co-ordinates."}});
    }
    if (kind == QLatin1String("Event"))
        return firstEmpty({{&f.event.event_name, "Please enter event name."},
                           {&f.event.event_location, "Please enter event location."}});
    if (kind == QLatin1String("UPI"))
        return firstEmpty({{&f.upi.upi_id_field, "Please enter UPI ID."},
                           {&f.upi.amount_field, "Please enter Amount."}});
    if (isCoinKind(kind))
        return firstEmpty({{&f.coin.wallet_address, "Please enter Wallet Address."},
                           {&f.coin.amount_field, "Please enter Amount."}});
    return std::nullopt;
}

} // namespace

std::optional<QString> unwritableValue(const QString& kind, const QrFormValues& typed,
                                       const QrDateContext& dates) {
    // Two values pasted on two lines would be run together into one that opens neither.
    if (auto message = twoValuesMessage(kind, typed))
        return message;
    const QrFormValues f = withOneLineValues(kind, typed);
    // A dialer reads a letter as the digit of its key, and a mark as nothing it can dial.
    if (kind == QLatin1String("Call") && !isDialable(phoneRule(f.text.Call_Value_field).mid(4)))
        return QStringLiteral("Please enter a valid Phone number: digits, without letters or hidden marks.");
    if (kind == QLatin1String("Contact")) {
        if (auto message = cardNumberMessage(f))
            return message;
    }
    // The text message payload ends the number at its first colon and has no escape, so a number
    // holding anything but digits and phone punctuation could reach the scanner as another number.
    if (kind == QLatin1String("Send SMS") && !isPhoneNumber(f.sms.Number_Field))
        return QString::fromLatin1(kPhoneMessage);
    if (kind == QLatin1String("WhatsApp")) {
        if (auto message = chatNumberMessage(withoutMessagingLink(f.sms.Number_Field)))
            return message;
    }
    if (canonicalKind(kind) == QLatin1String("Telegram")) {
        if (auto message = telegramMessage(telegramAccount(withoutLabelWord(f.social.URL_label))))
            return message;
    }
    if (const QString* link = linkField(kind, f)) {
        if (const std::optional<QString> scheme = bareScheme(*link))
            return QStringLiteral("Please enter the rest of the link after \"") + *scheme + QStringLiteral("\".");
        // A profile field takes the handle or link after a label; a link field only a link.
        const QString read = isProfileKind(kind) ? withoutLabelWord(*link) : withoutLinkLabel(*link);
        if (const std::optional<QString> word = labelWord(read))
            return QStringLiteral("Please enter the link alone, without \"") + *word +
                   QStringLiteral(":\", which no phone opens as a link.");
        // Words of a sentence before a host typed without its scheme: joined to it, they would
        // name another host.
        if (const std::optional<QString> words = wordsBeforeHost(read))
            return QStringLiteral("Please enter the link alone, without \"") + *words +
                   QStringLiteral("\" before it, which would make another host of it.");
        // Words, brackets or a second link where the host should stand: the phone would look up
        // a host that is none.
        const bool handle = isProfileKind(kind) && !isProfileLink(read, linkHost(canonicalKind(kind)));
        if (!handle && !read.isEmpty() && !namesWebHost(read))
            return QStringLiteral("Please enter the link alone, without the words or marks around it: "
                                  "its host is not a name a phone can open.");
    }
    if (kind == QLatin1String("Zoom") && !f.zoom.Zoom_URL_radio && holdsLinkPart(f.zoom.ID_Field))
        return QStringLiteral("Please enter the Meeting ID alone, without the rest of a meeting link.");
    if (kind == QLatin1String("WIFI") && lacksPassword(f.wifi))
        return QStringLiteral("Please enter Network password, or choose \"") + wifiEncryptionTitle(0) +
               QStringLiteral("\" for an open network.");
    if (kind == QLatin1String("Location") && !f.location.Loc_URL_radio) {
        if (!isCoordinateWithin(f.location.Latitude_Field, kLatitudeLimit))
            return QStringLiteral("Please enter the Latitude as a number from -90 to 90.");
        if (!isCoordinateWithin(f.location.Longitude_Field, kLongitudeLimit))
            return QStringLiteral("Please enter the Longitude as a number from -180 to 180.");
    }
    if (isEmailKind(kind) && hasLinkQuery(f.email.Email_ID_field))
        return QStringLiteral("Please enter the Email address alone, without the rest of an e-mail link.");
    if (isEmailKind(kind) && hasQuotedComma(emailRecipient(f.email.Email_ID_field)))
        return QStringLiteral("Please enter a valid Email: no comma inside quotes.");
    const bool upi = kind == QLatin1String("UPI");
    const QString scheme = paymentScheme(kind, f.coin.crypto_type_matrix);
    if (upi && !isAddressAlone(paymentAddress(f.upi.upi_id_field, scheme)))
        return payingAddressMessage(QStringLiteral("UPI ID"));
    if (isCoinKind(kind) && !isAddressAlone(paymentAddress(f.coin.wallet_address, scheme)))
        return payingAddressMessage(QStringLiteral("Wallet Address"));
    const QString* amount = upi ? &f.upi.amount_field : isCoinKind(kind) ? &f.coin.amount_field : nullptr;
    if (amount && !plainAmount(*amount, ownCurrencySign(scheme)))
        return QStringLiteral("Please enter the Amount as a plain number, such as 1000 or 10.50.");
    if (kind == QLatin1String("Event") && eventTimes(f.event, dates).endsBeforeStart())
        return QStringLiteral("Please enter an end that is not before the start of the event.");
    return std::nullopt;
}

std::optional<QString> OK_Clicked(const QString& kind, const QrFormValues& f, const QrDateContext& dates) {
    if (auto empty = firstEmptyRequired(kind, f))
        return empty;
    return unwritableValue(kind, f, dates);
}

} // namespace qrcontent
