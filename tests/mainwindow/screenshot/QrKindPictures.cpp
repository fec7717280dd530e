// The QR content kinds' pictures, drawn here once and kept in resources/: a plain coloured tile
// with a short word or sign for each kind, no service's own mark.
#include "qrcontent/QrKindPictures.h"
#include "qrcontent/QrKinds.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// One row per picture: `kind` is the key that Qr_Cat_Image_File turns into the file name, and
// `word` is UTF-8, because two of the signs lie outside ASCII.
struct KindDrawing {
    const char* kind;
    QColor tile;
    const char* word;
};

const KindDrawing kDrawings[] = {
    {"Text", QColor(70, 90, 120), "Aa"},       {"Call", QColor(46, 140, 87), "TEL"},
    {"Review", QColor(214, 150, 30), "5/5"},   {"Mobile App", QColor(90, 80, 170), "APP"},
    {"File", QColor(110, 110, 110), "FILE"},   {"Spotify", QColor(40, 150, 90), "\u266B"},
    {"Meeting", QColor(50, 110, 180), "MEET"}, {"URL", QColor(30, 100, 200), "www"},
    {"Send SMS", QColor(60, 150, 200), "SMS"}, {"WhatsApp", QColor(50, 160, 100), "CHAT"},
    {"Coupon", QColor(200, 80, 60), "%"},      {"Contact", QColor(120, 90, 60), "CARD"},
    {"Facebook", QColor(60, 90, 150), "fb"},   {"Snapchat", QColor(200, 180, 40), "SC"},
    {"Threads", QColor(40, 40, 40), "@"},      {"Instagram", QColor(180, 70, 130), "IG"},
    {"LinkedIn", QColor(30, 100, 150), "in"},  {"Quora", QColor(160, 40, 40), "Q"},
    {"X(Twitter)", QColor(30, 30, 30), "X"},   {"YouTube", QColor(190, 40, 40), "\u25B6"},
    {"Telegram", QColor(40, 140, 200), "TG"},  {"Email", QColor(200, 90, 50), "@"},
    {"Feedback", QColor(150, 100, 170), "?!"}, {"Zoom", QColor(40, 120, 220), "ID"},
    {"WIFI", QColor(60, 130, 160), "WiFi"},    {"Location", QColor(200, 60, 70), "MAP"},
    {"Event", QColor(220, 120, 40), "31"},     {"UPI", QColor(80, 120, 60), "PAY"},
    {"Bitcoin", QColor(230, 150, 30), "BTC"},  {"Crypto", QColor(100, 100, 170), "COIN"}};

QImage tile(const KindDrawing& d) {
    QImage picture(64, 64, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; the fill also keeps the corners outside the rounded tile
    // transparent.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath round;
    // The margin of 2 leaves room for the outline: 2 wide and centred on the path, it covers 1 to
    // 3 pixels from the picture's edge and is not cut off.
    round.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.fillPath(round, d.tile);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.drawPath(round);
    const QString word = QString::fromUtf8(d.word);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Longer words get smaller letters to fit the 60 pixel tile: "Aa" is drawn at 26, "TEL" at 19
    // and "FILE" at 15. A single sign counts as one character and gets 26.
    font.setPixelSize(word.size() <= 2 ? 26 : word.size() == 3 ? 19 : 15);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 60, 60), Qt::AlignCenter, word);
    return picture;
}

} // namespace

// Every kind's picture under its file name; 0 when all were written.
int makeQrKindPictures(const QString& folder) {
    // The result is not looked at here; a folder that could not be made shows up as failed saves
    // below.
    QDir().mkpath(folder);
    bool ok = true;
    // save() stands before `&& ok`, so the remaining pictures are still written after one has
    // failed.
    for (const KindDrawing& d : kDrawings)
        ok = tile(d).save(QDir(folder).filePath(qrcontent::Qr_Cat_Image_File(QLatin1String(d.kind))), "PNG") && ok;
    return ok ? 0 : 1;
}
