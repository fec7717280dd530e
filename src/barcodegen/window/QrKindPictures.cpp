// The pictures of the QR content kinds, shown beside a QR Code's kind in the QR-only edition.
#include "barcodegen/window/BarcodeWindow.h"

#include "platform/Places.h"

#include <QDir>
#include <QHash>
#include <QPainter>

QString Qr_Kind_Picture_Name(const QString& kind) {
    static const QHash<QString, QString> names{
        {QStringLiteral("Text"), QStringLiteral("textQR.png")},
        {QStringLiteral("Mobile App"), QStringLiteral("mobile-app.png")},
        {QStringLiteral("File"), QStringLiteral("file.png")},
        {QStringLiteral("Spotify"), QStringLiteral("spotify.png")},
        {QStringLiteral("Meeting"), QStringLiteral("meeting.png")},
        {QStringLiteral("URL"), QStringLiteral("url.png")},
        {QStringLiteral("Send SMS"), QStringLiteral("sms.png")},
        {QStringLiteral("WhatsApp"), QStringLiteral("whatsapp.png")},
        {QStringLiteral("Coupon"), QStringLiteral("coupon.png")},
        {QStringLiteral("Contact"), QStringLiteral("vcard.png")},
        {QStringLiteral("Facebook"), QStringLiteral("face-book.png")},
        {QStringLiteral("Snapchat"), QStringLiteral("snapchat.png")},
        {QStringLiteral("Threads"), QStringLiteral("threads.png")},
        {QStringLiteral("Instagram"), QStringLiteral("instagram.png")},
        {QStringLiteral("LinkedIn"), QStringLiteral("linkedin.png")},
        {QStringLiteral("Quora"), QStringLiteral("quora.png")},
        {QStringLiteral("YouTube"), QStringLiteral("utube.png")},
        {QStringLiteral("Telegram"), QStringLiteral("telegram.png")},
        {QStringLiteral("Email"), QStringLiteral("email.png")},
        {QStringLiteral("Feedback"), QStringLiteral("feedback.png")},
        {QStringLiteral("Zoom"), QStringLiteral("zoom.png")},
        {QStringLiteral("WIFI"), QStringLiteral("wifi1.png")},
        {QStringLiteral("Location"), QStringLiteral("location.png")},
        {QStringLiteral("Event"), QStringLiteral("event.png")},
        {QStringLiteral("UPI"), QStringLiteral("upi.png")},
        {QStringLiteral("Bitcoin"), QStringLiteral("bitcoin.png")},
        {QStringLiteral("Crypto"), QStringLiteral("crypto-currency.png")},
    };
    return names.value(kind, QStringLiteral("textQR.png"));
}

// Until the kind pictures ship, a kind without its picture file shows a plain tile with the
// kind's initial, so the kind reads the same either way.
tw::Picture Get_Qr_Cat_Image_Acc_to_Category(const QString& kind) {
    const QString path = QDir(tw::resourceFolder()).filePath(QStringLiteral("QR_Types/") + Qr_Kind_Picture_Name(kind));
    const tw::Picture picture = tw::Picture::fromFile(path);
    if (picture.isValid())
        return picture;
    QImage tile(64, 64, QImage::Format_ARGB32_Premultiplied);
    tile.fill(QColor(0x2b, 0x6c, 0xb0));
    QPainter painter(&tile);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(36);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(tile.rect(), Qt::AlignCenter, kind.isEmpty() ? QStringLiteral("T") : kind.left(1).toUpper());
    painter.end();
    return tw::Picture::fromImage(tile);
}
