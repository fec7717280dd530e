// The factory and the engine's image entry: order of the steps, the guard, refusals, the
// two-dimensional titles, bar width from mils, and the engine's half of loading a graphic.
#include "EngineTestSupport.h"
#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/LogoCache.h"
#include "barcodegen/SymbologyMenu.h"
#include "barcodegen/TwoDSymbols.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "support/Decode.h"
#include "support/QrModules.h"
#include "support/RecordingBarcodeGenWindow.h"
#include "symbology/NKDBarcode.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using enginetest::settingsFor;

TEST(Factory, GuardReturnsThePreviewBarcodeAndBuildsNothing) {
    RecordingBarcodeGenWindow window;
    window.guard = true;
    window.preview = std::shared_ptr<NKDBarcode>(New_Linear_Barcode_For_Title(QStringLiteral("Code 39")));
    ASSERT_TRUE(window.preview->initWithContent(QStringLiteral("PREVIEW")));
    const BarcodeBuild build = Generate_Barcode_Variable(settingsFor(QStringLiteral("EAN-13")), 1,
                                                         QStringLiteral("590123412345"), {}, {}, false, &window);
    EXPECT_TRUE(build.guarded);
    EXPECT_EQ(build.barcode, window.preview);
    EXPECT_EQ(window.calls(), 0);

    // The engine's entry renders that preview barcode under the guard.
    Barcode_Gen engine;
    engine.setLoadedSettings(settingsFor(QStringLiteral("EAN-13")));
    engine.setWindow(&window);
    EXPECT_TRUE(engine.Get_Image_From_Val(QStringLiteral("590123412345"), {}, {}).isValid());
}

TEST(Factory, EmptyValueGivesNothingAndLeavesThePreview) {
    for (int twoD : {0, 1}) {
        for (int drawFlag : {0, 1}) {
            RecordingBarcodeGenWindow window;
            const QString title = twoD ? QStringLiteral("QR Code") : QStringLiteral("Code 128");
            const BarcodeBuild build =
                Generate_Barcode_Variable(settingsFor(title, twoD), drawFlag, QString(), {}, {}, false, &window);
            EXPECT_EQ(build.barcode, nullptr);
            EXPECT_TRUE(build.image_2d.isNull());
            EXPECT_EQ(window.calls(), 0) << twoD << drawFlag;
        }
    }
}

TEST(Factory, RefusedValuesAndUnknownTitlesGiveNoPicture) {
    const struct {
        const char* title;
        int twoD;
        const char* value;
    } cases[] = {
        {"EAN-13", 0, "59012341234A"},  // refused by the symbology
        {"Code 39", 0, "caf\xc3\xa9"},   // not ASCII
        {"Code 93", 0, "123"},           // not in the table
        {"AZTEC", 1, "123"},             // accepted, draws nothing
        {"CODE_128", 1, "123"},
        {"MAXICODE", 1, "123"},
        {"Aztec Code", 1, "123"},        // not a two-dimensional title
        {"DataMatrix", 1, "far too long for the smallest square symbol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        BarcodeGenSettings s = settingsFor(QString::fromUtf8(c.title), c.twoD);
        if (QLatin1String(c.title) == QLatin1String("DataMatrix"))
            s.dm_format = QStringLiteral("C10X10");
        EXPECT_TRUE(Get_Image_From_Val(s, QString::fromUtf8(c.value), QStringLiteral("H"), QStringLiteral("F"))
                        .isNull());
        RecordingBarcodeGenWindow window;
        Generate_Barcode_Variable(s, 1, QString::fromUtf8(c.value), {}, {}, false, &window);
        if (QLatin1String(c.title) != QLatin1String("Code 93")) {
            EXPECT_GE(window.blankCount, 1);
        }
        EXPECT_EQ(window.shownCount, 0);
    }
}

TEST(Factory, BarWidthFromMilsOnlyWhileTheFieldIsEnabled) {
    BarcodeGenSettings s = settingsFor(QStringLiteral("Code 39"));
    s.widthText = 20;
    BarcodeBuild build = Generate_Barcode_Variable(s, 0, QStringLiteral("ABC"), {}, {});
    ASSERT_NE(build.barcode, nullptr);
    EXPECT_FLOAT_EQ(build.barcode->barWidth(), 1.44f);
    s.widthTextEnabled = false;
    build = Generate_Barcode_Variable(s, 0, QStringLiteral("ABC"), {}, {});
    EXPECT_FLOAT_EQ(build.barcode->barWidth(), 0.936f);
}

TEST(Factory, CaptionFollowsTheValueCheckBox) {
    const struct {
        bool enabled;
        int checked;
        bool caption;
    } cases[] = {{true, 0, true}, {true, 1, false}, {false, 0, false}};
    for (const auto& c : cases) {
        BarcodeGenSettings s = settingsFor(QStringLiteral("Code 39"));
        s.captionCheckboxEnabled = c.enabled;
        s.captionCheckbox = c.checked;
        const BarcodeBuild build = Generate_Barcode_Variable(s, 0, QStringLiteral("ABC"), {}, {});
        ASSERT_NE(build.barcode, nullptr);
        EXPECT_EQ(build.barcode->printsCaption(), c.caption);
    }
}

TEST(Factory, TwoDimensionalBuildClearsTheTypingFlagAndShowsItsPicture) {
    Type_draw_2d_flag = 1;
    BarcodeGenSettings s = settingsFor(QStringLiteral("QR Code"), 1);
    s.Type_draw_2d_flag = true;
    RecordingBarcodeGenWindow window;
    const BarcodeBuild build = Generate_Barcode_Variable(s, 0, QStringLiteral("typed"), {}, {}, false, &window);
    EXPECT_FALSE(build.image_2d.isNull());
    EXPECT_EQ(Type_draw_2d_flag.load(), 0);
    // Typing keeps one pixel per module: no resolution pass.
    EXPECT_LT(build.image_2d.pixelsWide(), 60);
    EXPECT_EQ(window.shownCount, 1); // the barcode window shows it whatever the draw flag
    EXPECT_EQ(build.Barcode_module_size, 1);
}

TEST(TwoDSymbols, QrRoadsLevelsAndPacking) {
    EXPECT_EQ(QR_EC_Level_Letter(0), QStringLiteral("L"));
    EXPECT_EQ(QR_EC_Level_Letter(3), QStringLiteral("H"));
    EXPECT_EQ(QR_EC_Level_Letter(9), QStringLiteral("L"));
    BarcodeGenSettings s = settingsFor(QStringLiteral("QR Code"), 1);
    s.USED_DPI_VALUE = 300;
    // The generator road: 60 points at 300 dpi.
    const tw::Picture generated = Draw_QR_Barcode(QStringLiteral("road"), s, 100000);
    ASSERT_TRUE(generated.isValid());
    EXPECT_EQ(generated.size(), (tw::Size{60, 60}));
    EXPECT_EQ(generated.pixelsWide(), 250);
    // Its quiet zone is light, its first module dark.
    const QImage one = Create_QR_By_CI_Filter(QStringLiteral("road"), QStringLiteral("M"), -1, tw::Color::black(),
                                              tw::Color::white(), 60, 300, true)
                           .image();
    EXPECT_EQ(one.pixel(kQRQuietZoneModules - 1, kQRQuietZoneModules), qRgb(255, 255, 255));
    EXPECT_EQ(one.pixel(kQRQuietZoneModules, kQRQuietZoneModules), qRgb(0, 0, 0));
    EXPECT_TRUE(Create_QR_By_CI_Filter(QString(), QStringLiteral("L"), -1, {}, {}, 60, 300, false).isNull());
    EXPECT_TRUE(Create_QR_By_CI_Filter(QStringLiteral("x"), QStringLiteral("Z"), -1, {}, {}, 60, 300, false).isNull());
    // A "Custom" resolution left at 0 (or below) renders at 600 dpi.
    for (int dpi : {0, -5}) {
        s.USED_DPI_VALUE = dpi;
        EXPECT_EQ(Draw_QR_Barcode(QStringLiteral("road"), s, 100000).pixelsWide(), 500) << dpi;
    }
    // The encoder road below 1265.
    EXPECT_TRUE(Draw_QR_Barcode(QStringLiteral("road"), s, 1264).isValid());

    EXPECT_EQ(HEX_Of_NSColor_in_RGB(tw::Color::rgb(1, 0.5, 0, 0.2)), 0x00FF8000u);
    EXPECT_EQ(tw::HEX_Of_NSColor_in_BGR(tw::Color::rgb(1, 0.5, 0, 1)), 0xFF0080FFu);
}

namespace {

// What a scanner reads from a picture, and the size of the symbol it finds.
struct ReadQr {
    QString text;
    int modules = 0;
};

ReadQr readQr(const tw::Picture& picture, int scale) {
    const QImage image = testdecode::onWhite(
        picture.image().scaled(picture.pixelsWide() * scale, picture.pixelsHigh() * scale), 24);
    return {testdecode::decode(image).text, qrModulesPerSide(image)};
}

// 25 letters fill version 1 at level L; one more needs version 2.
const QString kFillsVersion1 = QString(25, QLatin1Char('A'));
const QString kNeedsVersion2 = kFillsVersion1 + QLatin1Char('A');

} // namespace

// The version list's choice draws that version on both roads of the symbol; item 0 (and an index no
// list holds, from a damaged file) is automatic; a value too long for the chosen version is refused
// as one too long for every version is, never drawn in a larger version.
TEST(TwoDSymbols, TheChosenQrVersionIsKeptOnBothRoads) {
    const struct {
        int versionIndex;
        const QString& value;
        int modules; // 0: no picture
    } cases[] = {
        {0, kFillsVersion1, 21},  {10, kFillsVersion1, 57}, {40, kFillsVersion1, 177}, {1, kFillsVersion1, 21},
        {1, kNeedsVersion2, 0},   {0, kNeedsVersion2, 25},  {41, kFillsVersion1, 21},  {-1, kFillsVersion1, 21},
    };
    for (int toolkit : {100000, kQRGeneratorToolkitVersion - 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "toolkit " << toolkit << ", version item " << c.versionIndex << ", "
                                            << c.value.size() << " letters");
            BarcodeGenSettings s = settingsFor(QStringLiteral("QR Code"), 1);
            s.qr_version_index = c.versionIndex;
            s.HeightText_2D = 200;
            s.Type_draw_2d_flag = true; // one pixel per module on the generator road
            const tw::Picture picture = Draw_QR_Barcode(c.value, s, toolkit);
            ASSERT_EQ(picture.isValid(), c.modules != 0);
            if (!picture.isValid())
                continue;
            const ReadQr read = readQr(picture, 3);
            EXPECT_EQ(read.text, c.value);
            EXPECT_EQ(read.modules, c.modules);
        }
    }
    // The factory draws nothing for a refused value, as for any value it cannot encode.
    BarcodeGenSettings s = settingsFor(QStringLiteral("QR Code"), 1);
    s.qr_version_index = 1;
    RecordingBarcodeGenWindow window;
    const BarcodeBuild build = Generate_Barcode_Variable(s, 1, kNeedsVersion2, {}, {}, false, &window);
    EXPECT_TRUE(build.image_2d.isNull());
    EXPECT_GE(window.blankCount, 1);
    EXPECT_EQ(window.shownCount, 0);
}

TEST(TwoDSymbols, DataMatrixSizes) {
    BarcodeGenSettings s = settingsFor(QStringLiteral("DataMatrix"), 1);
    const struct {
        const char* format;
        int module;
        tw::Size expected;
    } cases[] = {
        {"C10X10", 1, {12, 12}},
        {"C10X10", 3, {32, 32}},
        {"C8X18", 1, {20, 10}}, // 8 rows, 18 columns
    };
    for (const auto& c : cases) {
        s.dm_format = QString::fromLatin1(c.format);
        const tw::Picture picture = Draw_DataMatrix_Barcode(QStringLiteral("123456"), s, c.module);
        ASSERT_TRUE(picture.isValid()) << c.format;
        // Rounded up to the whole pixels it is drawn on at 600 dpi.
        const auto whole = [](double points) { return std::ceil(points * 600 / 72 - 1e-9) * 72 / 600; };
        EXPECT_EQ(picture.size(), (tw::Size{whole(c.expected.width), whole(c.expected.height)}))
            << c.format << " module " << c.module;
    }
    // A resolution of 0 in the value renders at 600 dpi, not at no pixels at all.
    s.dm_format = QStringLiteral("C10X10");
    s.USED_DPI_VALUE = 0;
    EXPECT_EQ(Draw_DataMatrix_Barcode(QStringLiteral("123456"), s, 1).pixelsWide(), 100);
}

TEST(GraphicSettings, NewGraphicAndQrOnlyEdition) {
    SKTBarcode graphic;
    const BarcodeGenSettings s = Barcode_Settings_From_Graphic(graphic, true, Barcode_Logo_List());
    EXPECT_EQ(s.title, Barcode_Symbology_Title(0));
    EXPECT_EQ(s.value, QStringLiteral("0123"));
    EXPECT_EQ(s.unit, 2);
    EXPECT_EQ(s.align_hdr, QStringLiteral("Center"));
    EXPECT_TRUE(Get_Image_From_Val(s, s.value, s.header, s.footer).isValid());

    // The two calls on the one engine.
    Barcode_Gen_Var->Set_Barcode_Prop_To_Control(graphic, true);
    EXPECT_TRUE(Barcode_Gen_Var->Get_Image_From_Val(graphic.linear_font_val, graphic.header_val,
                                                    graphic.footer_val)
                    .isValid());

    ONLY_QR_MODE = 1;
    SKTBarcode qr;
    qr.AQR_Category.clear();
    const BarcodeGenSettings q = Barcode_Settings_From_Graphic(qr, true, Barcode_Logo_List());
    ONLY_QR_MODE = 0;
    EXPECT_EQ(qr.AQR_Category, QStringLiteral("Text"));
    EXPECT_EQ(qr.AQR_Display_value, qr.two_d_font_val);
    EXPECT_EQ(q.title, QStringLiteral("QR Code"));
    EXPECT_EQ(q.liner_or_2D_font, 1);
    EXPECT_TRUE(Get_Image_From_Val(q, q.value2D, q.header, q.footer).isValid());
}

// A barcode of the design draws the version it stores, as the canvas, the batches, PDF and
// printing draw it through the engine; an index a file holds beyond the list draws automatic.
TEST(GraphicSettings, AStoredQrVersionIsDrawn) {
    const struct {
        int versionIndex;
        const QString& value;
        int modules; // 0: no picture
    } cases[] = {{10, kFillsVersion1, 57}, {0, kFillsVersion1, 21}, {99, kFillsVersion1, 21}, {1, kNeedsVersion2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version item " << c.versionIndex);
        SKTBarcode qr;
        qr.linear_or_2d = 1;
        qr.barcode_font_index = 16;
        qr.two_d_font_val = c.value;
        qr.qr_version_index = c.versionIndex;
        qr.qr_size_val = 120;
        qr.show_hide_hdr = qr.show_hide_ftr = 1;
        Barcode_Gen_Var->Set_Barcode_Prop_To_Control(qr, true);
        const tw::Picture picture = Barcode_Gen_Var->Get_Image_From_Val(c.value, qr.header_val, qr.footer_val);
        ASSERT_EQ(picture.isValid(), c.modules != 0);
        if (!picture.isValid())
            continue;
        const QImage image = testdecode::onWhite(
            picture.render(int(picture.size().width * 4), int(picture.size().height * 4), false), 24);
        EXPECT_EQ(testdecode::decode(image).text, c.value);
        EXPECT_EQ(qrModulesPerSide(image), c.modules);
    }
}

TEST(GraphicSettings, LogoThroughTheCacheByIdentifierAndPath) {
    QTemporaryDir dir;
    const auto writeLogo = [&](const QString& name, QColor colour, int w, int h) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    };
    const QString red = writeLogo(QStringLiteral("red.png"), Qt::red, 40, 20);
    const QString blue = writeLogo(QStringLiteral("blue.png"), Qt::blue, 20, 40);
    LogoCache cache;
    SKTBarcode a;
    a.control_ID = QStringLiteral("BAR_1");
    a.USE_QR_LOGO = true;
    a.USE_QR_LOGO_PATH = red;
    SKTBarcode copy;
    copy.control_ID = QStringLiteral("BAR_1");
    copy.USE_QR_LOGO = true;
    copy.USE_QR_LOGO_PATH = blue;

    const tw::Picture first = Barcode_Settings_From_Graphic(a, false, cache).logo;
    EXPECT_EQ(first.size(), (tw::Size{200, 100}));
    EXPECT_EQ(cache.count(), 1u);
    const tw::Picture second = Barcode_Settings_From_Graphic(copy, false, cache).logo;
    EXPECT_EQ(second.size(), (tw::Size{100, 200}));
    EXPECT_EQ(cache.count(), 2u);
    // Listed now: read from the cache, even once the file is gone.
    QFile::remove(red);
    EXPECT_EQ(Barcode_Settings_From_Graphic(a, false, cache).logo.size(), (tw::Size{200, 100}));
    EXPECT_EQ(cache.count(), 2u);
    // A missing file is listed without a picture.
    SKTBarcode missing;
    missing.control_ID = QStringLiteral("BAR_2");
    missing.USE_QR_LOGO_PATH = dir.filePath(QStringLiteral("none.png"));
    EXPECT_TRUE(Barcode_Settings_From_Graphic(missing, false, cache).logo.isNull());
    ASSERT_TRUE(cache.getLogoItemWithID(QStringLiteral("BAR_2"), missing.USE_QR_LOGO_PATH).has_value());
    cache.Set_Logo_Item_List_EMPTY();
    EXPECT_EQ(cache.count(), 0u);
}
