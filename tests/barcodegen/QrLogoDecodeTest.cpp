// A QR Code with a centre logo is read back exactly by the independent decoder, whatever level,
// version and value the user chose: the logo takes level H and no more of the symbol than H
// restores, and a fixed version too small for the value at H is refused by name.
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

testdecode::Decoded decodeAt(const tw::Picture& picture, int dpi) {
    testdecode::Options options;
    options.formats = "QRCode";
    return testdecode::decode(testdecode::onWhite(tw::Increase_DPI(picture, dpi).image(), 60), options);
}

testdecode::Decoded decodePixels(const tw::Picture& picture) {
    testdecode::Options options;
    options.formats = "QRCode";
    return testdecode::decode(testdecode::onWhite(picture.image(), 40), options);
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
                const testdecode::Decoded decoded = decodeAt(picture, 300);
                EXPECT_TRUE(decoded.ok) << what;
                EXPECT_EQ(decoded.text, value) << what;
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
                const testdecode::Decoded decoded = decodePixels(picture);
                EXPECT_TRUE(decoded.ok) << what;
                EXPECT_EQ(decoded.text, value) << what;
            }
        }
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
