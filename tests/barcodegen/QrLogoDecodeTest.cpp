// A QR Code with a centre logo is read back exactly by both independent decoders (zxing-cpp and
// zbar), whatever level, version, value and logo the user chose: the logo takes level H and no
// more of the symbol than H restores, stands in a light margin where an alignment pattern lies
// under it, and a fixed version too small for the value at H is refused by name.
#include "EngineTestSupport.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/TwoDSymbols.h"
#include "barcodegen/ValueFault.h"
#include "model/DateHelpers.h"
#include "support/Decode.h"
#include "symbology/QREncoder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using enginetest::settingsFor;

namespace {

// A wide banner (a pill with a ring at one end) and a 16 pixel ring icon shown at 64 points:
// shapes a reader can take for part of a symbol.
tw::Picture banner() {
    QImage image(400, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawRoundedRect(QRectF(0, 0, 400, 100), 50, 50);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(20, 20, 60, 60));
    p.end();
    return tw::Picture::fromImage(image);
}

tw::Picture ringIcon() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 3));
    p.drawEllipse(QRectF(2, 2, 12, 12));
    p.end();
    return tw::Picture::fromImage(image, tw::Size{64, 64});
}

tw::Picture shippedLogo(const char* name) {
    return tw::Picture::fromFile(QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES "/qr_logo/") + QLatin1String(name));
}

// The logos a scanner finds hardest: solid in the bar colour, a chequer of about a module, and
// the shipped ones.
std::vector<std::pair<std::string, tw::Picture>> logos() {
    std::vector<std::pair<std::string, tw::Picture>> out;
    QImage solid(64, 64, QImage::Format_ARGB32);
    solid.fill(Qt::black);
    out.emplace_back("solid black", tw::Picture::fromImage(solid, tw::Size{200, 200}));
    QImage chequer(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            chequer.setPixel(x, y, ((x / 4 + y / 4) % 2) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    out.emplace_back("chequer", tw::Picture::fromImage(chequer, tw::Size{200, 200}));
    const QDir shipped(QStringLiteral(TAGWRIGHT_SOURCE_RESOURCES "/qr_logo"));
    for (const QString& name : shipped.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        const tw::Picture logo = tw::Picture::fromFile(shipped.filePath(name));
        if (logo.isValid())
            out.emplace_back(name.toStdString(), logo);
    }
    return out;
}

// A value of `length` characters of a link's kind.
QString linkOf(int length) {
    QString value = QStringLiteral("https://tagwright.example/p?id=");
    while (value.size() < length)
        value += QChar(char16_t(u'a' + value.size() % 26));
    return value.left(length);
}

QString decodeAt(const tw::Picture& picture, int dpi) {
    return testdecode::qrTextByBoth(testdecode::onWhite(tw::Increase_DPI(picture, dpi).image(), 60));
}

QString decodePixels(const tw::Picture& picture) {
    return testdecode::qrTextByBoth(testdecode::onWhite(picture.image(), 40));
}

bool fitsAtH(int version, const QString& value) {
    return QREncoder::encodeWithECLevel(3, version, value, QRVersionRule::Exact).has_value();
}

} // namespace

TEST(QrLogo, ReadsBackAtEveryLevelVersionAndLength) {
    const auto shipped = logos();
    ASSERT_GE(shipped.size(), 6u) << "the shipped logos were not found";
    const QString values[] = {QStringLiteral("0123"), linkOf(40), linkOf(400)};
    // Every logo at the default level; the hardest one at every level as well.
    std::vector<std::pair<size_t, int>> rows;
    for (size_t logo = 0; logo < shipped.size(); ++logo)
        rows.emplace_back(logo, 0);
    for (int level = 1; level < 4; ++level)
        rows.emplace_back(0, level);
    for (const auto& [logoIndex, level] : rows) {
        const auto& [logoName, logo] = shipped[logoIndex];
        for (int versionItem : {0, 1, 2, 4, 7, 10, 22, 40}) {
            for (const QString& value : values) {
                const std::string what = logoName + ", level " + std::to_string(level) + ", version item " +
                                         std::to_string(versionItem) + ", " + std::to_string(value.size()) +
                                         " characters";
                BarcodeGenSettings s = settingsFor(QStringLiteral("QR Code"), 1);
                s.qr_ec_index = level;
                s.qr_version_index = versionItem;
                s.use_qr_logo = true;
                s.logo = logo;
                s.HeightText_2D = 200;
                const tw::Picture picture = Get_Image_From_Val(s, value, QStringLiteral("Header"), {});
                if (versionItem > 0 && !fitsAtH(QR_Version_Of_Index(versionItem), value)) {
                    EXPECT_TRUE(picture.isNull()) << what;
                    EXPECT_EQ(
                        Barcode_Value_Fault(s, value),
                        QStringLiteral("too long for QR Code Version %1 with a logo (error correction H)")
                            .arg(versionItem))
                        << what;
                    continue;
                }
                ASSERT_TRUE(picture.isValid()) << what;
                EXPECT_EQ(decodeAt(picture, 300), value) << what;
            }
        }
    }
}

// The road of image files and print: the picture painted straight onto pixels, at the
// resolutions a user picks, down to a module of a few pixels.
TEST(QrLogo, ReadsBackOnThePixelRoad) {
    const auto shipped = logos();
    for (const auto& [logoName, logo] : shipped) {
        for (int dpi : {150, 300, 600}) {
            for (const QString& value :
                 {QStringLiteral("0123"), QStringLiteral("A1"), linkOf(40), linkOf(200)}) {
                const std::string what = logoName + " at " + std::to_string(dpi) + " dpi, " +
                                         std::to_string(value.size()) + " characters";
                BarcodeGenSettings s = settingsFor(QStringLiteral("QR Code"), 1);
                s.use_qr_logo = true;
                s.logo = logo;
                s.HeightText_2D = 100;
                s.USED_DPI_VALUE = dpi;
                const tw::Picture picture = Get_Image_From_Val_In_Pixels(s, value, {}, {});
                ASSERT_TRUE(picture.isValid()) << what;
                EXPECT_EQ(decodePixels(picture), value) << what;
            }
        }
    }
}

// The symbols whose central alignment pattern lies under the logo (versions 7 to 13, 21 to 27
// and 35 to 40 at H), with the ring-shaped logos that a reader took for it: on both roads, the
// drawing a PDF or a label plays back and the picture painted onto pixels.
TEST(QrLogo, RingLogosOverTheCentralAlignmentPatternReadBack) {
    struct Case {
        const char* logo;
        int length;
    };
    const Case cases[] = {{"Mail.png", 119}, {"Mail.png", 137}, {"Mail.png", 155}, {"Phone.png", 98},
                          {"Phone.png", 137}, {"Phone.png", 155}, {"Check.png", 403}, {"banner", 70},
                          {"banner", 119}, {"banner", 141}, {"banner", 155}, {"banner", 167}, {"ring icon", 119}, {"Mail.png", 593}};
    for (const Case& c : cases) {
        const std::string name = c.logo;
        const tw::Picture logo = name == "banner" ? banner() : name == "ring icon" ? ringIcon() : shippedLogo(c.logo);
        ASSERT_TRUE(logo.isValid()) << name;
        BarcodeGenSettings s = settingsFor(QStringLiteral("QR Code"), 1);
        s.use_qr_logo = true;
        s.logo = logo;
        s.HeightText_2D = 200;
        s.USED_DPI_VALUE = 300;
        const QString value = linkOf(c.length);
        const std::string what = name + ", " + std::to_string(c.length) + " characters";
        EXPECT_EQ(decodeAt(Get_Image_From_Val(s, value, {}, {}), 300), value) << what << ", drawing";
        EXPECT_EQ(decodePixels(Get_Image_From_Val_In_Pixels(s, value, {}, {})), value) << what << ", pixels";
    }
}

// Without a logo the level chosen stands, module for module; with one the symbol is the level H
// symbol of the same value.
TEST(QrLogo, OnlyALogoRaisesTheLevel) {
    const QString value = QStringLiteral("0123");
    for (int level = 0; level < 4; ++level) {
        BarcodeGenSettings s = settingsFor(QStringLiteral("QR Code"), 1);
        s.qr_ec_index = level;
        s.symbolAtOwnPixels = true;
        const QImage plain = Draw_QR_Barcode(value, s, Get_OS_Version()).image();
        const QImage chosen = Create_QR_By_CI_Filter(value, QR_EC_Level_Letter(level), -1, s.barcode_clr,
                                                     s.bar_back_clr, 60, 600, true)
                                  .image();
        EXPECT_EQ(plain, chosen) << "level " << level;
        s.use_qr_logo = true; // switched on without a picture: no logo, no change
        EXPECT_EQ(Draw_QR_Barcode(value, s, Get_OS_Version()).image(), chosen) << "level " << level;
        s.logo = logos().front().second;
        const QImage atH = Create_QR_By_CI_Filter(value, QStringLiteral("H"), -1, s.barcode_clr,
                                                  s.bar_back_clr, 60, 600, true)
                               .image();
        EXPECT_EQ(Draw_QR_Barcode(value, s, Get_OS_Version()).image(), atH) << "level " << level;
    }
}
