#include "qrcontent/QrComposer.h"

#include "model/StringHelpers.h"
#include "qrcontent/QrAmounts.h"
#include "qrcontent/QrCoordinates.h"
#include "qrcontent/QrEmailAddress.h"
#include "qrcontent/QrKinds.h"
#include "qrcontent/QrLinkEncoding.h"
#include "qrcontent/QrLinkHosts.h"
#include "qrcontent/QrOneLineFields.h"
#include "qrcontent/QrPayloadRules.h"
#include "qrcontent/QrPaymentAddress.h"
#include "qrcontent/QrPhoneNumbers.h"
#include "qrcontent/QrRecordPayloads.h"
#include "qrcontent/QrTelegramAccount.h"

namespace qrcontent {

namespace {

// The prefix a profile link is built with: empty when the value is a link of its own, whichever
// of the site's hosts it names.
QString profilePrefix(const QString& kind, const QString& value) {
    const QString host = linkHost(kind);
    if (isProfileLink(value, host))
        return QString();
    if (kind == QLatin1String("Snapchat") && !value.contains(QStringLiteral("add/")))
        return host + QStringLiteral("/add/");
    if (kind == QLatin1String("Quora") && !value.contains(QStringLiteral("profile/")))
        return host + QStringLiteral("/profile/");
    // A member's page is under "in/"; a company's, a school's or a showcase's path is typed whole.
    if (kind == QLatin1String("LinkedIn") && !value.contains(QLatin1Char('/')))
        return host + QStringLiteral("/in/");
    return host + QLatin1Char('/');
}

// A handle as the service's own profile links write it: after an "@" where they carry one
// ("threads.net/@zuck", "youtube.com/@examplecafe"), without it elsewhere ("x.com/jack",
// "instagram.com/john_doe"), where a link with the "@" opens no profile. A link, or a path typed
// after the host ("@best.tips/videos", "add/someone"), stays as typed.
QString linkedHandle(const QString& kind, const QString& value) {
    const QString handle = Trim_Str(value);
    if (isProfileLink(handle, linkHost(kind)) || handle.contains(QLatin1Char('/')))
        return value;
    const QString name = removeLeading(handle, QStringLiteral("@"));
    const bool withAt = kind == QLatin1String("Threads") || kind == QLatin1String("YouTube");
    return withAt && !name.isEmpty() ? QLatin1Char('@') + name : name;
}

// The number as a chat link holds it: the digits of a phone number in international form. A value
// that is no phone number is refused when the form is confirmed, and written without its blanks
// until then.
QString chatLinkNumber(const QString& number) {
    return isPhoneNumber(number) ? internationalDigits(number)
                                 : encodeLinkText(removeEvery(number, QStringLiteral(" ")));
}

// The link to a profile, from the value without a label word pasted before it ("Instagram:
// @john_doe"). A Telegram account may be named by its phone number, which the service opens from
// "+" and the digits in international form alone, or by its user name, which the service's links
// hold without the "@" it is often written with. An app's own link ("tg://resolve?domain=…",
// "fb://profile/…") goes to the app as typed: inside a link to the site it would open nothing.
// Any other handle is written as the service's profile links hold it (linkedHandle).
QString profileLink(const QString& kind, const QString& typed) {
    const QString value = withoutLabelWord(typed);
    if (kind == QLatin1String("Telegram")) {
        const TelegramAccount account = telegramAccount(value);
        if (account.road == TelegramAccount::Road::Number)
            return QStringLiteral("https://") + linkHost(kind) + QStringLiteral("/+") + chatLinkNumber(account.text);
        if (account.road == TelegramAccount::Road::UserName)
            return profileLinkRule(account.text, profilePrefix(kind, account.text));
    }
    if (isAppLink(value))
        return webLinkRule(value);
    const QString handle = linkedHandle(kind, value);
    return profileLinkRule(handle, profilePrefix(kind, handle));
}

// The amount as the payment link of the scheme holds it; a value that is no plain amount is
// refused when the form is confirmed, and written as typed until then.
QString paymentAmount(const QString& typed, const QString& scheme) {
    return plainAmount(typed, ownCurrencySign(scheme)).value_or(Trim_Str(typed));
}

// A multi-line text as a query value: one line feed per line end, as it was written before values
// were encoded.
QString encodeTextValue(const QString& text) {
    return encodeQueryValue(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QrComposition composeMessage(const QString& kind, const QrSmsPanel& form) {
    const QString number = Trim_Str(form.Number_Field);
    const QString& message = form.Message_field;
    if (kind == QLatin1String("Send SMS")) {
        // A no-break space copied with the number from a web page is a space to the user.
        return {QStringLiteral("SMSTO:") + withPlainSpaces(number) + QLatin1Char(':') + message,
                QStringLiteral("Number : ") + number + QStringLiteral("\n\nMessage : ") + message};
    }
    if (kind == QLatin1String("WhatsApp")) {
        // The service opens a chat from the number's digits in international form only.
        return {messagingLinkPrefix() + chatLinkNumber(withoutMessagingLink(number)) + QStringLiteral("/?text=") +
                    encodeTextValue(Trim_Str(message)),
                QStringLiteral("WhatsApp Number : ") + number + QStringLiteral("\n\nWhatsApp Message : ") +
                    message};
    }
    return {QStringLiteral("COUPON\r\n") + number + QStringLiteral("\r\n") + message,
            QStringLiteral("Coupon Code : ") + number + QStringLiteral("\n\nOffer Details : ") + message};
}

QrComposition composeEmail(const QrEmailPanel& form) {
    const QString address = emailRecipient(form.Email_ID_field);
    const QString& subject = form.Subject_field;
    const QString& body = form.Message_Field;
    // The address is encoded too: scanners decode it form-style, and "+" is common in addresses.
    return {QStringLiteral("mailto:") + encodeQueryValue(address) + QStringLiteral("?&subject=") +
                encodeQueryValue(subject) + QStringLiteral("&body=") + encodeTextValue(Trim_Str_End(body)),
            QStringLiteral("Email : ") + form.Email_ID_field + QStringLiteral("\nSubject : ") + subject +
                QStringLiteral("\nMessage : ") + body};
}

QrComposition composeMeeting(const QrMeetingPanel& form) {
    if (form.Zoom_URL_radio) {
        return {alternativeUrlRule(form.URL_Path_Field),
                QStringLiteral("Zoom Meeting URL : \n") + form.URL_Path_Field};
    }
    const auto withoutSpaces = [](const QString& v) { return Trim_Str(removeEvery(v, QStringLiteral(" "))); };
    return {meetingLinkPrefix() + encodeLinkText(withoutSpaces(form.ID_Field)) + QStringLiteral("?pwd=") +
                encodeQueryValue(withoutSpaces(form.Pwd_Field)),
            QStringLiteral("Meeting ID : ") + form.ID_Field + QStringLiteral("\n\nPassword : ") +
                form.Pwd_Field};
}

QrComposition composeLocation(const QrLocationPanel& form) {
    if (form.Loc_URL_radio) {
        return {alternativeUrlRule(form.URL_Path_Field),
                QStringLiteral("Location URL : \n\n") + form.URL_Path_Field};
    }
    const QString link = mapDirectionsPrefix() + encodeLinkText(coordinateText(form.Latitude_Field)) +
                         QLatin1Char(',') + encodeLinkText(coordinateText(form.Longitude_Field));
    return {link,
            QStringLiteral("Latitude : ") + form.Latitude_Field + QStringLiteral("\n\nLongitude : ") +
                form.Longitude_Field};
}

QrComposition composeUpi(const QrUpiPanel& form) {
    const QString id = Trim_Str(form.upi_id_field);
    const QString name = Trim_Str(form.name_field);
    const QString amount = Trim_Str(form.amount_field);
    const QString note = Trim_Str(form.note_field);
    const QString scheme = paymentScheme(QStringLiteral("UPI"), 0);
    return {paymentLinkStart(scheme) + encodeQueryValue(paymentAddress(id, scheme)) + QStringLiteral("&pn=") +
                encodeQueryValue(name) + QStringLiteral("&am=") + encodeQueryValue(paymentAmount(amount, scheme)) +
                QStringLiteral("&tn=") + encodeQueryValue(note),
            QStringLiteral("UPI ID : ") + id + QStringLiteral("\nName : ") + name +
                QStringLiteral("\nAmount : ") + amount + QStringLiteral("\nNote : ") + note};
}

QrComposition composeCoin(const QString& kind, const QrCoinPanel& form) {
    const QString address = Trim_Str(form.wallet_address);
    const QString recipient = Trim_Str(form.recipient_field);
    const QString amount = Trim_Str(form.amount_field);
    const QString message = Trim_Str(form.message_field);
    const QString scheme = paymentScheme(kind, form.crypto_type_matrix);
    QString display;
    if (kind == QLatin1String("Crypto")) {
        display = QStringLiteral("Crypto Payment type : ") + scheme.toUpper() + QLatin1Char('\n');
    }
    display += QStringLiteral("Wallet Address : ") + address + QStringLiteral("\nAmount : ") + amount +
               QStringLiteral("\nRecipient : ") + recipient + QStringLiteral("\nMessage : ") + message;
    return {paymentLinkStart(scheme) + encodeQueryValue(paymentAddress(address, scheme)) + QStringLiteral("?amount=") +
                encodeQueryValue(paymentAmount(amount, scheme)) + QStringLiteral("&label=") + encodeQueryValue(recipient) +
                QStringLiteral("&message=") + encodeQueryValue(message),
            display};
}

} // namespace

QString Set_Adv_Qr_Final_value(const QString& payload, QrPayloadHost host) {
    const QString trimmed = Trim_Str(payload);
    if (trimmed.isEmpty() && host == QrPayloadHost::ContentEditor)
        return QStringLiteral(" ");
    return trimmed;
}

namespace {

QrComposition composeKind(const QString& kind, const QrFormValues& form, const QString& currentPayload,
                          const QrDateContext& dates) {
    QrComposition c{currentPayload, QString()};
    if (kind == QLatin1String("Text")) {
        c = {form.text.Text_Field, form.text.Text_Field};
    } else if (kind == QLatin1String("Call")) {
        c = {phoneRule(form.text.Call_Value_field),
             QStringLiteral("Phone Number : \n\n") + form.text.Call_Value_field};
    } else if (isWebLinkKind(kind)) {
        c = {webLinkRule(form.text.URL_Value_field), QStringLiteral("URL : \n\n") + form.text.URL_Value_field};
    } else if (isMessageKind(kind)) {
        c = composeMessage(kind, form.sms);
    } else if (kind == QLatin1String("Contact")) {
        c = composeContact(form.contact);
    } else if (isProfileKind(kind)) {
        c = {profileLink(canonicalKind(kind), form.social.URL_label), form.social.URL_label};
    } else if (isEmailKind(kind)) {
        c = composeEmail(form.email);
    } else if (kind == QLatin1String("Zoom")) {
        c = composeMeeting(form.zoom);
    } else if (kind == QLatin1String("WIFI")) {
        c = composeWifi(form.wifi);
    } else if (kind == QLatin1String("Location")) {
        c = composeLocation(form.location);
    } else if (kind == QLatin1String("Event")) {
        c = composeEvent(form.event, dates);
    } else if (kind == QLatin1String("UPI")) {
        c = composeUpi(form.upi);
    } else if (isCoinKind(kind)) {
        c = composeCoin(kind, form.coin);
    }
    return c;
}

} // namespace

QrComposition Assign_QR_Value_Text_Acc_Type(const QString& kind, const QrFormValues& typed,
                                            const QString& currentPayload, QrPayloadHost host,
                                            const QrDateContext& dates) {
    // What a paste brought besides the value never reaches a link, number or address; the display
    // text shows the fields as typed, as the form is filled from it again.
    QrComposition c = composeKind(kind, withOneLineValues(kind, typed), currentPayload, dates);
    c.display = composeKind(kind, typed, currentPayload, dates).display;
    c.payload = Set_Adv_Qr_Final_value(c.payload, host);
    return c;
}

} // namespace qrcontent
