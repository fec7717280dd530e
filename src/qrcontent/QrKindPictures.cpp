#include "qrcontent/QrKindPictures.h"

#include "platform/Places.h"

#include <QDir>
#include <QHash>
#include <utility>

namespace qrcontent {

namespace {

const std::pair<const char*, const char*> kPictures[] = {
    {"Text", "textQR.png"},          {"Call", "call.png"},
    {"Review", "review.png"},        {"Mobile App", "mobile-app.png"},
    {"File", "file.png"},            {"Spotify", "spotify.png"},
    {"Meeting", "meeting.png"},      {"URL", "url.png"},
    {"Send SMS", "sms.png"},         {"WhatsApp", "whatsapp.png"},
    {"Coupon", "coupon.png"},        {"Contact", "vcard.png"},
    {"Facebook", "face-book.png"},   {"Snapchat", "snapchat.png"},
    {"Threads", "threads.png"},      {"Instagram", "instagram.png"},
    {"LinkedIn", "linkedin.png"},    {"Quora", "quora.png"},
    {"X(Twitter)", "twitter.png"},   {"Twitter", "twitter.png"},
    {"YouTube", "utube.png"},        {"Telegram", "telegram.png"},
    {"Email", "email.png"},          {"Feedback", "feedback.png"},
    {"Zoom", "zoom.png"},            {"WIFI", "wifi1.png"},
    {"Location", "location.png"},    {"Event", "event.png"},
    {"UPI", "upi.png"},              {"Bitcoin", "bitcoin.png"},
    {"Crypto", "crypto-currency.png"}};

} // namespace

QString Qr_Cat_Image_File(const QString& kind) {
    for (const auto& [name, file] : kPictures)
        if (kind == QLatin1String(name))
            return QLatin1String(file);
    return QStringLiteral("textQR.png");
}

QStringList Qr_Cat_Image_Files() {
    QStringList files;
    for (const auto& entry : kPictures)
        if (!files.contains(QLatin1String(entry.second)))
            files << QLatin1String(entry.second);
    return files;
}

QImage Get_Qr_Cat_Image_Acc_to_Category(const QString& kind) {
    return QImage(QDir(tw::resourceFolder()).filePath(Qr_Cat_Image_File(kind)));
}

} // namespace qrcontent
