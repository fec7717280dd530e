/*
 * Maps the name of a content kind to the wording a form shows for it. The text and profile prompts
 * come from tables searched by one helper, the profile one after the name has been brought to its
 * canonical spelling, while message kinds need three texts each and are told apart by a chain of
 * comparisons. Nothing is kept between calls, and an unknown kind gives empty texts instead of an
 * error, which the forms take as a sign to leave their labels alone.
 */
#include "qrcontent/forms/QrKindPrompts.h"

#include "qrcontent/QrKinds.h"

#include <utility>

namespace {

QString lookUp(const QString& kind, std::initializer_list<std::pair<const char*, const char*>> table) {
    // Names are compared case-sensitively, so "url" does not find "URL". They are read as Latin-1
    // but the prompts as UTF-8, so only a prompt may hold characters beyond Latin-1.
    for (const auto& [name, text] : table)
        if (kind == QLatin1String(name))
            return QString::fromUtf8(text);
    return QString();
}

} // namespace

// Prompts that would name another company's product or store say what to enter instead.
QString Qr_Text_Kind_Prompt(const QString& kind) {
    return lookUp(kind, {{"Text", "Enter your text to generate QR code:"},
                         {"Call", "Enter the Phone number to generate QR code:"},
                         {"URL", "Enter website address, Page URL or link of video, audio etc.:"},
                         {"Review", "Enter the link of Review Page:"},
                         {"Meeting", "Enter the link of your meeting:"},
                         {"Mobile App", "Enter the link of your app's store page:"},
                         {"File", "Enter the link of Video, Audio, Document or any File:"},
                         {"Spotify", "Enter the link of a music track, album, artist or playlist:"}});
}

QString Qr_Profile_Kind_Prompt(const QString& kind) {
    return lookUp(qrcontent::canonicalKind(kind),
                  {{"Facebook", "Enter the link of the profile, group or post:"},
                   {"Snapchat", "Enter the link of the profile page or post:"},
                   {"Threads", "Enter the link of the profile page or post:"},
                   {"Instagram", "Enter the link of the profile page or post:"},
                   {"LinkedIn", "Enter the link of the profile page or post:"},
                   {"Quora", "Enter the link of the profile page or post:"},
                   {"X(Twitter)", "Enter the link of the profile page or post:"},
                   {"YouTube", "Enter the link of the video or channel:"},
                   {"Telegram", "Enter the link of the profile, group or channel:"}});
}

QrMessageCaptions Qr_Message_Kind_Captions(const QString& kind) {
    if (kind == QLatin1String("Send SMS"))
        return {QString(), QStringLiteral("Phone Number :"), QStringLiteral("Message :")};
    if (kind == QLatin1String("WhatsApp"))
        return {QStringLiteral("(Note: Add country code before number)"), QStringLiteral("Chat Number :"),
                QStringLiteral("Chat Message :")};
    if (kind == QLatin1String("Coupon"))
        return {QStringLiteral("(Note: Please enter the coupon details)"), QStringLiteral("Coupon Code :"),
                QStringLiteral("Offer Details :")};
    // QrSmsForm recognises an unknown kind by its empty number caption, so each kind above has to
    // supply one.
    return {};
}
